#ifndef USBHIDRESULT_H
#define USBHIDRESULT_H

// Status codes of the HID transport. The numbers are part of the interface
// (they appear in logs and diagnostics); 4 is not used.
enum UsbHidResult : int
{
    HID_OK = 0,
    HID_WAIT_FAILED = 1,
    HID_OPEN_FAILED = 2,
    HID_NOT_OPEN = 3,
    HID_DEVICE_REMOVED = 12,
    HID_WRITE_FAILED = 16,
    HID_WRITE_TIMEOUT = 17,
    HID_READ_FAILED = 18,
    HID_READ_TIMEOUT = 19,
    HID_IN_USE = 20,       // another process holds the claim on the device
    HID_CLAIM_FAILED = 21, // the claim could not be tested or taken (the reason is in the error text)
    HID_LIST_FAILED = 22,  // the HID interfaces could not be listed
};

// Short name of a result code, for log lines ("HID_WRITE_TIMEOUT").
const char* UsbHidResultName(int result);

#endif // USBHIDRESULT_H

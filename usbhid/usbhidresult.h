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
    HID_NOT_REGISTERED = 5,
    HID_ALREADY_REGISTERED = 6,
    HID_REGISTER_FAILED = 7,
    HID_UNREGISTER_FAILED = 8,
    HID_NO_RECIPIENT = 9,
    HID_DEVICE_NOT_PRESENT = 10,
    HID_RECONNECTED = 11,
    HID_DEVICE_REMOVED = 12,
    HID_DEVICE_CHANGED = 13,
    HID_NO_CHANGE = 14,
    HID_EVENT_IGNORED = 15,
    HID_WRITE_FAILED = 16,
    HID_WRITE_TIMEOUT = 17,
    HID_READ_FAILED = 18,
    HID_READ_TIMEOUT = 19,
};

// Short name of a result code, for log lines ("HID_WRITE_TIMEOUT").
const char* UsbHidResultName(int result);

#endif // USBHIDRESULT_H

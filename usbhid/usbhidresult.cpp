/*
 * Turns a status number into a fixed name, with one fallback for numbers that have none.
 */
#include "usbhidresult.h"

// The names are string literals: they outlive every call and the caller must not free them.
const char* UsbHidResultName(int result)
{
    switch (result)
    {
    case HID_OK:
        return "HID_OK";
    case HID_WAIT_FAILED:
        return "HID_WAIT_FAILED";
    case HID_OPEN_FAILED:
        return "HID_OPEN_FAILED";
    case HID_NOT_OPEN:
        return "HID_NOT_OPEN";
    case HID_DEVICE_REMOVED:
        return "HID_DEVICE_REMOVED";
    case HID_WRITE_FAILED:
        return "HID_WRITE_FAILED";
    case HID_WRITE_TIMEOUT:
        return "HID_WRITE_TIMEOUT";
    case HID_READ_FAILED:
        return "HID_READ_FAILED";
    case HID_READ_TIMEOUT:
        return "HID_READ_TIMEOUT";
    case HID_IN_USE:
        return "HID_IN_USE";
    case HID_CLAIM_FAILED:
        return "HID_CLAIM_FAILED";
    case HID_LIST_FAILED:
        return "HID_LIST_FAILED";
    // 4 or -1, for example, ends here.
    default:
        return "HID_UNKNOWN";
    }
}

#include "usbhidresult.h"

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
    case HID_NOT_REGISTERED:
        return "HID_NOT_REGISTERED";
    case HID_ALREADY_REGISTERED:
        return "HID_ALREADY_REGISTERED";
    case HID_REGISTER_FAILED:
        return "HID_REGISTER_FAILED";
    case HID_UNREGISTER_FAILED:
        return "HID_UNREGISTER_FAILED";
    case HID_NO_RECIPIENT:
        return "HID_NO_RECIPIENT";
    case HID_DEVICE_NOT_PRESENT:
        return "HID_DEVICE_NOT_PRESENT";
    case HID_RECONNECTED:
        return "HID_RECONNECTED";
    case HID_DEVICE_REMOVED:
        return "HID_DEVICE_REMOVED";
    case HID_DEVICE_CHANGED:
        return "HID_DEVICE_CHANGED";
    case HID_NO_CHANGE:
        return "HID_NO_CHANGE";
    case HID_EVENT_IGNORED:
        return "HID_EVENT_IGNORED";
    case HID_WRITE_FAILED:
        return "HID_WRITE_FAILED";
    case HID_WRITE_TIMEOUT:
        return "HID_WRITE_TIMEOUT";
    case HID_READ_FAILED:
        return "HID_READ_FAILED";
    case HID_READ_TIMEOUT:
        return "HID_READ_TIMEOUT";
    default:
        return "HID_UNKNOWN";
    }
}

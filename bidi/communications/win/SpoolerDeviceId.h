// The IEEE 1284 device identifier of a printer on a USB port of the spooler. The kernel's USB
// printer driver reads it from the device when it binds and publishes it as the ieee1284_id
// attribute of the printer interface, so reading it opens no device and does not disturb a
// stream that holds the port.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Spooler.h"

namespace ZubBidi::communications::win {

// The identifier as the device gave it; "" when it reported an empty one. Every failure goes
// through ThrowBidiSpoolerError: an unknown printer → 1008, access denied → 1004, a port that is
// not a USB port or a device without the attribute → 1002, a USB port without its device → 1003,
// any other failure → 1008.
std::string GetIeee1284DeviceIdFromSpooler(std::u16string_view printerName);
std::string GetIeee1284DeviceIdFromSpooler(platform::Spooler& spooler, std::u16string_view printerName);

// The result ThrowBidiSpoolerError is given for an errno of reading the attribute.
int32_t BidiResultOfAttributeError(int error);

}  // namespace ZubBidi::communications::win

// The Windows form of a USB device's instance identifier, "USB\VID_vvvv&PID_pppp\serial", which
// port locks and the packet-size lookup match on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/UsbDevices.h"

namespace ZubBidi::communications::win {

// "USB\VID_%04X&PID_%04X\%s": upper-case hexadecimal, the serial as it stands.
std::string FormatUsbDeviceIdentifier(uint16_t vendorId, uint16_t productId, std::string_view serial);

// The identifier of the device with its serial; a device without one takes its sysfs name
// ("1-1.4") in the serial's place, so that two such devices still get different lock names.
std::string UsbDeviceInstanceId(const platform::UsbDevice& device);

}  // namespace ZubBidi::communications::win

/*
 * Builds the identifier text that locks and lookups compare.
 */
#include "communications/win/UsbInstanceId.h"

#include <cstdio>

namespace ZubBidi::communications::win {

std::string FormatUsbDeviceIdentifier(uint16_t vendorId, uint16_t productId, std::string_view serial) {
  // The prefix takes 22 characters and a terminator; the serial is appended outside the buffer, so
  // its length is not limited.
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "USB\\VID_%04X&PID_%04X\\", vendorId, productId);
  return std::string(prefix).append(serial);
}

std::string UsbDeviceInstanceId(const platform::UsbDevice& device) {
  return FormatUsbDeviceIdentifier(device.vendorId, device.productId, device.serial ? *device.serial : device.name);
}

}  // namespace ZubBidi::communications::win

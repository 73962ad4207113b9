// Fuzz target of how a spooler's USB port is matched to a printer: the usb:// URI against the
// IEEE 1284 device identifier and serial the device reported, the port against a printer class
// device (by node or by URI), and the instance identifier built from a device's vendor, product,
// serial and sysfs name. Nothing may crash or read beyond its text; a URI that matches is a usb://
// URI; an instance identifier has its fixed form.
//
// Input: bytes 0-1 the vendor, 2-3 the product (big-endian); byte 4: bit 0 the device has a
// serial, bit 1 the printer has a USB device, bit 2 the printer has a node; the rest four texts
// separated by 0x1F: the port, the device identifier, the serial, the sysfs name (or node).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "communications/win/UsbDeviceLookup.h"
#include "communications/win/UsbInstanceId.h"
#include "communications/win/UsbPortUri.h"
#include "platform/UsbDevices.h"

namespace {

namespace win = ZubBidi::communications::win;

constexpr size_t kHeaderSize = 5;

std::vector<std::string_view> Fields(std::string_view text, size_t count) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < count) {
    size_t end = text.find('\x1F');
    if (end == std::string_view::npos) break;
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  fields.push_back(text);
  fields.resize(count);
  return fields;
}

// A usb:// URI (the kind also takes device paths, which begin with a slash).
bool IsUsbUri(std::string_view port) { return platform::IsUsbPortName(port) && !port.starts_with('/'); }

void CheckInstanceId(const platform::UsbDevice& device) {
  const std::string id = win::UsbDeviceInstanceId(device);
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "USB\\VID_%04X&PID_%04X\\", device.vendorId, device.productId);
  const std::string& tail = device.serial ? *device.serial : device.name;
  if (id != prefix + tail) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeaderSize) return 0;
  const uint8_t flags = data[4];
  const std::vector<std::string_view> fields =
      Fields(std::string_view(reinterpret_cast<const char*>(data) + kHeaderSize, size - kHeaderSize), 4);
  const std::string_view port = fields[0];

  platform::UsbDevice device;
  device.vendorId = static_cast<uint16_t>((data[0] << 8) | data[1]);
  device.productId = static_cast<uint16_t>((data[2] << 8) | data[3]);
  device.name = std::string(fields[3]);
  if (flags & 1) device.serial = std::string(fields[2]);
  CheckInstanceId(device);

  if (win::UsbPortUriMatches(port, fields[1], device.serial) && !IsUsbUri(port)) std::abort();
  if (win::UsbPortUriMatches(port, fields[1], std::nullopt) && !IsUsbUri(port)) std::abort();

  platform::UsbPrinterClassDevice printer;
  printer.ieee1284Id = std::string(fields[1]);
  if (flags & 2) printer.device = device;
  if (flags & 4) printer.node = std::string(fields[3]);
  const bool named = win::PortNamesPrinter(port, printer);
  // A device path names only the printer of that node; anything else only by its URI.
  if (named && (port.starts_with('/') ? printer.node != port : !IsUsbUri(port))) std::abort();
  return 0;
}

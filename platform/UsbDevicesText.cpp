/*
 * Parses text already read from sysfs without touching the file system; the name parsers strip a
 * fixed prefix and leave the rest to ParseNumber, which rejects partial matches.
 */
#include "UsbDevicesText.h"

namespace platform::usb_sysfs {

std::string AttributeValue(std::string read) {
  if (read.ends_with('\n')) read.pop_back();
  return read;
}

std::optional<std::string> UeventValue(const std::optional<std::string>& uevent, std::string_view key) {
  if (!uevent) return std::nullopt;
  std::string_view rest = *uevent;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // The size test keeps the index in range, and the '=' test stops key "DEV" from matching a
    // "DEVNAME=" line.
    if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=') {
      return std::string(line.substr(key.size() + 1));
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return std::nullopt;
}

std::optional<unsigned> PrinterNumber(std::string_view name) {
  if (!name.starts_with("lp")) return std::nullopt;
  return ParseNumber<unsigned>(std::string(name.substr(2)), 10);
}

std::optional<uint8_t> EndpointAddress(std::string_view name) {
  if (!name.starts_with("ep_")) return std::nullopt;
  return ParseNumber<uint8_t>(std::string(name.substr(3)), 16);
}

}  // namespace platform::usb_sysfs

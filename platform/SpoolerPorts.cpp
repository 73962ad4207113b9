#include "SpoolerPorts.h"

#include <charconv>

#include "platform/Directories.h"
#include "platform/Spooler.h"

namespace platform {
namespace {

constexpr std::string_view kSocketScheme = "socket://";
constexpr std::string_view kUsbScheme = "usb://";

// URI schemes are case-insensitive.
bool StartsWithScheme(std::string_view text, std::string_view scheme) {
  if (text.size() < scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  return true;
}

// A path below the device root (/dev, or where DUVIDU_DEV_ROOT points) names a device.
bool IsDevicePath(std::string_view port) {
  std::string root = DeviceRoot().string();
  while (root.size() > 1 && root.ends_with('/')) root.pop_back();
  // The closing slash keeps a sibling such as /device/x from passing as a path below /dev.
  if (root != "/") root += '/';
  // Strictly longer, so the root directory alone is not a device.
  return port.size() > root.size() && port.starts_with(root);
}

}  // namespace

PortKind ClassifyPort(std::string_view port) {
  if (StartsWithScheme(port, kUsbScheme) || IsDevicePath(port)) return PortKind::Usb;
  if (StartsWithScheme(port, kSocketScheme)) return PortKind::StandardTcpIp;
  return PortKind::Other;
}

std::string_view DefaultPortMonitor(std::string_view port) {
  switch (ClassifyPort(port)) {
    case PortKind::Usb:
      return kUsbPortMonitor;
    case PortKind::StandardTcpIp:
      return kStandardTcpIpPortMonitor;
    case PortKind::Other:
      break;
  }
  return kLocalPortMonitor;
}

std::optional<SocketTarget> ParseSocketPort(std::string_view port) {
  if (!StartsWithScheme(port, kSocketScheme)) return std::nullopt;
  std::string_view rest = port.substr(kSocketScheme.size());
  // Cuts off path and query first, so that a colon in them is not taken for the port separator.
  rest = rest.substr(0, rest.find_first_of("/?"));

  SocketTarget target;
  std::string_view portText;
  // Brackets are needed around an IPv6 literal because its own colons would otherwise end the
  // host: an unbracketed ::1 leaves an empty host and is refused.
  if (rest.starts_with('[')) {
    size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    target.host = rest.substr(1, close - 1);
    std::string_view after = rest.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') return std::nullopt;
      portText = after.substr(1);
      // A colon with nothing behind it is an error, not a request for the default port.
      if (portText.empty()) return std::nullopt;
    }
  } else {
    size_t colon = rest.find(':');
    target.host = rest.substr(0, colon);
    if (colon != std::string_view::npos) {
      portText = rest.substr(colon + 1);
      if (portText.empty()) return std::nullopt;
    }
  }
  if (target.host.empty()) return std::nullopt;
  if (!portText.empty()) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
    // The end check refuses trailing text such as 9100x, and the range check makes the cast to 16
    // bits lossless.
    if (error != std::errc() || end != portText.data() + portText.size() || value == 0 || value > 65535) {
      return std::nullopt;
    }
    target.port = static_cast<uint16_t>(value);
  }
  return target;
}

}  // namespace platform

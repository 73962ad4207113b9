// What a port name says about the port: which monitor drives it by default, and where a
// socket:// port delivers. Shared by the spooler back ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PortKind {
  Usb,            // a usb:// URI or a device path under the device root (/dev/)
  StandardTcpIp,  // socket://host[:port]
  Other,          // a file, or anything else
};

PortKind ClassifyPort(std::string_view port);

// The monitor of a port whose monitor was not named: the one its kind belongs to.
std::string_view DefaultPortMonitor(std::string_view port);

struct SocketTarget {
  std::string host;  // as written, without the brackets of an IPv6 literal
  uint16_t port = 9100;
};

// The host and TCP port of socket://host[:port][/...][?...]; empty when the text is not such a URI,
// its host is empty or its port is not a number from 1 to 65535.
std::optional<SocketTarget> ParseSocketPort(std::string_view port);

}  // namespace platform

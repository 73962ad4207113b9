// Fuzz target of what a spooler port name says: its kind, its default monitor and, for a
// socket:// port, the host and TCP port it delivers to. A socket:// target names a host and a port
// from 1 to 65535, and writing it back as a URI gives the same target again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "SpoolerPorts.h"
#include "platform/UsbDevices.h"

namespace {

// socket://host:port, with the brackets of an IPv6 literal where the host needs them.
std::string SocketUri(const platform::SocketTarget& target) {
  const bool bracketed = target.host.find(':') != std::string::npos || target.host.starts_with('[');
  const std::string host = bracketed ? "[" + target.host + "]" : target.host;
  return "socket://" + host + ":" + std::to_string(target.port);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view port(reinterpret_cast<const char*>(data), size);
  const platform::PortKind kind = platform::ClassifyPort(port);
  (void)platform::DefaultPortMonitor(port);
  if (platform::IsUsbPortName(port) != (kind == platform::PortKind::Usb)) std::abort();

  const std::optional<platform::SocketTarget> target = platform::ParseSocketPort(port);
  if (!target) return 0;
  if (kind != platform::PortKind::StandardTcpIp || target->host.empty() || target->port == 0) std::abort();
  if (target->host.find_first_of("/?") != std::string::npos) std::abort();
  const std::optional<platform::SocketTarget> again = platform::ParseSocketPort(SocketUri(*target));
  if (!again || again->host != target->host || again->port != target->port) std::abort();
  return 0;
}

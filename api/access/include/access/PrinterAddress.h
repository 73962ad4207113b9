// A printer named by its spooler name or by a network address (dotted IPv4 or host name), turned
// into the IPv4 address its job and control ports listen on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Ipv4Address.h"

namespace printeraccess {

// The host address the standard TCP/IP port monitor keeps for the port, whole; empty when the
// port has none (a USB or file port, a pool, an unknown port).
std::optional<std::u16string> GetPortIpAddress(std::u16string_view portName);

// The first IPv4 address of a host name or dotted address; empty when there is none.
std::optional<platform::Ipv4Address> ResolveHostIpv4(std::u16string_view host);

// Which reading of a name wins when it is both a spooler printer with a network port and a host.
enum class AddressOrder {
  PortFirst,  // the address of the printer's port, else the name as a host
  HostFirst,  // the name as a host, else the address of the printer's port
};

// The address of the printer's port when it has one, or the name itself resolved as a host, in
// the given order; empty when neither gives one.
std::optional<platform::Ipv4Address> ResolvePrinterAddress(std::u16string_view printerName,
                                                           AddressOrder order = AddressOrder::PortFirst);

bool IsResolvableHost(std::u16string_view host);
bool HasPrinterAddress(std::u16string_view printerName, AddressOrder order = AddressOrder::PortFirst);
// HasPrinterAddress; kept apart because callers that did not start the sockets layer call this
// one (on Linux there is nothing to start).
bool PrinterHasAddress(std::u16string_view printerName, AddressOrder order = AddressOrder::PortFirst);

}  // namespace printeraccess

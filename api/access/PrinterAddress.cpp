/*
 * Finds the IPv4 address behind a printer, given a spooler printer name or a host name. Two routes
 * exist: resolving the text itself as a host, or opening the printer, reading its port and
 * resolving the host kept for that port. The requested order decides which route is tried first,
 * and the other is the fallback. Failures of any kind end as nullopt, so callers cannot tell an
 * unknown printer from an unresolvable host.
 */
#include "access/PrinterAddress.h"

#include "platform/NameResolution.h"
#include "platform/Spooler.h"
#include "platform/TextConversion.h"

namespace printeraccess {

// A port without a host address gives nullopt, just as a failed query does. The text returned is
// what the spooler keeps and is not resolved here.
std::optional<std::u16string> GetPortIpAddress(std::u16string_view portName) {
  const auto port = platform::Utf16ToUtf8(portName);
  if (!port || port->empty()) return std::nullopt;
  const auto host = platform::SystemSpooler().PortHostAddress(*port);
  if (!host || host.value->empty()) return std::nullopt;
  return platform::Utf8ToUtf16Lossy(*host.value);
}

std::optional<platform::Ipv4Address> ResolveHostIpv4(std::u16string_view host) {
  const auto name = platform::Utf16ToUtf8(host);
  if (!name || name->empty()) return std::nullopt;
  const auto resolved = platform::ResolveHost(*name, platform::ResolveFamilies::Ipv4Only);
  if (!resolved.Succeeded() || resolved.addresses.empty()) return std::nullopt;
  // Further addresses of the host are ignored.
  return resolved.addresses.front();
}

namespace {

// The address of the host kept for the port of the spooler printer so named.
std::optional<platform::Ipv4Address> ResolvePortAddress(std::u16string_view printerName) {
  const auto name = platform::Utf16ToUtf8(printerName);
  if (!name || name->empty()) return std::nullopt;
  auto opened = platform::SystemSpooler().OpenPrinter(*name);
  if (!opened) return std::nullopt;
  const auto port = (*opened.value)->PortName();
  // Releases the printer before the port and host lookups, so that it is not held open while they
  // run.
  opened.value.reset();
  if (!port) return std::nullopt;
  const auto host = GetPortIpAddress(platform::Utf8ToUtf16Lossy(*port));
  return host ? ResolveHostIpv4(*host) : std::nullopt;
}

}  // namespace

// The order matters when a printer's name is also a resolvable host name: the two routes may then
// give different addresses, and the first success is returned.
std::optional<platform::Ipv4Address> ResolvePrinterAddress(std::u16string_view printerName, AddressOrder order) {
  if (order == AddressOrder::HostFirst) {
    if (auto address = ResolveHostIpv4(printerName)) return address;
    return ResolvePortAddress(printerName);
  }
  if (auto address = ResolvePortAddress(printerName)) return address;
  return ResolveHostIpv4(printerName);
}

bool IsResolvableHost(std::u16string_view host) { return ResolveHostIpv4(host).has_value(); }

bool HasPrinterAddress(std::u16string_view printerName, AddressOrder order) {
  return ResolvePrinterAddress(printerName, order).has_value();
}

bool PrinterHasAddress(std::u16string_view printerName, AddressOrder order) {
  return HasPrinterAddress(printerName, order);
}

}  // namespace printeraccess

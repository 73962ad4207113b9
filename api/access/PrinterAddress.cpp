#include "access/PrinterAddress.h"

#include "platform/NameResolution.h"
#include "platform/Spooler.h"
#include "platform/TextConversion.h"

namespace printeraccess {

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
  return resolved.addresses.front();
}

std::optional<platform::Ipv4Address> ResolvePrinterAddress(std::u16string_view printerName) {
  if (const auto name = platform::Utf16ToUtf8(printerName); name && !name->empty()) {
    auto opened = platform::SystemSpooler().OpenPrinter(*name);
    if (opened) {
      const auto port = (*opened.value)->PortName();
      opened.value.reset();
      if (port) {
        if (const auto host = GetPortIpAddress(platform::Utf8ToUtf16Lossy(*port))) {
          if (auto address = ResolveHostIpv4(*host)) return address;
        }
      }
    }
  }
  return ResolveHostIpv4(printerName);
}

bool IsResolvableHost(std::u16string_view host) { return ResolveHostIpv4(host).has_value(); }

bool HasPrinterAddress(std::u16string_view printerName) { return ResolvePrinterAddress(printerName).has_value(); }

bool PrinterHasAddress(std::u16string_view printerName) { return HasPrinterAddress(printerName); }

}  // namespace printeraccess

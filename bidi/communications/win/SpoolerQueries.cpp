/*
 * Asks the spooler about printers, ports and host addresses and turns its refusals into
 * exceptions, so callers receive plain values. Answers come in two shapes: results that carry a
 * reason, which ValueOrThrow maps through ErrorOf, and optionals without one, which Reported turns
 * into the system service error. The port and driver queries need a printer that
 * OpenSpoolerPrinter has opened.
 */
#include "communications/win/SpoolerQueries.h"

#include <optional>
#include <utility>

#include "communications/Error.h"
#include "platform/TextConversion.h"

namespace ZubBidi::communications::win {
namespace {

Error ErrorOf(platform::SpoolerError error) {
  switch (error) {
    case platform::SpoolerError::UnknownPrinter:
      return MakeInvalidPrinterNameError();
    case platform::SpoolerError::AccessDenied:
      return MakeAccessDeniedError();
    case platform::SpoolerError::Failed:
      break;
  }
  return MakeSystemServiceError();
}

// Takes the result as an rvalue and moves the value out, so move-only values such as the printer
// handle pass through.
template <class T>
T ValueOrThrow(platform::SpoolerResult<T>&& result) {
  if (!result.value) throw ErrorOf(result.error);
  return std::move(*result.value);
}

std::string Reported(std::optional<std::string>&& value) {
  if (!value) throw MakeSystemServiceError();
  return std::move(*value);
}

}  // namespace

std::unique_ptr<platform::SpoolerPrinter> OpenSpoolerPrinter(platform::Spooler& spooler, std::u16string_view name) {
  // A name that is not well-formed UTF-16 cannot be the name of any printer.
  auto utf8Name = platform::Utf16ToUtf8(name.substr(0, name.find(u'\0')));
  if (!utf8Name) throw MakeInvalidPrinterNameError();
  return ValueOrThrow(spooler.OpenPrinter(*utf8Name));
}

std::string GetPrinterPortName(platform::SpoolerPrinter& printer) { return Reported(printer.PortName()); }

std::string GetPrinterDriverName(platform::SpoolerPrinter& printer) { return Reported(printer.DriverName()); }

std::string GetPortMonitorName(platform::Spooler& spooler, std::string_view portName) {
  // A port list the spooler cannot give is its failure, not a port on some other monitor.
  for (const platform::SpoolerPort& port : ValueOrThrow(spooler.Ports())) {
    // The whole name must match: a pooled printer's "A,B" equals neither port "A" nor port "B",
    // and the search ends with the empty text.
    if (port.name == portName) return port.monitor;
  }
  return {};
}

std::string GetXcvHostAddress(platform::Spooler& spooler, std::string_view portName) {
  std::string host = ValueOrThrow(spooler.PortHostAddress(portName));
  // Anything from the first NUL on is dropped; a host that begins with one becomes empty.
  return host.substr(0, host.find('\0'));
}

}  // namespace ZubBidi::communications::win

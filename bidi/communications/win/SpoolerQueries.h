// The spooler queries of printer discovery, each turning the spooler's refusals into the
// library's errors: an unknown printer 1001, a refused access 1004, any other failure 1008. A
// value the spooler cannot report after the printer was opened is 1008 too, never a guess.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Spooler.h"

namespace ZubBidi::communications::win {

// Opens the printer of that name (UTF-16, read up to its first NUL).
std::unique_ptr<platform::SpoolerPrinter> OpenSpoolerPrinter(platform::Spooler& spooler, std::u16string_view name);

// The printer's port, or its ports joined by commas when it has several.
std::string GetPrinterPortName(platform::SpoolerPrinter& printer);
std::string GetPrinterDriverName(platform::SpoolerPrinter& printer);

// The monitor of the port whose name equals `portName` exactly; empty when no port does.
std::string GetPortMonitorName(platform::Spooler& spooler, std::string_view portName);

// The host address the standard TCP/IP port monitor keeps for the port.
std::string GetXcvHostAddress(platform::Spooler& spooler, std::string_view portName);

}  // namespace ZubBidi::communications::win

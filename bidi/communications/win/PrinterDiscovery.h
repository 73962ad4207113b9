// How a printer known by its spooler name is reached: the spooler gives the printer's port, the
// port's monitor decides the transport (the USB monitor: a USB connector on the printer name; the
// standard TCP/IP monitor: a network connector on the port's host address). Nothing is kept
// between calls, so a changed port or host address shows in the next call.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "communications/Connector.h"

namespace ZubBidi::communications::win {

// Driver names of the two model families and the family texts they give.
inline constexpr std::string_view kVok2DriverName = "Quorvel Vok-2";
inline constexpr std::string_view kVokProDriverName = "Quorvel Vok pro";
inline constexpr std::string_view kVok2FamilyText = "Vok2xx";
inline constexpr std::string_view kVokProFamilyText = "Duvidu";

// Errors: 1001 unknown printer, 1004 access refused, 1002 a port on any other monitor or several
// ports, 1008 any other spooler failure.
std::unique_ptr<Connector> CreateConnectorForPrinterName(std::u16string_view name);
// The same for a UTF-8 name.
std::unique_ptr<Connector> CreateConnectorForPrinterName(std::string_view utf8Name);

// "Vok2xx" or "Duvidu" for the two drivers (whole name, exact case); the empty text for any other.
// Errors of opening the printer as above; a driver name the spooler cannot report is 1008.
std::string GetPrinterModelFamily(std::string_view utf8Name);

}  // namespace ZubBidi::communications::win

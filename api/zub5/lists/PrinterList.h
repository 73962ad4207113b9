// The Zub-5 printers an application may print on now: of the model, and printing to a file or
// reachable (a network port that answers an echo, or a local printer its driver marked ready).
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/FrameExports.h"
#include "platform/Ipv4Address.h"
#include "platform/Spooler.h"

namespace zub5 {

inline constexpr int32_t kPrinterListFailed = -1301;
inline constexpr int32_t kPortListFailed = -1302;
inline constexpr int32_t kPrinterCallbackFailed = -1303;
inline constexpr int32_t kPrinterCallbackAnsweredZero = -1304;

// The driver names of the model contain this text.
inline constexpr std::string_view kModelDriverText = "Quorvel Zub-5";

// A host address read as dotted digits: each digit makes the current byte ten times larger plus
// the digit, kept to 8 bits; a "." or the end of the reading shifts the byte into the address;
// the first other character ends the reading. A host given by name therefore reads as 0.0.0.0.
platform::Ipv4Address ReadDottedHostAddress(std::string_view host);

// The port's host address, read as above, answers an echo. A port without a host address, or
// one that reads as 0.0.0.0, is never alive: on Linux an echo to 0.0.0.0 reaches this machine.
bool IsNetworkPortAlive(platform::Spooler& spooler, std::string_view portName);

// The printer's driver marked it ready in its printer data "QvPuxCheck".
bool IsLocalPrinterAccepted(platform::Spooler& spooler, std::string_view printerName);

// Calls back with each accepted printer's name, in the spooler's order. 0; -1301 or -1302 when
// the printer or port list cannot be read; -1303 when the callback is null or throws (the walk
// ends); -1304 when it answered 0 for some printer (the walk goes on). Reachability is worked
// out for every printer, whatever its model.
int32_t EnumPrinters(platform::Spooler& spooler, apiframe::PrinterNameCallback callback);

}  // namespace zub5

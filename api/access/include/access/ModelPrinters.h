// Walks the spooler's printers and calls back for each one of the accepted models and port
// kinds that is ready to be used.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "access/ModelMask.h"
#include "platform/Spooler.h"

namespace platform {
class Spooler;
}

namespace printeraccess {

// Results of ForEachModelPrinter.
inline constexpr int32_t kEnumerationDone = 0;
inline constexpr int32_t kEnumerationListFailed = -1;
inline constexpr int32_t kEnumerationCallbackThrew = -3;
inline constexpr int32_t kEnumerationStopped = -4;

// A printer of the spooler's list as the spooler tells it: its name, its ports joined by commas
// (a pool) and its driver.
PrinterInfo2 PrinterInfo2Of(const platform::SpoolerPrinterInfo& printer);

// Receives the printer's full mask (not reduced by the accepted mask) and its name; non-zero
// goes on, 0 stops.
using ModelPrinterCallback = std::function<int32_t(ModelMask fullMask, std::u16string_view printerName)>;

// For each printer in the spooler's order whose mask, ANDed with `accepted`, keeps a model bit
// and a class bit: a printer on a local port only when its printer data "QvPuxCheck" starts with
// a 0 byte, one on a network port only when its address answers an echo. 0 after the last
// printer; -1 when the printers cannot be listed; -3 when the callback throws; -4 when it
// returned 0.
int32_t ForEachModelPrinter(ModelMask accepted, const ModelPrinterCallback& callback);

// The local-port test of the enumeration: the printer, opened for administration, has printer
// data "QvPuxCheck" of one to four bytes whose first byte is 0 (its driver marked it ready).
// False when the printer cannot be opened that way or has no such value.
bool PassesLocalPortCheck(std::u16string_view printerName);
// The same test on the printers of `spooler`.
bool PassesLocalPortCheck(platform::Spooler& spooler, std::u16string_view printerName);

// The network-port test of the enumeration: the printer's address (ResolvePrinterAddress)
// answers an echo.
bool AnswersEcho(std::u16string_view printerName);

}  // namespace printeraccess

/*
 * Carries out the action operations of Bidi by running the matching transaction on the bound
 * printer and passing its result code to RequirePrinterSuccess, which throws when the code is not
 * zero.
 */
#include "commands/Bidi.h"
#include "commands/FirmwareTransactions.h"
#include "commands/FixedTransactions.h"
#include "commands/PrintHeadTransactions.h"
#include "commands/PrinterResult.h"

namespace ZubBidi {

void Bidi::EmulatePressingPushButton(int32_t button) const {
  RequirePrinterSuccess(PerformEmulatePressingPushButton(printer_, {.button = button}));
}

void Bidi::AdjustPlatenHeight(int32_t first, int32_t second) const {
  RequirePrinterSuccess(PerformAdjustPlatenHeight(printer_, {.first = first, .second = second}));
}

void Bidi::DrivePlatenUnit(int32_t motion) const {
  RequirePrinterSuccess(PerformDrivePlatenUnit(printer_, {.motion = motion}));
}

int32_t Bidi::StartPrint(const uint8_t* data, size_t size) const {
  const StartPrintReply reply = PerformStartPrint(printer_, StartPrintParams{data, size});
  // Checked before the value is used, so a refused print throws instead of returning a number.
  RequirePrinterSuccess(reply.result_code);
  return reply.value;
}

void Bidi::UpdateFirmware(const FirmwareUpdateEntry* entries, size_t count) const {
  RequirePrinterSuccess(PerformUpdateFirmware(printer_, entries, count));
}

void Bidi::UpdateFirmwareForVok500(const FirmwareUpdateEntry* entries, size_t count) const {
  // Same transaction as UpdateFirmware; only the highest accepted part id is given explicitly.
  RequirePrinterSuccess(PerformUpdateFirmware(printer_, entries, count, kLastFirmwarePartIdForVok500));
}

}  // namespace ZubBidi

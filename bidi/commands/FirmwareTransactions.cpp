#include "commands/FirmwareTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

int32_t PerformUpdateFirmware(const Printer& printer, const FirmwareUpdateEntry* entries, size_t count) {
  // The pointer and count travel unchecked: the builder validates them itself (null with a count
  // is Error 1000), which a span made here could not represent.
  struct Parts {
    const FirmwareUpdateEntry* entries;
    size_t count;
  };
  return PerformTransaction(
      printer, Parts{entries, count},
      [](const Parts& p, uint32_t transactionId) {
        return MakeUpdateFirmwareRequest(p.entries, p.count, transactionId);
      },
      ExtractOpeningResult);
}

}  // namespace ZubBidi

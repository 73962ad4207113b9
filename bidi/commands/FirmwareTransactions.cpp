#include "commands/FirmwareTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

int32_t PerformUpdateFirmware(const Printer& printer, const FirmwareUpdateEntry* entries, size_t count,
                              uint32_t lastPartId) {
  // The pointer and count travel unchecked: the builder validates them itself (null with a count
  // is Error 1000), which a span made here could not represent.
  struct Parts {
    const FirmwareUpdateEntry* entries;
    size_t count;
    uint32_t lastPartId;
  };
  return PerformTransaction(
      printer, Parts{entries, count, lastPartId},
      [](const Parts& p, uint32_t transactionId) {
        return MakeUpdateFirmwareRequest(p.entries, p.count, transactionId, p.lastPartId);
      },
      ExtractOpeningResult);
}

}  // namespace ZubBidi

/*
 * Lists, loads and stores EEPROM blocks by giving PerformTransaction the printer, one argument, a
 * request builder and the extractor for the reply.
 */
#include "commands/EepromTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

EepromBlockList PerformListEepromBlocks(const Printer& printer) {
  // Listing takes no argument, so 0 fills the slot and the builder ignores it.
  return PerformTransaction(
      printer, 0, [](int, uint32_t transactionId) { return MakeListEepromBlocksRequest(transactionId); },
      ExtractEepromBlockList);
}

EepromBlockDataReply PerformLoadEepromBlockData(const Printer& printer, int32_t blockId) {
  return PerformTransaction(
      printer, blockId,
      [](int32_t id, uint32_t transactionId) { return MakeLoadEepromBlockDataRequest(transactionId, id); },
      ExtractEepromBlockData);
}

int32_t PerformStoreEepromBlockData(const Printer& printer, const EepromBlockData& block) {
  return PerformTransaction(
      printer, block,
      [](const EepromBlockData& b, uint32_t transactionId) {
        // The block is passed on by reference, without a copy here.
        return MakeStoreEepromBlockDataRequest(transactionId, b);
      },
      ExtractStoreResult);
}

}  // namespace ZubBidi

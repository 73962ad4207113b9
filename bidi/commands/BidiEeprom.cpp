/*
 * Lists, loads and stores EEPROM blocks, checking the printer's result code before any data is
 * handed out.
 */
#include "commands/Bidi.h"
#include "commands/EepromTransactions.h"
#include "commands/PrinterResult.h"

namespace ZubBidi {

std::vector<EepromBlockInfo> Bidi::ListEepromBlocks() const {
  EepromBlockList list = PerformListEepromBlocks(printer_);
  RequirePrinterSuccess(list.result_code);
  // A member of a local is not moved implicitly, so std::move avoids copying the blocks.
  return std::move(list.blocks);
}

EepromBlockDataReply Bidi::LoadEepromBlockData(int32_t blockId) const {
  EepromBlockDataReply reply = PerformLoadEepromBlockData(printer_, blockId);
  RequirePrinterSuccess(reply.result_code);
  return reply;
}

void Bidi::StoreEepromBlockData(const EepromBlockData& block) const {
  RequirePrinterSuccess(PerformStoreEepromBlockData(printer_, block));
}

}  // namespace ZubBidi

// The transactions that list, load and store EEPROM blocks. Their builders take the transaction
// identifier first, so each adapts its builder to PerformTransaction's order.
#pragma once

#include <cstdint>

#include "commands/operations/EepromOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

EepromBlockList PerformListEepromBlocks(const Printer& printer);
EepromBlockDataReply PerformLoadEepromBlockData(const Printer& printer, int32_t blockId);
int32_t PerformStoreEepromBlockData(const Printer& printer, const EepromBlockData& block);

}  // namespace ZubBidi

// Listing, loading and storing EEPROM blocks: request builders and reply extractors. A block is
// always loaded and stored whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/CommandTraits.h"
#include "commands/EepromBlocks.h"
#include "commands/ResultBlock.h"
#include "communications/EepromBlockData.h"

namespace ZubBidi {

// Command 0x55 alone with 8 zero bytes.
Request MakeListEepromBlocksRequest(uint32_t transactionId);
// The decoded first reply command 0x26; none → Error 1006.
EepromBlockList ExtractEepromBlockList(const std::vector<Reply>& replies);

// Command 0x1C alone: the block identifier in bytes 0-3, bytes 4-7 zero.
Request MakeLoadEepromBlockDataRequest(uint32_t transactionId, int32_t blockId);
// The decoded first reply command 0x07; none → Error 1006.
EepromBlockDataReply ExtractEepromBlockData(const std::vector<Reply>& replies);

inline constexpr size_t kStoreEepromBlockDataMinimumResult = kResultBlockMinimum;
// 0x16, then 0x17 with the block packet. Null data with a non-zero size, or a block of 2^32 bytes
// or more (its length field holds 32 bits), → Error 1000 before anything is built.
Request MakeStoreEepromBlockDataRequest(uint32_t transactionId, const EepromBlockData& block);
// The result code of the first reply command 0x09; none or under 16 bytes → Error 1006.
int32_t ExtractStoreResult(const std::vector<Reply>& replies);

}  // namespace ZubBidi

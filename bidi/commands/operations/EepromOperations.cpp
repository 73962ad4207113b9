/*
 * Lists, loads and stores EEPROM blocks. Listing and storing go through MakeCommandRequest, while
 * loading appends its one command to an empty request by hand.
 */
#include "commands/operations/EepromOperations.h"

#include <limits>

#include "commands/FixedCommands.h"
#include "commands/operations/RequestSizeLimit.h"
#include "commands/operations/ResultReply.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {
// Added to a block's size in the limit check: 100 bytes count as 116.
constexpr uint64_t kBlockPacketOverhead = 16;
}  // namespace

Request MakeListEepromBlocksRequest(uint32_t transactionId) {
  return MakeCommandRequest(kListEepromBlocksTraits, {}, transactionId);
}

EepromBlockList ExtractEepromBlockList(const std::vector<Reply>& replies) {
  return DecodeEepromBlockList(RequireReplyCommand(replies, kListEepromBlocksTraits.reply_code).data);
}

Request MakeLoadEepromBlockDataRequest(uint32_t transactionId, int32_t blockId) {
  Request request = MakeRequest(transactionId);
  // The cast keeps the bit pattern, so -1 becomes 0xFFFFFFFF.
  request.commands.push_back(MakeLoadBlockCommand(static_cast<uint32_t>(blockId)));
  return request;
}

EepromBlockDataReply ExtractEepromBlockData(const std::vector<Reply>& replies) {
  return DecodeEepromBlockData(RequireReplyCommand(replies, kLoadEepromBlockDataTraits.reply_code).data);
}

Request MakeStoreEepromBlockDataRequest(uint32_t transactionId, const EepromBlockData& block) {
  RequireValidArgument(block.data != nullptr || block.size == 0);
  RequireValidArgument(block.size <= std::numeric_limits<uint32_t>::max());
  // Runs before Serialize, so an oversized block is refused without being copied. The 32-bit bound
  // above also keeps this 64-bit sum from wrapping.
  RequireRequestFits({kMinimumCommandData, block.size + kBlockPacketOverhead});
  return MakeCommandRequest(kStoreEepromBlockDataTraits, NetworkPacket::Serialize(block), transactionId);
}

int32_t ExtractStoreResult(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kStoreEepromBlockDataTraits, kStoreEepromBlockDataMinimumResult);
}

}  // namespace ZubBidi

/*
 * Reads the result code and the cartridge list from one reply.
 */
#include "commands/operations/InkCartridgeOperations.h"

#include "commands/CommandTraits.h"
#include "commands/operations/ReplyData.h"
#include "communications/Error.h"

namespace ZubBidi {

InkCartridgeStatusReply ExtractFetchInkCartridgeStatusReply(const std::vector<Reply>& replies) {
  const SequenceRef data = RequireReplyData(replies, kFetchInkCartridgeStatusTraits);
  // Must come first: without it a short reply would go on to the reads below.
  RequireExpectedReply(data.size() >= kInkCartridgeReplyLength);
  return {static_cast<int32_t>(ReadBe32OrZero(data)), DecodeInkCartridgeStatus(data)};
}

}  // namespace ZubBidi

/*
 * Finds the first reply command with the operation's code and reads the result code from its data,
 * after checking the minimum length.
 */
#include "commands/operations/ResultReply.h"

#include "commands/ResultBlock.h"

namespace ZubBidi {

int32_t ExtractResultReply(const std::vector<Reply>& replies, const CommandTraits& traits, size_t minimumSize) {
  return ExtractResultCode(RequireReplyCommand(replies, traits.reply_code).data, minimumSize);
}

int32_t ExtractOpeningResult(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kIsMaintenanceModeAcceptableTraits, kOpeningResultMinimum);
}

}  // namespace ZubBidi

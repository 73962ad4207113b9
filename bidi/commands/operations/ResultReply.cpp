#include "commands/operations/ResultReply.h"

#include "commands/ResultBlock.h"

namespace ZubBidi {

int32_t ExtractResultReply(const std::vector<Reply>& replies, const CommandTraits& traits, size_t minimumSize) {
  return ExtractResultCode(RequireReplyCommand(replies, traits.reply_code).data, minimumSize);
}

}  // namespace ZubBidi

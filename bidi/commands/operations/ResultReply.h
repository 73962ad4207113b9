// The reply of an update or action: the result block of the first reply command with the
// operation's reply code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/CommandTraits.h"
#include "commands/Reply.h"

namespace ZubBidi {

// No reply command with traits.reply_code, or a result block shorter than `minimumSize` → Error
// 1006. A non-zero result code is returned, not judged.
int32_t ExtractResultReply(const std::vector<Reply>& replies, const CommandTraits& traits, size_t minimumSize);

}  // namespace ZubBidi

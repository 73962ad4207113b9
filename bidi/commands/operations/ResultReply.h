// The reply of an update or action: the result block of the first reply command with the
// operation's reply code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/CommandTraits.h"
#include "commands/Reply.h"
#include "commands/ResultBlock.h"

namespace ZubBidi {

// No reply command with traits.reply_code, or a result block shorter than `minimumSize` → Error
// 1006. A non-zero result code is returned, not judged.
int32_t ExtractResultReply(const std::vector<Reply>& replies, const CommandTraits& traits, size_t minimumSize);

inline constexpr size_t kOpeningResultMinimum = kResultBlockMinimum;

// The result code of the first reply command 0x30, the answer to the opening command; none or
// under 16 bytes → Error 1006. The result of every request whose only answered command is the
// opening one (the maintenance-mode check, a firmware update).
int32_t ExtractOpeningResult(const std::vector<Reply>& replies);

}  // namespace ZubBidi

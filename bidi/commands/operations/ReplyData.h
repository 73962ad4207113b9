// The data of the reply command that answers an operation, as the view its decoder reads.
#pragma once

#include <vector>

#include "commands/CommandTraits.h"
#include "status/SequenceRef.h"

namespace ZubBidi {

// The first reply command with the operation's reply code (replies and their commands in order);
// none → Error 1006. The view lives as long as the replies.
inline SequenceRef RequireReplyData(const std::vector<Reply>& replies, const CommandTraits& traits) {
  const Command& command = RequireReplyCommand(replies, traits.reply_code);
  return SequenceRef(command.data.data(), command.data.size());
}

}  // namespace ZubBidi

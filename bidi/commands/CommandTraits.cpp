/*
 * Builds requests from command table rows and finds and checks the answers by reply code.
 */
#include "commands/CommandTraits.h"

#include "platform/ByteOrder.h"
#include "communications/Error.h"

namespace ZubBidi {

Request MakeCommandRequest(const CommandTraits& traits, std::vector<uint8_t> payload, uint32_t transactionId) {
  Request request = MakeRequest(transactionId);
  // Must precede the command itself, since commands are appended in sending order.
  if (traits.needs_opening_command) AppendCommand(request, kOpeningCommandCode, {});
  AppendCommand(request, traits.request_code, std::move(payload));
  return request;
}

const Command* FindReplyCommand(const std::vector<Reply>& replies, uint16_t code) {
  for (const Reply& reply : replies) {
    for (const Command& command : reply.commands) {
      // Points into `replies`, which must outlive the result.
      if (command.code == code) return &command;
    }
  }
  return nullptr;
}

const Command& RequireReplyCommand(const std::vector<Reply>& replies, uint16_t code) {
  const Command* command = FindReplyCommand(replies, code);
  RequireExpectedReply(command != nullptr);
  return *command;
}

uint32_t ReadResultCode(const Command& reply, size_t minimumSize) {
  // The second test protects the four-byte read when minimumSize is below 4.
  RequireExpectedReply(reply.data.size() >= minimumSize && reply.data.size() >= 4);
  return platform::LoadBe32(reply.data.data());
}

}  // namespace ZubBidi

// One parsed reply message and the parser that splits received bytes (the payload of one network
// data frame) into reply messages.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "commands/Command.h"

namespace ZubBidi {

struct Reply {
  // Byte 5 of the received header is the low byte, byte 6 the high byte.
  uint16_t header_code = 0;
  uint32_t transaction_id = 0;
  std::vector<Command> commands;
  uint8_t trailer_code = 0;
  uint32_t trailer_transaction_id = 0;

  friend bool operator==(const Reply&, const Reply&) = default;
};

// Parses one reply message from [first, last) into `reply` and returns the position just after its
// trailer. Throws ZubBidi::Error 1006 when the range holds no complete message. A frame whose
// length runs past the range is refused before any byte of it is copied. A trailer
// cut short after its five marker bytes is accepted; its missing fields read as 0.
const uint8_t* ParseReplyMessage(const uint8_t* first, const uint8_t* last, Reply& reply);

// Every complete reply message of the bytes, in order; stops silently at the first message that
// fails to parse and ignores it and everything after it. Never throws for malformed input.
std::vector<Reply> ParseReplyCommands(std::span<const uint8_t> bytes);

}  // namespace ZubBidi

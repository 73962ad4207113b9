// Test helpers for the command-set tests: the commands of a built request as (code, data,
// reply expected) and reply messages made of reply commands.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "commands/Reply.h"
#include "commands/Request.h"

namespace command_test {

using Bytes = std::vector<uint8_t>;

struct Frame {
  uint16_t code;
  Bytes data;
  bool reply_expected = true;
  friend bool operator==(const Frame&, const Frame&) = default;
};

inline std::vector<Frame> FramesOf(const ZubBidi::Request& request) {
  std::vector<Frame> frames;
  for (const auto& entry : request.commands) frames.push_back({entry.command.code, entry.command.data, entry.reply_expected});
  return frames;
}

inline const Frame kOpening{0x16, Bytes(8, 0), true};

// One reply message per list of reply commands.
inline std::vector<ZubBidi::Reply> RepliesOf(std::initializer_list<std::vector<ZubBidi::Command>> messages) {
  std::vector<ZubBidi::Reply> replies;
  for (const auto& commands : messages) {
    ZubBidi::Reply reply;
    reply.commands = commands;
    replies.push_back(reply);
  }
  return replies;
}

// A result block of `size` bytes whose first four hold `code`.
inline Bytes ResultBlock(uint32_t code, size_t size = 16) {
  Bytes block(size, 0);
  for (size_t i = 0; i < 4 && i < size; ++i) block[i] = static_cast<uint8_t>(code >> (24 - 8 * i));
  return block;
}

inline Bytes Padded(Bytes bytes, size_t size) {
  bytes.resize(size, 0);
  return bytes;
}

}  // namespace command_test

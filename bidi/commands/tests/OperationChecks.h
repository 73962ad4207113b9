// Checks shared by the tests of the operations' builders and extractors: the form of a built
// request, replies made of given reply commands, and the error code a call throws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "commands/Reply.h"
#include "commands/Request.h"
#include "communications/Error.h"

namespace ZubBidi::testing {

using Bytes = std::vector<uint8_t>;

inline constexpr uint32_t kTransactionId = 0x01020304;
inline const Bytes kEightZeros(8, 0);

// Every builder's request: header 0x430C, the identifier in header and trailer, trailer code 0,
// and the given commands in order, each expecting a reply.
inline void ExpectRequest(const Request& request, const std::vector<Command>& commands) {
  EXPECT_EQ(request.header_code, 0x430C);
  EXPECT_EQ(request.transaction_id, kTransactionId);
  EXPECT_EQ(request.trailer_code, 0);
  EXPECT_EQ(request.trailer_transaction_id, kTransactionId);
  ASSERT_EQ(request.commands.size(), commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(request.commands[i].command, commands[i]) << "command " << i;
    EXPECT_TRUE(request.commands[i].reply_expected) << "command " << i;
  }
}

// The opening command followed by the operation's command.
inline void ExpectOpenedRequest(const Request& request, uint16_t code, const Bytes& data) {
  ExpectRequest(request, {Command{0x16, kEightZeros}, Command{code, data}});
}

inline Reply ReplyOf(std::vector<Command> commands) {
  Reply reply;
  reply.header_code = 0x430C;
  reply.transaction_id = kTransactionId;
  reply.commands = std::move(commands);
  reply.trailer_transaction_id = kTransactionId;
  return reply;
}

// The answer to the opening command and the given reply command, in one reply.
inline std::vector<Reply> AnswerWith(uint16_t code, Bytes data) {
  return {ReplyOf({Command{0x30, Bytes(16, 0)}, Command{code, std::move(data)}})};
}

// The code of the ZubBidi::Error the call throws; 0 (and a test failure) when it throws none.
template <class F>
int32_t ErrorCodeOf(F&& call) {
  try {
    call();
  } catch (const Error& e) {
    EXPECT_EQ(e.detail(), nullptr);
    return e.code();
  }
  ADD_FAILURE() << "no ZubBidi::Error";
  return 0;
}

// The rules every result-block extractor keeps: the reply command with its code is found among
// the replies (the first one wins, the opening command's answer is passed over), a result block
// under the minimum or no such command is 1006, and bytes 0-3 are the result code as sent.
struct ResultBlockRow {
  const char* operation;
  std::function<uint32_t(const std::vector<Reply>&)> extract;
  uint16_t reply_code;
  size_t minimum;
};

inline void CheckResultBlockExtractor(const ResultBlockRow& row) {
  SCOPED_TRACE(row.operation);
  Bytes code258(row.minimum, 0);
  code258[2] = 0x01;
  code258[3] = 0x02;
  EXPECT_EQ(row.extract(AnswerWith(row.reply_code, code258)), 258u);
  EXPECT_EQ(ErrorCodeOf([&] { row.extract(AnswerWith(row.reply_code, Bytes(row.minimum - 1, 0))); }), 1006);
  EXPECT_EQ(ErrorCodeOf([&] { row.extract({ReplyOf({Command{0x30, Bytes(16, 0)}})}); }), 1006);
  EXPECT_EQ(ErrorCodeOf([&] { row.extract({}); }), 1006);

  Bytes first(row.minimum, 0);
  first[3] = 1;
  Bytes second(row.minimum, 0);
  second[3] = 2;
  EXPECT_EQ(row.extract({ReplyOf({Command{0x30, Bytes(16, 0)}}), ReplyOf({Command{row.reply_code, first}}),
                         ReplyOf({Command{row.reply_code, second}})}),
            1u);
  EXPECT_EQ(row.extract({ReplyOf({Command{row.reply_code, first}, Command{row.reply_code, second}})}), 1u);
}

}  // namespace ZubBidi::testing

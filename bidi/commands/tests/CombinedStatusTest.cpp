// The combined status query: its request, the decoding of its two answers and the order in which
// their faults are reported.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands/CombinedStatus.h"
#include "communications/Error.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ZubBidi::Command;
using ZubBidi::Reply;

void PutBe32At(Bytes& b, std::size_t at, uint32_t v) {
  // The shifts are 24, 16, 8 and 0, so the high byte comes first. at() throws if the four bytes do
  // not fit, so a wrong offset fails the test instead of writing past the buffer.
  for (std::size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// Identifier reply data: result code, 18-digit code at 4, serial number at 22, MAC at 40.
Command IdentifiersCommand(uint32_t result, const std::string& serial, std::size_t length = 46) {
  // Filled at full size and cut afterwards, so a short reply keeps the leading fields of a whole
  // one. The serial number has 18 bytes before the MAC; a longer one would run into it.
  Bytes b(46, 0);
  PutBe32At(b, 0, result);
  const std::string code = "123456789012345678";
  std::copy(code.begin(), code.end(), b.begin() + 4);
  std::copy(serial.begin(), serial.end(), b.begin() + 22);
  b.resize(length);
  return Command{0x3C, b};
}

// A base-model status record: result byte 0, host name at 264, print count at 308.
Command StatusCommand(uint8_t result, uint32_t totalPrints, std::size_t length = 428) {
  Bytes b(length, 0);
  // Allows a record of length 0, which has no result byte to set.
  if (!b.empty()) b[0] = result;
  // The print count ends at 308 + 4 = 312, so shorter records carry only the result byte. One of
  // 427 bytes still has both fields and is refused purely for its length.
  if (length >= 312) {
    const std::string host = "garments-1";
    std::copy(host.begin(), host.end(), b.begin() + 264);
    PutBe32At(b, 308, totalPrints);
  }
  return Command{0x57, b};
}

// Carries neither the identifiers nor the status record, so the decoder has to pass over it.
Command OpeningCommand() { return Command{0x30, Bytes(16, 0)}; }

Reply ReplyOf(std::vector<Command> commands) {
  Reply r;
  r.transaction_id = 7;
  r.commands = std::move(commands);
  return r;
}

// Gives 0 when decoding succeeds. It also checks, for each failing case, that the error has no
// detail.
int32_t ErrorCodeOf(const std::vector<Reply>& replies) {
  try {
    ZubBidi::DecodeStatusReplies(replies);
  } catch (const ZubBidi::Error& e) {
    EXPECT_EQ(e.detail(), nullptr);
    return e.code();
  }
  return 0;
}

TEST(CombinedStatus, RequestAsksForIdentifiersAndRealtimeStatus) {
  const ZubBidi::Request request = ZubBidi::MakeFetchStatusRequest(0x01020304);
  EXPECT_EQ(request.header_code, 0x430C);
  EXPECT_EQ(request.transaction_id, 0x01020304u);
  EXPECT_EQ(request.trailer_transaction_id, 0x01020304u);
  EXPECT_EQ(request.trailer_code, 0);
  // Stops the test on any other count, because the loop below indexes three commands.
  ASSERT_EQ(request.commands.size(), 3u);
  const uint16_t codes[] = {0x16, 0x6C, 0x87};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(request.commands[i].command.code, codes[i]);
    EXPECT_EQ(request.commands[i].command.data, Bytes(8, 0));
    EXPECT_TRUE(request.commands[i].reply_expected);
  }
}

TEST(CombinedStatus, DecodesAnswersSpreadOverMessages) {
  // Each answer sits in a message of its own, so the decoder has to search all messages and not
  // just the first.
  const auto status =
      ZubBidi::DecodeStatusReplies({ReplyOf({OpeningCommand()}), ReplyOf({IdentifiersCommand(0, "SN-0042")}),
                                    ReplyOf({StatusCommand(0, 77)})});
  EXPECT_EQ(status.result_code, 0u);
  EXPECT_EQ(status.serial_number, "SN-0042");
  EXPECT_EQ(status.realtime_status.hostname, "garments-1");
  EXPECT_EQ(status.realtime_status.total_prints, 77u);

  const nlohmann::json document = status;
  // The result code is not part of the document, which has just the two members checked below.
  ASSERT_EQ(document.size(), 2u);
  EXPECT_EQ(document.at("serial_number"), "SN-0042");
  EXPECT_EQ(document.at("realtime_status").size(), 55u);
  EXPECT_EQ(document.at("realtime_status").at("hostname"), "garments-1");
  // rfind from position 0 can match only at the start, so this is a prefix test. nlohmann::json
  // sorts its keys, which puts realtime_status ahead of serial_number.
  EXPECT_EQ(document.dump().rfind(R"({"realtime_status":{"auto_cleaning":)", 0), 0u);
}

TEST(CombinedStatus, LaterAnswerReplacesEarlierOne) {
  const auto status =
      ZubBidi::DecodeStatusReplies({ReplyOf({IdentifiersCommand(0, "OLD"), StatusCommand(0, 1)}),
                                    ReplyOf({StatusCommand(0, 2), IdentifiersCommand(0, "NEW")})});
  EXPECT_EQ(status.serial_number, "NEW");
  EXPECT_EQ(status.realtime_status.total_prints, 2u);
}

TEST(CombinedStatus, FaultsAreReportedInOrder) {
  struct Case {
    const char* what;
    std::vector<Command> commands;
    int32_t code;
  };
  // Identifiers are judged before the status record, and a record's result code before its full
  // length: a 4-byte record with result 9 gives 9, not 1006. Below 4 bytes the length fault is
  // reported, here for a record whose result byte is 0.
  const Case cases[] = {
      {"identifier failure beats a good record", {IdentifiersCommand(5, "S"), StatusCommand(0, 1)}, 5},
      {"identifier failure beats a missing record", {IdentifiersCommand(5, "S")}, 5},
      {"identifier failure beats a short record", {IdentifiersCommand(5, "S"), StatusCommand(0, 1, 427)}, 5},
      {"identifier reply under 16 bytes", {IdentifiersCommand(0, "S", 15), StatusCommand(0, 1)}, 1006},
      {"no identifier reply", {OpeningCommand(), StatusCommand(0, 1)}, 1006},
      {"no status record", {OpeningCommand(), IdentifiersCommand(0, "S")}, 1006},
      {"nothing at all", {}, 1006},
      {"record failure beats its length", {IdentifiersCommand(0, "S"), StatusCommand(9, 1, 4)}, 9},
      {"record under 4 bytes", {IdentifiersCommand(0, "S"), StatusCommand(0, 1, 3)}, 1006},
      {"record of 427 bytes", {IdentifiersCommand(0, "S"), StatusCommand(0, 1, 427)}, 1006},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorCodeOf({ReplyOf(c.commands)}), c.code);
  }
}

}  // namespace

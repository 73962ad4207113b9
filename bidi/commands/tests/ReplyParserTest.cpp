// ParseReplyMessage and ParseReplyCommands, with one table of message bytes fed to them and to the
// stream reader ReadReplyFromUsb, which must agree except where they differ on purpose (a trailer
// cut short after its marker).
#include "commands/Reply.h"

#include <gtest/gtest.h>

#include <optional>

#include "communications/BasicInputStream.h"
#include "communications/Error.h"
#include "communications/ReplyReaders.h"
#include "tests/support/FakeTransport.h"

namespace {

using namespace ZubBidi::fakes;
using ZubBidi::Command;
using ZubBidi::Reply;

// Turns a parse failure into nullopt, after checking that it is error 1006 without a detail. The
// consumed count is measured from the first byte, so it includes junk before the marker, and it is
// written only on success. For empty input both pointers are equal and may be null, which the
// parser has to cope with.
std::optional<Reply> ParseOne(const Bytes& bytes, size_t* consumed = nullptr) {
  Reply reply;
  try {
    const uint8_t* end = ZubBidi::ParseReplyMessage(bytes.data(), bytes.data() + bytes.size(), reply);
    if (consumed) *consumed = static_cast<size_t>(end - bytes.data());
    return reply;
  } catch (const ZubBidi::Error& e) {
    EXPECT_EQ(e.code(), 1006);
    EXPECT_EQ(e.detail(), nullptr);
    return std::nullopt;
  }
}

// Feeds the same bytes through a stream, so that the reader can be held to the parser's results.
// Unlike ParseOne it checks the error code alone, not the detail.
std::optional<Reply> ReadOneFromStream(const Bytes& bytes) {
  auto script = ScriptOf(bytes, 1);
  FakeStream stream(script);
  ZubBidi::InputStream in(stream, 512);
  Reply reply;
  try {
    ZubBidi::ReadReplyFromUsb(in, reply);
    return reply;
  } catch (const ZubBidi::Error& e) {
    EXPECT_EQ(e.code(), 1006);
    return std::nullopt;
  }
}

// Works on its own copy, so a message can serve several cases. The count must not exceed the size,
// because resize would then append zeros instead of cutting.
Bytes Cut(Bytes bytes, size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// Changes one byte in a copy. The index is not checked and must lie inside the message.
Bytes Patched(Bytes bytes, size_t at, uint8_t value) {
  bytes[at] = value;
  return bytes;
}

// Each case carries two expectations, since the parser accepts a trailer cut after its five-byte
// marker while the stream reader refuses it. In the table this concerns the end blocks of 15 and 5
// bytes.
struct ParseCase {
  const char* name;
  Bytes bytes;
  // Commands of the parsed message; nullopt when the parse fails with 1006.
  std::optional<std::vector<Command>> parser;
  // The same for the stream reader: nullopt when it fails with 1006.
  std::optional<std::vector<Command>> reader;
};

// Most cuts fall just before or inside a field, to prove that each read is checked against the
// end. LeadingJunk contains the first four marker bytes, 1B 7C 31 30, directly before a real
// message: the search must start again at the next 0x1B and not swallow it.
std::vector<ParseCase> Cases() {
  const Bytes one = ReplyMessageBytes(5, {{0x30, Bytes(16, 0)}});
  const std::vector<Command> oneCommands{{0x30, Bytes(16, 0)}};
  // This message has 60 bytes. Cut to 49, its trailer keeps five bytes, a full marker; cut to 48
  // it keeps four and is refused. Setting byte 39 to 0x40 claims 64 data bytes where 20 remain,
  // and patching bytes 36 and 37 claims 0xFFFF0004, so the length has to be compared with the
  // remaining bytes.
  const Bytes withData = ReplyMessageBytes(5, {{0x10, {1, 2, 3, 4}}});
  // Offsets in `withData`: header 0-31, "##" 32-33, code 34-35, length 36-39, data 40-43,
  // trailer 44-59.
  std::vector<ParseCase> cases = {
      {"Plain", one, oneCommands, oneCommands},
      {"LeadingJunk", Concat({Bytes{0x00, 0x41, 0x1B, 0x7C, 0x31, 0x30}, one}), oneCommands, oneCommands},
      {"NulPadding", ReplyMessageBytes(5, {{0x01, {1}}, {0x02, {}}}, 3),
       std::vector<Command>{{0x01, {1}}, {0x02, {}}}, std::vector<Command>{{0x01, {1}}, {0x02, {}}}},
      {"NoFrames", ReplyMessageBytes(5, {}), std::vector<Command>{}, std::vector<Command>{}},
      {"ZeroLengthFrame", ReplyMessageBytes(5, {{0x06, {}}}), std::vector<Command>{{0x06, {}}},
       std::vector<Command>{{0x06, {}}}},
      {"Empty", {}, std::nullopt, std::nullopt},
      {"NoMarker", Bytes(64, 0x41), std::nullopt, std::nullopt},
      {"EndsAfterMarker", Cut(one, 5), std::nullopt, std::nullopt},
      {"EndsInsideHeader", Cut(one, 20), std::nullopt, std::nullopt},
      {"EndsAfterHeader", Cut(one, 32), std::nullopt, std::nullopt},
      {"SecondHashMissing", Patched(withData, 33, 0x00), std::nullopt, std::nullopt},
      {"LoneHashAtEnd", Cut(withData, 33), std::nullopt, std::nullopt},
      {"EndsInsideCode", Cut(withData, 35), std::nullopt, std::nullopt},
      {"EndsInsideLength", Cut(withData, 38), std::nullopt, std::nullopt},
      {"EndsRightAfterZeroLength", Cut(ReplyMessageBytes(5, {{0x06, {}}}), 40), std::nullopt, std::nullopt},
      {"EndsInsideData", Cut(withData, 42), std::nullopt, std::nullopt},
      {"EndsAfterData", Cut(withData, 44), std::nullopt, std::nullopt},
      {"WrongEndMarker", Patched(withData, 48, 0x40), std::nullopt, std::nullopt},
      {"EndBlockOf15Bytes", Cut(withData, 59), std::vector<Command>{{0x10, {1, 2, 3, 4}}}, std::nullopt},
      {"EndBlockOf5Bytes", Cut(withData, 49), std::vector<Command>{{0x10, {1, 2, 3, 4}}}, std::nullopt},
      {"EndBlockOf4Bytes", Cut(withData, 48), std::nullopt, std::nullopt},
      // A length running past the bytes is refused before anything is copied.
      {"LengthPastTheEnd", Patched(withData, 39, 0x40), std::nullopt, std::nullopt},
      {"HugeLength", Patched(Patched(withData, 36, 0xFF), 37, 0xFF), std::nullopt, std::nullopt},
  };
  return cases;
}

TEST(ReplyParser, TableAgainstParserAndStreamReader) {
  for (const ParseCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::optional<Reply> parsed = ParseOne(c.bytes);
    // Must be an ASSERT, because the expectation is dereferenced below. It also ends the whole
    // table at the first mismatch; the trace names the case.
    ASSERT_EQ(parsed.has_value(), c.parser.has_value());
    if (parsed) {
      EXPECT_EQ(parsed->commands, *c.parser);
    }
    std::optional<Reply> read = ReadOneFromStream(c.bytes);
    ASSERT_EQ(read.has_value(), c.reader.has_value());
    if (read) {
      EXPECT_EQ(read->commands, *c.reader);
    }
    // Compares the whole replies, not just their commands. It is skipped when either side gave
    // none, as in the short trailer cases.
    if (parsed && read) {
      EXPECT_EQ(*parsed, *read);
    }
  }
}

TEST(ReplyParser, HeaderAndTrailerFields) {
  Bytes bytes = ReplyMessageBytes(0xCAFEBABE, {{0x57, {9}}});
  // The header code is stored low byte first, so 0x34 and then 0x12 read as 0x1234. The trailer is
  // 16 bytes long, so the byte 11 from the end is its offset 5, the trailer code.
  bytes[5] = 0x34;
  bytes[6] = 0x12;
  bytes[bytes.size() - 11] = 0x99;
  size_t consumed = 0;
  auto reply = ParseOne(Concat({bytes, Bytes{1, 2, 3}}), &consumed);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->header_code, 0x1234);
  EXPECT_EQ(reply->transaction_id, 0xCAFEBABEu);
  EXPECT_EQ(reply->trailer_code, 0x99);
  EXPECT_EQ(reply->trailer_transaction_id, 0xCAFEBABEu);
  // The three bytes appended after the message are not consumed, which lets a caller go on with
  // the next message from there.
  EXPECT_EQ(consumed, bytes.size());
}

// Cutting 6 bytes leaves 10 of the trailer's 16. The message still parses, its trailer identifier
// reads as 0 instead of 3, and everything up to the end counts as consumed.
TEST(ReplyParser, ShortTrailerIsAcceptedWithZeroFields) {
  Bytes bytes = ReplyMessageBytes(3, {});
  size_t consumed = 0;
  auto reply = ParseOne(Cut(bytes, bytes.size() - 6), &consumed);
  ASSERT_TRUE(reply);
  EXPECT_EQ(consumed, bytes.size() - 6);
  EXPECT_EQ(reply->trailer_transaction_id, 0u);
}

// Empty input is an ordinary empty result here, whereas ParseReplyMessage fails on it with 1006.
TEST(ParseReplyCommands, EmptyInputGivesNothing) { EXPECT_TRUE(ZubBidi::ParseReplyCommands({}).empty()); }

TEST(ParseReplyCommands, TwoMessagesAndAnIncompleteThird) {
  Bytes first = ReplyMessageBytes(1, {{0x30, Bytes(16, 0)}});
  Bytes second = ReplyMessageBytes(2, {{0x57, {1, 2, 3, 4}}, {0x3C, {}}});
  // 40 bytes cover the header and the frame's code and length, but not its single data byte. The
  // failure is not passed on; the two complete messages are kept.
  Bytes third = Cut(ReplyMessageBytes(3, {{0x01, {1}}}), 40);
  auto replies = ZubBidi::ParseReplyCommands(Concat({first, second, third}));
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].transaction_id, 1u);
  EXPECT_EQ(replies[1].transaction_id, 2u);
  EXPECT_EQ(replies[1].commands.size(), 2u);
}

TEST(ParseReplyCommands, StopsAtTheFirstBadMessage) {
  Bytes good = ReplyMessageBytes(1, {});
  // Byte 33 is the second hash of the first frame. The parser does not look for a later marker
  // after such an error, so the third message is lost although it is intact.
  Bytes bad = Patched(ReplyMessageBytes(2, {{0x01, {1}}}), 33, 0x00);
  Bytes later = ReplyMessageBytes(3, {});
  auto replies = ZubBidi::ParseReplyCommands(Concat({good, bad, later}));
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].transaction_id, 1u);
}

TEST(ParseReplyCommands, TrailingBytesAfterTheLastMessageAreIgnored) {
  // Ten zeros hold no marker, so the attempt to parse one more message fails and just ends the
  // list.
  auto replies = ZubBidi::ParseReplyCommands(Concat({ReplyMessageBytes(1, {}), Bytes(10, 0)}));
  EXPECT_EQ(replies.size(), 1u);
}

TEST(Reply, CopyIsDeep) {
  Reply a;
  a.commands.push_back(Command{1, {1, 2}});
  Reply b = a;
  // Changing a byte in the copy must not show through in the source, so the two may not share
  // their payload memory.
  b.commands[0].data[0] = 9;
  EXPECT_EQ(a.commands[0].data[0], 1);
}

}  // namespace

/*
 * Checks how a request becomes the bytes sent to the printer and how requests are put together.
 * Serialized, a request is 2432 zero bytes, a 32-byte header, the command frames back to back, a
 * 16-byte trailer and 2048 zero bytes, padded with zeros to a multiple of 10240. MakeRequest puts
 * one identifier into both header and trailer, and AppendCommand adds commands, extending short
 * payloads to eight bytes. The layout tests add their commands directly, so that payload lengths
 * reach the serializer unchanged.
 */
#include "commands/Request.h"

#include <gtest/gtest.h>

#include "tests/support/FakeTransport.h"

namespace {

using namespace ZubBidi::fakes;
using ZubBidi::Command;
using ZubBidi::Request;

// Bypasses AppendCommand, which would extend payloads below eight bytes and so hide the one-byte
// and empty frames tested below.
Request RequestOf(uint32_t id, std::vector<Command> commands) {
  Request request = ZubBidi::MakeRequest(id);
  for (auto& c : commands) request.commands.push_back({std::move(c), true});
  return request;
}

// The documented example: the single command 0x16 with 8 zero bytes, identifier 5.
TEST(RequestSerialize, WorkedExampleByteForByte) {
  Request request = RequestOf(5, {Command{0x16, Bytes(8, 0)}});
  Bytes expected(2432, 0x00);
  Bytes header{0x1B, 0x7C, 0x31, 0x30, 0x40, 0x0C, 0x43, 0x00, 0x00, 0x00, 0x00, 0x05};
  header.resize(32, 0x00);
  Bytes frame{0x23, 0x23, 0x00, 0x16, 0x00, 0x00, 0x00, 0x08, 0, 0, 0, 0, 0, 0, 0, 0};
  Bytes trailer{0x1B, 0x7C, 0x31, 0x30, 0x24, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00};
  // The parts add up to 2432 + 32 + 16 + 16 + 2048 = 4544 bytes; the resize supplies the rest of
  // the 10240.
  expected = Concat({expected, header, frame, trailer, Bytes(2048, 0x00)});
  expected.resize(10240, 0x00);
  EXPECT_EQ(request.Serialize(), expected);
  EXPECT_EQ(request.SerializeHeader(), header);
  EXPECT_EQ(request.SerializeTrailer(), trailer);
  EXPECT_EQ(request.commands[0].command.Serialize(), frame);
}

TEST(RequestSerialize, NoCommandsIsExactly10240Bytes) {
  Request request = ZubBidi::MakeRequest(0x11223344);
  Bytes bytes = request.Serialize();
  ASSERT_EQ(bytes.size(), 10240u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2432), Bytes(2432, 0));
  EXPECT_EQ(Bytes(bytes.begin() + 2432, bytes.begin() + 2464), request.SerializeHeader());
  EXPECT_EQ(Bytes(bytes.begin() + 2464, bytes.begin() + 2480), request.SerializeTrailer());
  // Header and trailer end at 2480. The remaining 7760 bytes are the 2048 fixed zeros and 5712 of
  // padding.
  EXPECT_EQ(Bytes(bytes.begin() + 2480, bytes.end()), Bytes(2048 + 5712, 0));
  EXPECT_EQ(Bytes(bytes.begin() + 2440, bytes.begin() + 2444), (Bytes{0x11, 0x22, 0x33, 0x44}));
}

TEST(RequestSerialize, Padding) {
  struct Case {
    // Size of the whole frame, including its eight bytes of marker, code and length; the payload
    // is that much shorter. With 5711 the sum is 10239 and one byte of padding follows. With 5712
    // it is exactly 10240, and a full extra block is added, giving 20480. The same happens at
    // 15952, where the sum is 20480.
    size_t frameBytes;
    size_t total;
  };
  // 2432 + 32 + 16 + 2048 = 4528 bytes around the frames.
  const Case cases[] = {{8, 10240}, {5711, 10240}, {5712, 20480}, {5713, 20480}, {15952, 30720}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frameBytes);
    Request request = RequestOf(1, {Command{0x89, Bytes(c.frameBytes - 8, 0xEE)}});
    Bytes bytes = request.Serialize();
    EXPECT_EQ(bytes.size(), c.total);
    // The trailer starts right behind the frame, and after its 16 bytes nothing but zeros may
    // follow. The 0xEE payload would be noticed there.
    EXPECT_EQ(bytes[2464 + c.frameBytes], 0x1B);
    EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(2480 + c.frameBytes), bytes.end(),
                            [](uint8_t b) { return b == 0; }));
  }
}

TEST(RequestSerialize, FramesFollowOneAnotherWithoutPadding) {
  Request request = RequestOf(2, {Command{0x0102, {0xAA}}, Command{0xFFEE, {}}});
  // Whether a reply is expected is bookkeeping for the sender: the frame is still written, and
  // nothing in its bytes shows the flag.
  request.commands[1].reply_expected = false;
  Bytes bytes = request.Serialize();
  Bytes frames(bytes.begin() + 2464, bytes.begin() + 2464 + 17);
  EXPECT_EQ(frames, (Bytes{0x23, 0x23, 0x01, 0x02, 0, 0, 0, 1, 0xAA, 0x23, 0x23, 0xFF, 0xEE, 0, 0, 0, 0}));
  EXPECT_EQ(bytes[2481], 0x1B);
}

TEST(RequestSerialize, EmptyPayloadFrame) {
  EXPECT_EQ((Command{0x23, {}}).Serialize(), (Bytes{0x23, 0x23, 0x00, 0x23, 0, 0, 0, 0}));
}

TEST(RequestSerialize, HeaderAndTrailerFields) {
  // All four fields get different values, to show that header and trailer are written
  // independently. The header code goes out low byte first, the identifiers high byte first.
  Request request;
  request.header_code = 0xA1B2;
  request.transaction_id = 0xDEADBEEF;
  request.trailer_code = 0x7F;
  request.trailer_transaction_id = 0x01020304;
  Bytes header = request.SerializeHeader();
  EXPECT_EQ(header[5], 0xB2);
  EXPECT_EQ(header[6], 0xA1);
  EXPECT_EQ(header[7], 0x00);
  EXPECT_EQ(Bytes(header.begin() + 8, header.begin() + 12), (Bytes{0xDE, 0xAD, 0xBE, 0xEF}));
  Bytes trailer = request.SerializeTrailer();
  EXPECT_EQ(trailer[5], 0x7F);
  EXPECT_EQ(Bytes(trailer.begin() + 8, trailer.begin() + 12), (Bytes{1, 2, 3, 4}));
}

TEST(Request, CountExpectedReplies) {
  Request request = ZubBidi::MakeRequest(1);
  EXPECT_EQ(request.CountExpectedReplies(), 0u);
  ZubBidi::AppendCommand(request, 0x16, {});
  ZubBidi::AppendCommand(request, 0x1A, {1}, false);
  ZubBidi::AppendCommand(request, 0x1A, {2}, false);
  // The first command relies on the default, which is to expect a reply; the other two turn it
  // off.
  EXPECT_EQ(request.CountExpectedReplies(), 1u);
}

TEST(Request, MakeRequestAndAppendCommand) {
  Request request = ZubBidi::MakeRequest(77);
  EXPECT_EQ(request.header_code, 0x430C);
  EXPECT_EQ(request.transaction_id, 77u);
  EXPECT_EQ(request.trailer_transaction_id, 77u);
  EXPECT_EQ(request.trailer_code, 0);
  ZubBidi::AppendCommand(request, 0x89, {1, 2, 3});
  // Eight bytes are a minimum, not a unit: 20 bytes stay 20 and are not rounded up to 24.
  ZubBidi::AppendCommand(request, 0x89, Bytes(20, 4));
  EXPECT_EQ(request.commands[0].command.data, (Bytes{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(request.commands[0].reply_expected);
  EXPECT_EQ(request.commands[1].command.data, Bytes(20, 4));
}

TEST(AppendBE32, MostSignificantFirst) {
  Bytes out{9};
  ZubBidi::AppendBE32(out, 0x0A0B0C0D);
  EXPECT_EQ(out, (Bytes{9, 0x0A, 0x0B, 0x0C, 0x0D}));
}

}  // namespace

#include "commands/ControlPacket.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ErrorOf.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ZubBidi::testing::ErrorOf;

std::istringstream StreamOf(const Bytes& bytes) { return std::istringstream(std::string(bytes.begin(), bytes.end())); }

TEST(ControlPacket, SerializesMarkerCodeLengthAndPayload) {
  EXPECT_EQ((ZubBidi::ControlPacket{7, {0, 0, 0, 0}}.Serialize()),
            (Bytes{0x40, 0x40, 0x00, 0x07, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ((ZubBidi::ControlPacket{0xABCD, {}}.Serialize()), (Bytes{0x40, 0x40, 0xAB, 0xCD, 0, 0, 0, 0}));
}

TEST(ControlPacket, ReadsAReplyAfterStrayBytes) {
  struct Case {
    Bytes bytes;
    uint16_t code;
    Bytes payload;
  };
  const Case cases[] = {
      {{0x40, 0x40, 0x01, 0x07, 0x00, 0x00, 0x00, 0x02, 0xAA, 0xBB}, 0x107, {0xAA, 0xBB}},
      // A lone '@' followed by another byte is passed over and that byte looked at afresh.
      {{0x00, 0x40, 0x41, 0x40, 0x40, 0x01, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x55}, 0x10A, {0x55}},
      {{0x40, 0x00, 0x40, 0x40, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00, 0x99}, 0x107, {}},
      // Bytes after the packet are left unread.
      {{0x40, 0x40, 0x01, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x11, 0x22, 0x33}, 0x10C, {0x11}},
  };
  for (const Case& c : cases) {
    auto in = StreamOf(c.bytes);
    ZubBidi::ControlPacket packet = ZubBidi::ReadControlPacket(in);
    EXPECT_EQ(packet.code, c.code);
    EXPECT_EQ(packet.payload, c.payload);
  }
}

TEST(ControlPacket, CutRepliesAre1006) {
  const Bytes cases[] = {
      {},
      {0x01, 0x40, 0x02},
      {0x40, 0x40, 0x01},
      {0x40, 0x40, 0x01, 0x07, 0x00, 0x00},
      {0x40, 0x40, 0x01, 0x07, 0x00, 0x00, 0x00, 0x03, 0xAA, 0xBB},
      // Ending right after the length field is cut, even when the length is 0.
      {0x40, 0x40, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00},
      // A length far beyond the data allocates nothing up front and fails at the end.
      {0x40, 0x40, 0x01, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
  };
  for (const Bytes& bytes : cases) {
    auto in = StreamOf(bytes);
    auto error = ErrorOf([&] { ZubBidi::ReadControlPacket(in); });
    ASSERT_TRUE(error) << bytes.size();
    EXPECT_EQ(error->code(), 1006);
    auto sinkIn = StreamOf(bytes);
    error = ErrorOf([&] { ZubBidi::ReadControlPacketToSink(sinkIn, [](uint32_t, const uint8_t*, size_t) {}); });
    ASSERT_TRUE(error) << bytes.size();
    EXPECT_EQ(error->code(), 1006);
  }
}

}  // namespace

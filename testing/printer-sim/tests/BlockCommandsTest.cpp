// The simulated printer's EEPROM blocks and firmware parts, driven with hand-written wire bytes.
#include <gtest/gtest.h>

#include "RawClient.h"
#include "platform/TestAddresses.h"
#include "printer_sim/BlockHandlers.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using Bytes = std::vector<uint8_t>;
using sim_test::Command;

// Each cast keeps the low eight bits of its shift, so the highest byte comes first: 0x4242 gives
// 00 00 42 42.
Bytes Be32(uint32_t v) {
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v)};
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The framework builds a new fixture for each test, so a block or firmware part stored by one test
// is gone in the next. Tests send commands through Request and check what they left behind through
// Snapshot.
class SimulatedBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal failure in SetUp keeps the test body from running against a simulator that isn't
    // listening.
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }

  // The reply commands of one request job, in order.
  std::vector<Command> Request(const std::vector<Command>& commands) {
    auto received = sim_test::Exchange(address_, printer_sim::kRequestPort,
                                       sim_test::Frame(0, sim_test::RequestJobBytes(0x51, commands)));
    std::vector<Command> replies;
    for (const auto& frame : sim_test::SplitFrames(received.bytes)) {
      auto message = sim_test::ReadReplyMessage(frame.payload);
      // An ASSERT would need a function returning void, so the failure is only recorded here and
      // the next line skips the unreadable frame.
      EXPECT_TRUE(message);
      if (message) replies.insert(replies.end(), message->commands.begin(), message->commands.end());
    }
    return replies;
  }

  // Must stay declared before simulator_, whose initializer reads it: members are initialized in
  // declaration order.
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_}};
};

// The checksum adds big-endian 32-bit words modulo 2^32 and fills a short last word with zeros on
// the right: AB CD counts as 0xABCD0000, and 0xFFFFFFFF + 2 wraps to 1.
TEST(SimulatorBlockChecksum, WrapsAndCompletesTheLastWord) {
  EXPECT_EQ(printer_sim::BlockChecksum(Bytes{}), 0u);
  EXPECT_EQ(printer_sim::BlockChecksum(Bytes{0xAB, 0xCD}), 0xABCD0000u);
  EXPECT_EQ(printer_sim::BlockChecksum(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2}), 1u);
}

TEST_F(SimulatedBlocks, StoredBlockIsListedAndLoadedBack) {
  // The words before the data are the block number, a second word and the data length. The closing
  // checksum covers the data alone: 01 02 03 becomes the word 0x01020300.
  const Bytes stored = Cat({Be32(0x4242), Be32(0xFFFFFFFE), Be32(3), {1, 2, 3}, Be32(0x01020300)});
  auto replies = Request({{0x16, Bytes(8)}, {0x17, stored}});
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[1].code, 0x09);
  EXPECT_EQ(Bytes(replies[1].data.begin(), replies[1].data.begin() + 4), Be32(0));

  replies = Request({{0x55, Bytes(8)}});
  ASSERT_EQ(replies.size(), 1u);
  ASSERT_EQ(replies[0].code, 0x26);
  EXPECT_EQ(replies[0].data.at(4), 4);  // three blocks of a new printer and the stored one
  EXPECT_EQ(replies[0].data.size(), 16u + 4 * 16);
  // The list has 16 bytes of head, then 16 per block. The entry of 0x4242 comes first and repeats
  // the packet's first three words.
  EXPECT_EQ(Bytes(replies[0].data.begin() + 16, replies[0].data.begin() + 32),
            Cat({Be32(0x4242), Be32(0xFFFFFFFE), Be32(3), Be32(0)}));

  replies = Request({{0x1C, Cat({Be32(0x4242), Be32(0)})}});
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].code, 0x07);
  EXPECT_EQ(replies[0].data, Cat({Be32(0), Be32(0), stored}));
}

TEST_F(SimulatedBlocks, RefusesUnknownBlocksAndBadChecksums) {
  auto replies = Request({{0x1C, Cat({Be32(0x7777), Be32(0)})}});
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(Bytes(replies[0].data.begin(), replies[0].data.begin() + 4),
            Be32(printer_sim::kUnknownEepromBlockResult));

  // Both packets name a block the printer already has, so a wrongly accepted one would overwrite
  // it. The data AB CD sums to 0xABCD0000, not 1; the second packet claims 200 data bytes where
  // six bytes follow.
  const Bytes badChecksum = Cat({Be32(0x8011), Be32(1), Be32(2), {0xAB, 0xCD}, Be32(1)});
  const Bytes cutShort = Cat({Be32(0x8011), Be32(1), Be32(200), {0xAB, 0xCD}, Be32(1)});
  for (const Bytes& packet : {badChecksum, cutShort}) {
    replies = Request({{0x16, Bytes(8)}, {0x17, packet}});
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(Bytes(replies[1].data.begin(), replies[1].data.begin() + 4),
              Be32(printer_sim::kMalformedEepromBlockResult));
  }
  EXPECT_EQ(simulator_.Snapshot().eepromBlocks.at(0x8011).data, printer_sim::DefaultEepromBlocks().at(0x8011).data);
}

TEST_F(SimulatedBlocks, FirmwarePartsAreKeptWithoutAReplyOfTheirOwn) {
  const Bytes good = Cat({{1, 0, 0, 0}, Be32(4), Be32(0x01020304), {0, 0, 0, 5}, Be32(5)});
  // The byte EE sums to 0xEE000000, not 0. Such a part is still kept, only marked as not matching.
  const Bytes wrongSum = Cat({{7, 0, 0, 0}, Be32(1), Be32(9), {0xEE}, Be32(0)});
  auto replies = Request({{0x16, Bytes(8)}, {0x1A, good}, {0x1A, wrongSum}});
  // The single reply belongs to the 0x16 command; the two 0x1A commands add none.
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].code, 0x30);

  const auto parts = simulator_.Snapshot().firmwareParts;
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].partId, 1);
  EXPECT_EQ(parts[0].version, 0x01020304u);
  EXPECT_EQ(parts[0].data, (Bytes{0, 0, 0, 5}));
  EXPECT_TRUE(parts[0].checksumMatches);
  EXPECT_EQ(parts[1].partId, 7);
  EXPECT_FALSE(parts[1].checksumMatches);
}

}  // namespace

/*
 * Checks the block checksum through its three entry points and the packet an EEPROM block
 * serializes to. The packet ends in that same checksum over its data, so the checksum cases also
 * explain the last four bytes of the expected packets. Expected packets are written out byte by
 * byte to fix field order and byte order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "commands/FirmwareUpdateEntry.h"
#include "communications/BlockChecksum.h"
#include "communications/EepromBlockData.h"
#include "communications/Error.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct ChecksumCase {
  Bytes data;
  uint32_t checksum;
};

// Every name of the block checksum must give the same sum.
TEST(BlockChecksum, AllNamesSumBigEndianWordsWithZeroFilledTailAndWrap) {
  // Five bytes 01 to 05 make the words 0x01020304 and 0x05000000, which add up to 0x06020304. Two
  // words of 0xFFFFFFFF add up to 0x1FFFFFFFE, and dropping the carry leaves 0xFFFFFFFE.
  const ChecksumCase cases[] = {
      {{}, 0},
      {{0x01, 0x02, 0x03, 0x04, 0x05}, 0x06020304},
      {{0xAB, 0xCD}, 0xABCD0000},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFE},
      {{0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}, 3},
  };
  for (const ChecksumCase& c : cases) {
    EXPECT_EQ(ZubBidi::ComputeBlockChecksum(c.data), c.checksum);
    EXPECT_EQ(ZubBidi::SumBe32Words(c.data.data(), c.data.data() + c.data.size()), c.checksum);
    ZubBidi::FirmwareUpdateEntry entry{.part_id = 1, .length = static_cast<uint32_t>(c.data.size()), .data = c.data.data()};
    EXPECT_EQ(entry.Checksum(), c.checksum);
  }
}

TEST(EepromBlockData, PacketHoldsValuesLengthDataAndChecksum) {
  const Bytes data{0x01, 0x02, 0x03, 0x04, 0x05};
  // The attribute is signed and goes out in two's complement, so -2 becomes FF FF FF FE.
  ZubBidi::EepromBlockData block{.block_id = 0x11223344, .attribute = -2, .data = data.data(), .size = data.size()};
  const Bytes expected{0x11, 0x22, 0x33, 0x44, 0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x05,
                       0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x02, 0x03, 0x04};
  EXPECT_EQ(block.Serialize(), expected);
  EXPECT_EQ(ZubBidi::NetworkPacket::Serialize(block), expected);
}

TEST(EepromBlockData, EmptyBlockIsSixteenBytesEndingInAZeroChecksum) {
  ZubBidi::EepromBlockData block{.block_id = 7, .attribute = 1};
  const Bytes expected{0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(block.Serialize(), expected);
}

// A size without a data pointer must end in error 1000 before any byte is read.
TEST(EepromBlockData, MissingBytesForANonZeroSizeAreRefused) {
  ZubBidi::EepromBlockData block{.block_id = 7, .size = 4};
  try {
    block.Serialize();
    FAIL() << "no error";
  } catch (const ZubBidi::Error& error) {
    EXPECT_EQ(error.code(), 1000);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "EepromBlockReader.h"

namespace zubbidi_bindings {
namespace {

// A head over bytes of the test's own, exactly `bytes.size()` long, so that the sanitizer sees
// any read past the end.
zubbidi_eeprom_block_data_tag Head(std::vector<uint8_t>& bytes) {
  return zubbidi_eeprom_block_data_tag{0x8013, 0, bytes.size(), bytes.data()};
}

void ExpectRefused(const zubbidi_eeprom_block_data_tag& block, std::size_t offset, std::size_t width) {
  try {
    EepromBlockBytes(block, offset, width);
    ADD_FAILURE() << "offset " << offset << " width " << width << " was read";
  } catch (const OperationFailure& failure) {
    EXPECT_STREQ(failure.what(), "EEPROM offset is outside the block");
  }
}

TEST(EepromBlockReader, ReadsInsideAndRefusesPastTheEnd) {
  std::vector<uint8_t> bytes{0x7F, 0x80, 0xFF, 0xFE, 0x00, 0x05};
  const auto block = Head(bytes);
  struct Case {
    std::size_t offset, width;
    bool inside;
  };
  const Case cases[] = {
      {0, 6, true},  {5, 1, true},  {4, 2, true},  {6, 0, true},  // the last bytes and the empty read at the
                                                                  // end
      {6, 1, false}, {5, 2, false}, {0, 7, false}, {7, 0, false}, {65535, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.width));
    if (c.inside) {
      auto span = EepromBlockBytes(block, c.offset, c.width);
      EXPECT_EQ(span.data(), bytes.data() + c.offset);
      EXPECT_EQ(span.size(), c.width);
    } else {
      ExpectRefused(block, c.offset, c.width);
    }
  }
}

TEST(EepromBlockReader, SignedValues) {
  std::vector<uint8_t> bytes{0x7F, 0x80, 0xFF, 0xFE, 0x00, 0x05};
  const auto block = Head(bytes);
  EXPECT_EQ(ReadEepromInt8(block, 0), 127);
  EXPECT_EQ(ReadEepromInt8(block, 1), -128);
  EXPECT_EQ(ReadEepromInt8(block, 2), -1);
  EXPECT_EQ(ReadEepromInt16BigEndian(block, 2), -2);
  EXPECT_EQ(ReadEepromInt16BigEndian(block, 4), 5);
  EXPECT_EQ(ReadEepromInt16BigEndian(block, 0), 0x7F80);
  ExpectRefused(block, 5, 2);
  EXPECT_THROW(ReadEepromInt16BigEndian(block, 5), OperationFailure);
  EXPECT_THROW(ReadEepromInt8(block, 6), OperationFailure);
}

TEST(EepromBlockReader, ZeroSizeAndNullBlocksHoldNothing) {
  std::vector<uint8_t> none;
  const auto empty = Head(none);
  EXPECT_EQ(EepromBlockBytes(empty, 0, 0).size(), 0u);
  ExpectRefused(empty, 0, 1);
  // A size that claims bytes behind a null data pointer is taken as empty.
  const zubbidi_eeprom_block_data_tag null{0x8016, 0, 100, nullptr};
  ExpectRefused(null, 0, 1);
}

TEST(EepromBlockReader, WidthsThatWrapAreRefused) {
  std::vector<uint8_t> bytes(16, 0xAB);
  const auto block = Head(bytes);
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  // offset + width wraps round to a small number that a plain sum would let through.
  ExpectRefused(block, 2, kMax);
  ExpectRefused(block, kMax, 2);
  ExpectRefused(block, kMax, 0);
}

TEST(EepromBlockReader, DataAddressIsLowerCaseHexWithoutLeadingZeros) {
  zubbidi_eeprom_block_data_tag block{0, 0, 0, reinterpret_cast<uint8_t*>(uintptr_t{0x0ABCDEF0})};
  EXPECT_EQ(EepromDataAddress(block), "0xabcdef0");
}

}  // namespace
}  // namespace zubbidi_bindings

// The firmware file's CRC-16: the check values, the byte-wise and table-driven forms against each
// other and against the fixture's bit-by-bit CRC, and chunked updates against one pass.
#include <gtest/gtest.h>

#include <random>
#include <string_view>
#include <vector>

#include "firmware/FirmwareFile.h"
#include "qwf/QwfFixture.h"

namespace {

// The same seed gives the same bytes on every platform, since the standard fixes the output of
// mt19937, so a failing length can be repeated.
std::vector<uint8_t> RandomBytes(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(count);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

TEST(Crc16, CheckValuesOfBothForms) {
  const std::string_view text = "123456789";
  const std::span<const uint8_t> digits(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // D64E is the published check value of CRC-16/GENIBUS for these nine digits. That CRC starts at
  // FFFF and inverts the result, so no input at all gives 0000.
  EXPECT_EQ(firmware::Crc16Bytewise(digits), 0xD64E);
  EXPECT_EQ(firmware::Crc16(digits), 0xD64E);
  EXPECT_EQ(firmware::Crc16Bytewise({}), 0x0000);
  EXPECT_EQ(firmware::Crc16({}), 0x0000);
}

TEST(Crc16, BytewiseAndTableAgreeOnEveryShortLengthAndOnAMegabyte) {
  for (size_t length = 0; length <= 64; ++length) {
    const auto bytes = RandomBytes(length, static_cast<uint32_t>(length) + 7);
    const uint16_t bytewise = firmware::Crc16Bytewise(bytes);
    EXPECT_EQ(firmware::Crc16(bytes), bytewise) << length;
    EXPECT_EQ(qwf::Crc16(bytes), bytewise) << length;
  }
  // Long enough to go far beyond the short lengths above; here the two firmware forms are compared
  // with each other alone.
  const auto megabyte = RandomBytes(1 << 20, 99);
  EXPECT_EQ(firmware::Crc16(megabyte), firmware::Crc16Bytewise(megabyte));
}

TEST(Crc16, ChunkedUpdatesGiveTheOnePassValue) {
  const auto bytes = RandomBytes(1000, 5);
  const std::span<const uint8_t> all(bytes);
  // Splits at 0 and 1000 make one of the two chunks empty, so an update with no bytes must return
  // the register unchanged.
  for (size_t split : {size_t{0}, size_t{1}, size_t{333}, size_t{999}, size_t{1000}}) {
    // The updates pass on the raw register. Crc16Final is applied once, after the last chunk;
    // applied between chunks it would alter the register and spoil the rest.
    uint16_t table = firmware::Crc16UpdateTable(firmware::kCrcInitial, all.first(split));
    table = firmware::Crc16UpdateTable(table, all.subspan(split));
    uint16_t bytewise = firmware::Crc16UpdateBytewise(firmware::kCrcInitial, all.first(split));
    bytewise = firmware::Crc16UpdateBytewise(bytewise, all.subspan(split));
    EXPECT_EQ(firmware::Crc16Final(table), firmware::Crc16(bytes)) << split;
    EXPECT_EQ(firmware::Crc16Final(bytewise), firmware::Crc16(bytes)) << split;
  }
}

// The fields are hexadecimal in lower case, not decimal. The top byte has no leading zero (01
// gives 1, 1A gives 1a), the next byte has two digits and the low 16 bits have four.
TEST(FormatVersion, TopByteNextByteAndBuild) {
  EXPECT_EQ(firmware::FormatVersion(0x01020003), u"1.02.0003");
  EXPECT_EQ(firmware::FormatVersion(0), u"0.00.0000");
  EXPECT_EQ(firmware::FormatVersion(0xFFFFFFFF), u"ff.ff.ffff");
  EXPECT_EQ(firmware::FormatVersion(0x1A0BC0DE), u"1a.0b.c0de");
}

}  // namespace

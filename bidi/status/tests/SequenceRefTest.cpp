/*
 * Covers the byte view that the decoders read records through, and the readers built on it. A view
 * may start anywhere up to and including the record's end, and its length is cut to what is there;
 * starting later throws. The number readers then take a short view as a missing field and give 0
 * or nullopt. Together these rules decide whether a truncated record yields zeros or an exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "status/SequenceRef.h"

namespace {

using ZubBidi::SequenceRef;
using Bytes = std::vector<uint8_t>;

// The view points into the vector, so the vector must outlive it and must not reallocate
// meanwhile.
SequenceRef View(const Bytes& b) { return SequenceRef(b.data(), b.size()); }

// Compares the message as well as the type, so an out_of_range from elsewhere, such as a vector's
// at(), does not pass. Other exception types escape to the test framework and fail the test.
void ExpectSubstrError(const std::function<void()>& f) {
  try {
    f();
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "SequenceRef::substr");
  }
}

TEST(SequenceRef, BeginEndSize) {
  const Bytes b{1, 2, 3};
  const SequenceRef v = View(b);
  EXPECT_EQ(v.begin(), b.data());
  EXPECT_EQ(v.end(), b.data() + 3);
  EXPECT_EQ(v.size(), 3u);
  EXPECT_TRUE(SequenceRef().empty());
  EXPECT_EQ(SequenceRef().begin(), SequenceRef().end());
}

struct SubstrCase {
  std::size_t pos;
  std::size_t count;
  std::size_t wantOffset;
  std::size_t wantSize;
};

TEST(SequenceRef, SubstrCases) {
  const Bytes b(10, 0xAA);
  const SequenceRef v = View(b);
  // A count past the end is cut: 5 bytes from position 8 of 10 give 2. Position 10 is valid and
  // gives an empty view. The last case asks for a huge count at position 9, where position plus
  // count could wrap around.
  const SubstrCase cases[] = {
      {0, SequenceRef::npos, 0, 10},
      {3, SequenceRef::npos, 3, 7},
      {10, SequenceRef::npos, 10, 0},
      {8, 5, 8, 2},
      {2, 4, 2, 4},
      {0, 0, 0, 0},
      {10, 3, 10, 0},
      {9, SequenceRef::npos - 1, 9, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pos " << c.pos << " count " << c.count);
    const SequenceRef s = v.substr(c.pos, c.count);
    // Comparing addresses shows that a sub-view refers to the same bytes and copies nothing.
    EXPECT_EQ(s.begin(), b.data() + c.wantOffset);
    EXPECT_EQ(s.size(), c.wantSize);
  }
}

TEST(SequenceRef, SubstrBeyondTheEndThrows) {
  const Bytes b(10, 0);
  ExpectSubstrError([&] { View(b).substr(11); });
  // The position is checked even when no bytes are asked for.
  ExpectSubstrError([&] { View(b).substr(11, 0); });
  ExpectSubstrError([] { SequenceRef().substr(1); });
  EXPECT_TRUE(SequenceRef().substr(0).empty());
}

struct NumberCase {
  Bytes bytes;
  uint8_t byte;
  uint16_t be16;
  // Tells a missing number from a real 0, which be16 cannot.
  std::optional<uint16_t> tryBe16;
  uint32_t be32;
  uint64_t be64;
};

TEST(SequenceRef, NumberReaders) {
  // Numbers are big-endian and read whole or not at all: three bytes give 0 for the 32-bit reader,
  // not 0x123456. Bytes after the number are ignored, as the 9-byte case shows.
  const NumberCase cases[] = {
      {{}, 0, 0, std::nullopt, 0, 0},
      {{0x12}, 0x12, 0, std::nullopt, 0, 0},
      {{0x12, 0x34}, 0x12, 4660, 4660, 0, 0},
      {{0x12, 0x34, 0x56}, 0x12, 0x1234, 0x1234, 0, 0},
      {{0x12, 0x34, 0x56, 0x78}, 0x12, 0x1234, 0x1234, 0x12345678, 0},
      {{1, 2, 3, 4, 5, 6, 7}, 1, 0x0102, 0x0102, 0x01020304, 0},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 1, 0x0102, 0x0102, 0x01020304, 0x0102030405060708},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00},
       0xFF,
       0xFFFF,
       0xFFFF,
       0xFFFFFFFF,
       0xFFFFFFFFFFFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes");
    const SequenceRef v = View(c.bytes);
    EXPECT_EQ(ZubBidi::ReadByteOrZero(v), c.byte);
    EXPECT_EQ(ZubBidi::ReadBe16OrZero(v), c.be16);
    EXPECT_EQ(ZubBidi::TryReadBe16(v), c.tryBe16);
    EXPECT_EQ(ZubBidi::ReadBe32OrZero(v), c.be32);
    EXPECT_EQ(ZubBidi::ReadBe64OrZero(v), c.be64);
  }
}

TEST(SequenceRef, TryReadByteAt) {
  const Bytes b{7, 8, 9};
  const SequenceRef v = View(b);
  EXPECT_EQ(ZubBidi::TryReadByteAt(v, 0), 7);
  EXPECT_EQ(ZubBidi::TryReadByteAt(v, 2), 9);
  EXPECT_EQ(ZubBidi::TryReadByteAt(v, 3), std::nullopt);
  EXPECT_EQ(ZubBidi::TryReadByteAt(SequenceRef(), 0), std::nullopt);
}

// At offset 6 of 8 bytes, two remain: enough for the 16-bit reader, while the 32-bit one gives 0.
// Offset 8 leaves an empty view, which also reads 0, and offset 9 throws before any reader runs.
TEST(SequenceRef, FieldReadPastTheRecordEndGivesZero) {
  const Bytes record{0, 0, 0, 0, 0, 0, 0x11, 0x22};
  const SequenceRef v = View(record);
  EXPECT_EQ(ZubBidi::ReadBe32OrZero(v.substr(6)), 0u);
  EXPECT_EQ(ZubBidi::ReadBe16OrZero(v.substr(6)), 0x1122);
  EXPECT_EQ(ZubBidi::ReadBe32OrZero(v.substr(8)), 0u);
  ExpectSubstrError([&] { ZubBidi::ReadBe32OrZero(v.substr(9)); });
}

struct VersionCase {
  Bytes bytes;
  ZubBidi::Version want;
};

TEST(SequenceRef, ReadVersion) {
  // Major and minor must be present, or the read throws. The build is optional: when its two bytes
  // are not both there, it is 0.
  const VersionCase cases[] = {
      {{0x01, 0x02}, {1, 2, 0}},
      {{0x01, 0x02, 0x00}, {1, 2, 0}},
      {{0x01, 0x02, 0x00, 0x0A}, {1, 2, 10}},
      {{0x12, 0xAB, 0xBE, 0xEF, 0x99}, {0x12, 0xAB, 0xBEEF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes");
    EXPECT_EQ(ZubBidi::ReadVersion(View(c.bytes)), c.want);
  }
  const Bytes one{0x01};
  ExpectSubstrError([&] { ZubBidi::ReadVersion(View(one)); });
  ExpectSubstrError([] { ZubBidi::ReadVersion(SequenceRef()); });
}

struct TextCase {
  Bytes bytes;
  std::string want;
};

TEST(SequenceRef, TextUpToNul) {
  const Bytes noNul(32, 'x');
  Bytes leadingNul(32, 'y');
  leadingNul[0] = 0;
  // The text stops at the first NUL or at the end of the view, whichever comes first. Spaces are
  // kept, and so is the invalid byte 0xFF, because this reader does not check the encoding.
  const TextCase cases[] = {
      {noNul, std::string(32, 'x')},
      {leadingNul, ""},
      {{0x41, 0x42, 0x00, 0x43, 0x44}, "AB"},
      {{}, ""},
      {{' ', 'A', ' ', 0xFF}, std::string(" A \xFF")},
      {{'A', 0, 0, 0}, "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes");
    EXPECT_EQ(ZubBidi::TextUpToNul(View(c.bytes)), c.want);
  }
}

TEST(SequenceRef, TextWindowCutAtTheRecordEnd) {
  // A 12-byte window at offset 4 of a 10-byte record holds the 6 bytes that are there.
  const Bytes record{0, 0, 0, 0, 'S', 'N', '1', '2', '3', '4'};
  EXPECT_EQ(ZubBidi::TextUpToNul(View(record).substr(4, 12)), "SN1234");
  EXPECT_EQ(ZubBidi::TextUpToNul(View(record).substr(4, 3)), "SN1");
  // A window that starts exactly at the record's end is empty text, not an error.
  EXPECT_EQ(ZubBidi::TextUpToNul(View(record).substr(10, 12)), "");
}

struct WordsCase {
  std::size_t byteCount;
  std::size_t wantWords;
};

TEST(SequenceRef, ReadErrorWords) {
  Bytes b;
  for (int i = 0; i < 44; ++i) b.push_back(static_cast<uint8_t>(i + 1));
  // An odd last byte is dropped, so 39 bytes give 19 words, and bytes past the fortieth are
  // ignored.
  const WordsCase cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {7, 3}, {39, 19}, {40, 20}, {44, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.byteCount << " bytes");
    const ZubBidi::ErrorWords w = ZubBidi::ReadErrorWords(SequenceRef(b.data(), c.byteCount));
    for (std::size_t i = 0; i < ZubBidi::ErrorWords::kCount; ++i) {
      // Byte k holds k + 1, so word i is made of 2i + 1 and 2i + 2: word 0 is 0x0102 and word 19
      // is 0x2728.
      const uint16_t want = i < c.wantWords ? static_cast<uint16_t>(((2 * i + 1) << 8) | (2 * i + 2)) : 0;
      EXPECT_EQ(w.words[i], want) << "word " << i;
    }
  }
}

struct AddressCase {
  Bytes bytes;
  ZubBidi::Ipv4Address want;
};

TEST(SequenceRef, ReadIpv4Address) {
  // Unlike the number readers, a short address keeps the bytes it has and fills the rest with 0.
  const AddressCase cases[] = {
      {{}, ZubBidi::MakeIpv4Address(0, 0, 0, 0)},
      {{192, 168}, ZubBidi::MakeIpv4Address(192, 168, 0, 0)},
      {{10, 1, 2}, ZubBidi::MakeIpv4Address(10, 1, 2, 0)},
      {{192, 168, 0, 10}, ZubBidi::MakeIpv4Address(192, 168, 0, 10)},
      {{255, 255, 255, 0, 7}, ZubBidi::MakeIpv4Address(255, 255, 255, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes");
    EXPECT_EQ(ZubBidi::ReadIpv4Address(View(c.bytes)), c.want);
  }
}

TEST(SequenceRef, SignedFieldsAreTwosComplement) {
  const Bytes b{0xFF, 0xFF, 0xFF, 0xFB};
  // The 16-bit read takes only the first two bytes, 0xFFFF, hence -1; all four, 0xFFFFFFFB, make
  // -5.
  EXPECT_EQ(static_cast<int16_t>(ZubBidi::ReadBe16OrZero(View(b))), -1);
  EXPECT_EQ(static_cast<int32_t>(ZubBidi::ReadBe32OrZero(View(b))), -5);
}

}  // namespace

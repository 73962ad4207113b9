// Reading a bitmap of any supported depth as 24- or 32-bit bottom-up rows.
#include "platform/Dib.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using platform::BitmapInfoHeader;
using platform::Dib;
using platform::RgbQuad;

// The fields not set here keep their defaults, which View accepts. A negative height marks a
// top-down bitmap.
BitmapInfoHeader Header(int width, int height, int bitCount) {
  BitmapInfoHeader header;
  header.biWidth = width;
  header.biHeight = height;
  header.biBitCount = static_cast<uint16_t>(bitCount);
  return header;
}

// A 3 x 2 picture, top row: red, green, blue; bottom row: white, black, grey (128).
const Bytes kExpected24 = {
    // bottom row first, padded to 12 bytes
    255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0,
    // top row
    0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
};

// The stored bytes include the padding of each row to a multiple of four; topDown becomes a
// negative height in the header.
struct Case {
  const char* name;
  int bitCount;
  bool topDown;
  Bytes pixels;  // as stored
};

// Indices 0 to 5 follow the picture from the top row to the bottom one, so the stored 8-bit bottom
// row is 3, 4, 5.
std::array<RgbQuad, 256> Palette() {
  std::array<RgbQuad, 256> colours{};
  colours[0] = {0, 0, 255, 9};      // red (the reserved byte is not a colour)
  colours[1] = {0, 255, 0, 9};      // green
  colours[2] = {255, 0, 0, 9};      // blue
  colours[3] = {255, 255, 255, 9};  // white
  colours[4] = {0, 0, 0, 9};        // black
  colours[5] = {128, 128, 128, 9};  // grey
  return colours;
}

TEST(Dib, ReadsEveryDepthAs24BitBottomUpRows) {
  // The fourth bytes of the 32-bit case, 1 to 6, must vanish from the result. In the 4-bit case
  // the high half comes first: 0x34 is white then black, and 0x50 is grey followed by an unused
  // half.
  const Case cases[] = {
      {"24 bottom-up", 24, false, kExpected24},
      {"24 top-down", 24, true, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,  //
                                 255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0}},
      {"32", 32, false, {255, 255, 255, 1, 0, 0, 0, 2, 128, 128, 128, 3,  //
                         0, 0, 255, 4, 0, 255, 0, 5, 255, 0, 0, 6}},
      {"8", 8, false, {3, 4, 5, 0, 0, 1, 2, 0}},
      {"4", 4, false, {0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0}},
      // 5-5-5: white 0x7FFF, black, grey 16 (0x4210, read as 132); red 0x7C00, green 0x03E0, blue 0x001F.
      {"16", 16, false, {0xFF, 0x7F, 0, 0, 0x10, 0x42, 0, 0, 0x00, 0x7C, 0xE0, 0x03, 0x1F, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto colours = Palette();
    auto dib = Dib::View(Header(3, c.topDown ? -2 : 2, c.bitCount), colours.data(), c.pixels.data());
    ASSERT_TRUE(dib);
    Bytes rows;
    ASSERT_TRUE(dib->ReadRows(24, rows));
    Bytes expected = kExpected24;
    // Five bits cannot hold 128 exactly: 16 widens to 16 * 8 + 16 / 4 = 132. Bytes 6 to 8 are the
    // grey pixel of the bottom row.
    if (c.bitCount == 16) expected[6] = expected[7] = expected[8] = 132;
    EXPECT_EQ(rows, expected);
  }
}

TEST(Dib, Reads32BitRowsKeepingAlphaOnlyWhereThereIsOne) {
  const Bytes stored{1, 2, 3, 200, 4, 5, 6, 100};
  auto dib = Dib::View(Header(2, 1, 32), nullptr, stored.data());
  ASSERT_TRUE(dib);
  Bytes rows;
  ASSERT_TRUE(dib->ReadRows(32, rows));
  EXPECT_EQ(rows, stored);
  const Bytes one{0x80, 0, 0, 0};  // 1 bit: pixel 0 colour 1, pixels 1-7 colour 0
  auto colours = Palette();
  auto mono = Dib::View(Header(2, 1, 1), colours.data(), one.data());
  ASSERT_TRUE(mono);
  ASSERT_TRUE(mono->ReadRows(32, rows));
  // Green, then red, from palette entries 1 and 0. The fourth byte is 0, not the 9 of the entry's
  // reserved byte.
  EXPECT_EQ(rows, (Bytes{0, 255, 0, 0, 0, 0, 255, 0}));
  EXPECT_FALSE(mono->ReadRows(16, rows));
}

TEST(Dib, RefusesWhatIsNoBitmap) {
  const Bytes pixels(64);
  const auto colours = Palette();
  // The same 64 bytes stand behind even the largest headers, so View has to decide from the header
  // without touching the pixels.
  auto refused = [&](BitmapInfoHeader h, const uint8_t* bits = nullptr) {
    return !Dib::View(h, colours.data(), bits != nullptr ? bits : pixels.data());
  };
  BitmapInfoHeader h = Header(2, 2, 24);
  EXPECT_FALSE(refused(h));
  EXPECT_TRUE(!Dib::View(h, colours.data(), nullptr));
  h.biSize = 12;
  EXPECT_TRUE(refused(h));
  h = Header(2, 2, 24), h.biPlanes = 0;
  EXPECT_TRUE(refused(h));
  h = Header(2, 2, 24), h.biCompression = 3;
  EXPECT_TRUE(refused(h));
  for (int bits : {0, 2, 12, 48}) EXPECT_TRUE(refused(Header(2, 2, bits))) << bits;
  EXPECT_TRUE(refused(Header(0, 2, 24)));
  EXPECT_TRUE(refused(Header(-2, 2, 24)));
  EXPECT_TRUE(refused(Header(2, 0, 24)));
  // 2^20 pixels of 4 bytes make a row of 2^22 bytes, and 2^10 rows make 2^32.
  EXPECT_TRUE(refused(Header(1 << 20, 1 << 10, 32)));      // 4 GiB of pixels
  EXPECT_TRUE(refused(Header(1 << 20, -(1 << 10), 32)));
  // INT32_MIN has no positive counterpart in 32 bits, so a plain negation to get the row count
  // would overflow.
  EXPECT_TRUE(refused(Header(1 << 20, INT32_MIN, 32)));
  // Half the rows of the refused case, 2^31 bytes, are still accepted.
  EXPECT_FALSE(refused(Header(1 << 20, 1 << 9, 32)));      // exactly the limit
}

TEST(Dib, CreatesAZeroedBottomUpBitmap) {
  auto dib = Dib::Create(5, 3, 24);
  ASSERT_TRUE(dib);
  // 5 pixels take 15 bytes, rounded up to the next multiple of four.
  EXPECT_EQ(Dib::Stride(5, 24), 16u);
  ASSERT_NE(dib->MutablePixels(), nullptr);
  dib->MutablePixels()[0] = 7;  // the bottom row's first byte
  // Row counts from the top, while the memory begins with the bottom row, here row 2 of 3.
  EXPECT_EQ(dib->Row(2)[0], 7);
  // View takes a negative height as top-down, but Create refuses it.
  EXPECT_FALSE(Dib::Create(5, -3, 24));
}

}  // namespace

// Bitmaps made white and a picture stretched into part of them band by band: each band holds
// exactly its rows of one whole stretch, and the pixels outside the placed rectangle stay white.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Dib.h"
#include "platform/Image.h"

namespace platform {
namespace {

// Fills the rows with a formula in which x counts bytes, not pixels. The x * y term keeps one row
// from being a shifted copy of another, so a band drawn from the wrong row or column shows up in
// the comparison.
Dib Pattern(int width, int height, int bitCount) {
  std::optional<Dib> dib = Dib::Create(width, height, bitCount);
  EXPECT_TRUE(dib.has_value());
  const int bytes = bitCount / 8;
  for (int y = 0; y < height; ++y) {
    auto* row = const_cast<uint8_t*>(dib->Row(y));
    for (int x = 0; x < width * bytes; ++x) row[x] = static_cast<uint8_t>((x * 37 + y * 91 + x * y) % 251);
  }
  return std::move(*dib);
}

// The stretch of the whole source into a picture of the rectangle's size alone.
std::vector<uint8_t> WholeStretch(const Dib& source, int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(DibStride24(width)) * static_cast<size_t>(height));
  const ptrdiff_t stride = static_cast<ptrdiff_t>(Dib::Stride(source.Width(), 24));
  // Row(0) is the top row, which bottom-up storage puts last in memory, so the view starts there
  // and steps backwards: a 13 pixel wide source has rows of 39 bytes padded to 40 and a stride of
  // -40.
  const ConstBgr24View from{source.Row(0), source.Width(), source.Height(), -stride};
  EXPECT_TRUE(StretchPixels(from, 0, 0, source.Width(), source.Height(), BottomUpView(pixels.data(), width, height),
                            StretchFilter::Halftone));
  return pixels;
}

TEST(DibStretch, BandsHoldTheirRowsOfOneWholeStretchAndWhiteAround) {
  // The target rectangle is in page coordinates; it may start at negative ones or reach past the
  // page.
  struct Case {
    const char* name;
    int sourceWidth, sourceHeight;
    int left, top, width, height;
  };
  const Case cases[] = {
      {"enlarged, inside", 13, 9, 7, 11, 52, 36},
      {"shrunk, over the left and top edges", 61, 47, -9, -5, 30, 23},
      {"over the right and bottom edges", 20, 20, 70, 90, 45, 45},
      {"odd factors", 17, 29, 3, 2, 41, 71},
  };
  constexpr int kPageWidth = 100;
  constexpr int kPageHeight = 120;
  // 120 is not a multiple of 25: the fifth band covers rows 100 to 124 and is compared beyond the
  // page's end as well.
  constexpr int kBand = 25;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Dib source = Pattern(c.sourceWidth, c.sourceHeight, 24);
    const std::vector<uint8_t> whole = WholeStretch(source, c.width, c.height);
    const ConstBgr24View wholeView = BottomUpView(whole.data(), c.width, c.height);
    for (int first = 0; first < kPageHeight; first += kBand) {
      std::optional<Dib> band = Dib::Create(kPageWidth, kBand, 24);
      ASSERT_TRUE(band.has_value());
      ASSERT_TRUE(band->FillWhite());
      // The rectangle keeps its full size in each band and only its top moves, because the scale
      // follows from the whole size. With top 11, the band starting at row 25 gets top -14 and so
      // begins with row 14 of the stretch.
      ASSERT_TRUE(band->StretchHalftone(source, c.left, c.top - first, c.width, c.height));
      for (int y = 0; y < kBand; ++y) {
        const int pageY = first + y;
        for (int x = 0; x < kPageWidth; ++x) {
          const uint8_t* got = band->Row(y) + 3 * x;
          const int sx = x - c.left;
          const int sy = pageY - c.top;
          const bool inside = sx >= 0 && sx < c.width && sy >= 0 && sy < c.height;
          const uint8_t white[3] = {255, 255, 255};
          // The view's top is the address of the top row and its stride may be negative, so sy
          // counts downwards from the top here too.
          const uint8_t* want = inside ? wholeView.top + wholeView.stride * sy + 3 * sx : white;
          ASSERT_EQ(std::memcmp(got, want, 3), 0) << "x " << x << " y " << pageY;
        }
      }
    }
  }
}

TEST(DibStretch, RefusesOtherDepthsAndEmptyRectangles) {
  const Dib source = Pattern(4, 4, 24);
  std::optional<Dib> band32 = Dib::Create(8, 8, 32);
  ASSERT_TRUE(band32.has_value());
  // White can be filled in at 32 bits, but the stretch needs 24 bits on both sides, as the next
  // checks show for target and source.
  EXPECT_TRUE(band32->FillWhite());
  EXPECT_FALSE(band32->StretchHalftone(source, 0, 0, 8, 8));
  std::optional<Dib> band = Dib::Create(8, 8, 24);
  ASSERT_TRUE(band.has_value());
  EXPECT_FALSE(band->StretchHalftone(Pattern(4, 4, 32), 0, 0, 8, 8));
  EXPECT_FALSE(band->StretchHalftone(source, 0, 0, 0, 8));
  EXPECT_FALSE(band->StretchHalftone(source, 0, 0, 8, -1));
  // A rectangle that misses the bitmap leaves it as it was.
  EXPECT_TRUE(band->StretchHalftone(source, 8, 0, 4, 4));
  // This band was not filled white, so the zeroes it was created with must still be there.
  EXPECT_TRUE(std::all_of(band->MutablePixels(), band->MutablePixels() + Dib::Stride(8, 24) * 8,
                          [](uint8_t b) { return b == 0; }));
  std::optional<Dib> palette = Dib::Create(8, 8, 8);
  ASSERT_TRUE(palette.has_value());
  EXPECT_FALSE(palette->FillWhite());
}

TEST(DibStretch, ConvertedCopiesKeepThePixelsAndOwnTheirRows) {
  Dib grey = Pattern(5, 3, 8);
  // The palette gives blue, green and red different values for nearly every index, so that swapped
  // channels show: index 100 becomes 100, 50, 155.
  for (int i = 0; i < 256; ++i) grey.Colours()[static_cast<size_t>(i)] = {uint8_t(i), uint8_t(i / 2), uint8_t(255 - i), 0};
  std::optional<Dib> colour = grey.Converted(24);
  ASSERT_TRUE(colour.has_value());
  EXPECT_EQ(colour->BitCount(), 24);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const uint8_t index = grey.Row(y)[x];
      const uint8_t* p = colour->Row(y) + 3 * x;
      EXPECT_EQ(p[0], index);
      EXPECT_EQ(p[1], index / 2);
      EXPECT_EQ(p[2], 255 - index);
    }
  }
  // A copy of an owned bitmap reads its own rows, not the original's.
  const Dib copy = *colour;
  colour.reset();
  // Blue equals the palette index, so the copy's first byte can be checked against the index in
  // the source even though the converted bitmap is gone.
  EXPECT_EQ(copy.Row(0)[0], grey.Row(0)[0]);
  EXPECT_FALSE(grey.Converted(16).has_value());
}

}  // namespace
}  // namespace platform

// The scaler behind bitmap stretching: the box filter of the halftone mode, the replication and
// per-channel AND of the black-on-white mode, bottom-up views and source rectangles at the edge.
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using platform::StretchFilter;

// A small top-down image of its own, one value per pixel repeated in the three channels unless
// set per channel.
struct Pixels {
  Pixels(int w, int h) : width(w), height(h), bytes(static_cast<size_t>(w * h * 3)) {}
  uint8_t* At(int x, int y) { return &bytes[static_cast<size_t>((y * width + x) * 3)]; }
  void SetGrey(int x, int y, uint8_t v) { At(x, y)[0] = At(x, y)[1] = At(x, y)[2] = v; }
  uint8_t Grey(int x, int y) { return At(x, y)[0]; }
  platform::Bgr24View View() { return {bytes.data(), width, height, width * 3}; }
  platform::ConstBgr24View ConstView() { return {bytes.data(), width, height, width * 3}; }
  int width, height;
  std::vector<uint8_t> bytes;
};

Pixels Checkerboard(int w, int h) {
  Pixels p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.SetGrey(x, y, (x + y) % 2 ? 255 : 0);
  }
  return p;
}

TEST(StretchPixels, HalftoneAveragesWhatFallsIntoEachPixel) {
  Pixels board = Checkerboard(8, 4);
  Pixels half(4, 4);
  ASSERT_TRUE(platform::StretchPixels(board.ConstView(), 0, 0, 8, 4, half.View(), StretchFilter::Halftone));
  for (uint8_t value : half.bytes) EXPECT_EQ(value, 128);  // (0 + 255) / 2 rounded

  // Per channel, rounded: 3 x 3 into 1 averages nine pixels.
  Pixels block(3, 3);
  for (int i = 0; i < 9; ++i) {
    uint8_t* p = block.At(i % 3, i / 3);
    p[0] = static_cast<uint8_t>(i);       // blue 0..8: mean 4
    p[1] = static_cast<uint8_t>(i == 0);  // green: 1/9 rounds to 0
    p[2] = static_cast<uint8_t>(i < 5 ? 1 : 0);  // red: 5/9 rounds to 1
  }
  Pixels one(1, 1);
  ASSERT_TRUE(platform::StretchPixels(block.ConstView(), 0, 0, 3, 3, one.View(), StretchFilter::Halftone));
  EXPECT_EQ(one.At(0, 0)[0], 4);
  EXPECT_EQ(one.At(0, 0)[1], 0);
  EXPECT_EQ(one.At(0, 0)[2], 1);
}

TEST(StretchPixels, BlackOnWhiteReplicatesAndAnds) {
  Pixels row(3, 1);
  row.SetGrey(0, 0, 10);
  row.SetGrey(1, 0, 200);
  row.SetGrey(2, 0, 255);
  Pixels doubled(6, 2);
  ASSERT_TRUE(platform::StretchPixels(row.ConstView(), 0, 0, 3, 1, doubled.View(), StretchFilter::BlackOnWhite));
  for (int y = 0; y < 2; ++y) {
    const std::array<uint8_t, 6> expected = {10, 10, 200, 200, 255, 255};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(doubled.Grey(x, y), expected[static_cast<size_t>(x)]) << x << "," << y;
  }

  // Shrinking keeps a one-pixel black line that an average would have washed out.
  Pixels lines(4, 1);
  const uint8_t red[3] = {0x0F, 0xF0, 0xFF};   // blue-green-red
  const uint8_t blue[3] = {0xFF, 0x3C, 0x0F};
  std::copy(red, red + 3, lines.At(0, 0));
  std::copy(blue, blue + 3, lines.At(1, 0));
  lines.SetGrey(2, 0, 255);
  lines.SetGrey(3, 0, 0);
  Pixels merged(2, 1);
  ASSERT_TRUE(platform::StretchPixels(lines.ConstView(), 0, 0, 4, 1, merged.View(), StretchFilter::BlackOnWhite));
  EXPECT_EQ(merged.At(0, 0)[0], 0x0F);
  EXPECT_EQ(merged.At(0, 0)[1], 0x30);
  EXPECT_EQ(merged.At(0, 0)[2], 0x0F);
  EXPECT_EQ(merged.Grey(1, 0), 0);
}

TEST(StretchPixels, UnevenRatiosTakeEverySourcePixelOnce) {
  // 5 columns into 2: floor(i * 2 / 5) gives 0,0,0,1,1.
  Pixels row(5, 1);
  const uint8_t values[5] = {0, 30, 60, 90, 120};
  for (int x = 0; x < 5; ++x) row.SetGrey(x, 0, values[x]);
  Pixels out(2, 1);
  ASSERT_TRUE(platform::StretchPixels(row.ConstView(), 0, 0, 5, 1, out.View(), StretchFilter::Halftone));
  EXPECT_EQ(out.Grey(0, 0), 30);   // (0 + 30 + 60) / 3
  EXPECT_EQ(out.Grey(1, 0), 105);  // (90 + 120) / 2

  // 2 columns into 3: pixels 0, 1 and, for the pixel nothing falls into, the one it lies on.
  Pixels two(2, 1);
  two.SetGrey(0, 0, 7);
  two.SetGrey(1, 0, 9);
  Pixels three(3, 1);
  ASSERT_TRUE(platform::StretchPixels(two.ConstView(), 0, 0, 2, 1, three.View(), StretchFilter::Halftone));
  EXPECT_EQ(three.Grey(0, 0), 7);
  EXPECT_EQ(three.Grey(1, 0), 9);
  EXPECT_EQ(three.Grey(2, 0), 9);
}

TEST(StretchPixels, BottomUpBitmapsAndSourceRectangles) {
  // A 3 x 2 bottom-up bitmap with padded rows: memory holds the bottom row first.
  const int stride = platform::DibStride24(3);
  ASSERT_EQ(stride, 12);
  std::vector<uint8_t> dib(static_cast<size_t>(stride * 2), 0xEE);
  for (int x = 0; x < 3; ++x) {
    for (int c = 0; c < 3; ++c) {
      dib[static_cast<size_t>(x * 3 + c)] = static_cast<uint8_t>(100 + x);             // bottom row
      dib[static_cast<size_t>(stride + x * 3 + c)] = static_cast<uint8_t>(10 + x);     // top row
    }
  }
  const platform::ConstBgr24View view = platform::BottomUpView(dib.data(), 3, 2);
  Pixels top(2, 1);
  // The top row's right two pixels.
  ASSERT_TRUE(platform::StretchPixels(view, 1, 0, 2, 1, top.View(), StretchFilter::BlackOnWhite));
  EXPECT_EQ(top.Grey(0, 0), 11);
  EXPECT_EQ(top.Grey(1, 0), 12);

  // Into a bottom-up destination: its top row is the last in memory.
  std::vector<uint8_t> out(static_cast<size_t>(platform::DibStride24(1) * 2), 0);
  ASSERT_TRUE(platform::StretchPixels(view, 0, 0, 1, 2, platform::BottomUpView(out.data(), 1, 2),
                                      StretchFilter::BlackOnWhite));
  EXPECT_EQ(out[0], 100);  // bottom
  EXPECT_EQ(out[4], 10);   // top

  // A rectangle reaching past the image reads the edge pixels, never outside the buffer.
  Pixels edge(4, 3);
  ASSERT_TRUE(platform::StretchPixels(view, 2, 1, 4, 3, edge.View(), StretchFilter::BlackOnWhite));
  EXPECT_EQ(edge.Grey(0, 0), 102);
  EXPECT_EQ(edge.Grey(3, 2), 102);
  Pixels before(2, 2);
  ASSERT_TRUE(platform::StretchPixels(view, -5, -5, 2, 2, before.View(), StretchFilter::Halftone));
  EXPECT_EQ(before.Grey(1, 1), 10);
}

TEST(StretchPixels, EmptyRectanglesWriteNothing) {
  Pixels source = Checkerboard(2, 2);
  Pixels out(2, 2);
  std::fill(out.bytes.begin(), out.bytes.end(), 77);
  EXPECT_FALSE(platform::StretchPixels(source.ConstView(), 0, 0, 0, 2, out.View(), StretchFilter::Halftone));
  EXPECT_FALSE(platform::StretchPixels(source.ConstView(), 0, 0, 2, -1, out.View(), StretchFilter::Halftone));
  EXPECT_FALSE(platform::StretchPixels(source.ConstView(), 0, 0, 2, 2, {}, StretchFilter::Halftone));
  for (uint8_t value : out.bytes) EXPECT_EQ(value, 77);
}

}  // namespace

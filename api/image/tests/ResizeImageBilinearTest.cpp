#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ImageHelpers.h"

namespace api {
namespace {

ImageBuffer Picture(int width, int height, int channels, std::vector<uint8_t>& pixels) {
  pixels.resize(static_cast<size_t>(width) * height * channels);
  ImageBuffer image;
  image.width = width;
  image.height = height;
  image.channels = channels;
  image.bitDepth = 8;
  image.pixels = pixels.data();
  return image;
}

std::vector<uint8_t> Resize(int sw, int sh, std::vector<uint8_t> source, int dw, int dh, int channels = 1) {
  ImageBuffer from = Picture(sw, sh, channels, source);
  std::vector<uint8_t> out;
  ImageBuffer to = Picture(dw, dh, channels, out);
  EXPECT_EQ(ResizeImageBilinear(from, to), 1);
  return out;
}

// Rows are listed in storage order (bottom row first); the values were worked out by hand.
TEST(ResizeImageBilinear, HandComputedCases) {
  const std::vector<uint8_t> square = {0, 100, 200, 50};
  struct Case {
    const char* name;
    int sw, sh;
    std::vector<uint8_t> source;
    int dw, dh;
    std::vector<uint8_t> expected;
  } cases[] = {
      // Inner pixel (1,1): mean of all four = 87.5, rounded up. The last column interpolates only
      // between rows of source column 1 (100, 50), the last row only along source row 1 (200, 50).
      {"2x2 to 3x3", 2, 2, square, 3, 3, {0, 50, 100, 100, 88, 75, 200, 125, 50}},
      {"one row", 2, 2, square, 3, 1, {200, 125, 50}},
      {"one column", 2, 2, square, 1, 3, {100, 75, 50}},
      {"one pixel", 2, 2, square, 1, 1, {50}},
      {"shrink a row", 4, 1, {10, 20, 40, 80}, 3, 1, {10, 30, 80}},
      {"single source row", 2, 1, {10, 90}, 3, 2, {10, 50, 90, 10, 50, 90}},
      {"single source pixel", 1, 1, {77}, 2, 2, {77, 77, 77, 77}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Resize(c.sw, c.sh, c.source, c.dw, c.dh), c.expected) << c.name;
  }
}

TEST(ResizeImageBilinear, ScalesEveryChannelOnItsOwn) {
  // Two channels a pixel: the second is the first's mirror image, so a channel mix-up shows.
  const std::vector<uint8_t> source = {0, 255, 100, 155, 200, 55, 50, 205};
  const std::vector<uint8_t> out = Resize(2, 2, source, 3, 3, 2);
  const std::vector<uint8_t> first = {0, 50, 100, 100, 88, 75, 200, 125, 50};
  ASSERT_EQ(out.size(), 18u);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(out[2 * i], first[i]) << i;
    EXPECT_NEAR(out[2 * i + 1], 255 - first[i], 1) << i;
  }
}

TEST(ResizeImageBilinear, RefusesUnusableBuffers) {
  std::vector<uint8_t> a, b;
  ImageBuffer from = Picture(2, 2, 3, a);
  ImageBuffer to = Picture(3, 3, 3, b);
  ImageBuffer noPixels = to;
  noPixels.pixels = nullptr;
  EXPECT_EQ(ResizeImageBilinear(from, noPixels), 0);
  ImageBuffer otherChannels = Picture(3, 3, 4, b);
  EXPECT_EQ(ResizeImageBilinear(from, otherChannels), 0);
  ImageBuffer empty = to;
  empty.width = 0;
  EXPECT_EQ(ResizeImageBilinear(from, empty), 0);
  EXPECT_EQ(ResizeImageBilinear(empty, to), 0);
}

}  // namespace
}  // namespace api

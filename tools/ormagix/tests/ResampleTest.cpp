// The two scalers on small pictures whose results are computed by hand, and the layouts the flag
// operations accept. Every byte of a pixel is
// scaled alike, so the pictures carry a value in blue and fixed values in the other bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PixelImage.h"

namespace {

using ormagix::PixelImage;

// A picture of 4-byte pixels whose blue and green bytes are `blue` (rows top-down); red is 7 and
// alpha 255.
PixelImage Picture(int width, int height, const std::vector<uint8_t>& blue) {
  PixelImage image;
  image.width = width;
  image.height = height;
  image.bytesPerPixel = 4;
  image.bitsPerChannel = 8;
  for (uint8_t value : blue) image.pixels.insert(image.pixels.end(), {value, value, 7, 255});
  return image;
}

PixelImage Empty(int width, int height) {
  PixelImage image = Picture(width, height, {});
  image.pixels.assign(size_t(width) * height * 4, 0);
  return image;
}

// The blue bytes of every pixel, after checking that green, red and alpha scaled alike.
std::vector<uint8_t> BlueOf(const PixelImage& image) {
  std::vector<uint8_t> blue;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    EXPECT_EQ(image.pixels[i + 1], image.pixels[i]) << "pixel " << i / 4;
    EXPECT_EQ(image.pixels[i + 2], 7);
    EXPECT_EQ(image.pixels[i + 3], 255);
    blue.push_back(image.pixels[i]);
  }
  return blue;
}

// 4 x 4, not linear, so that every weight of the bilinear mean shows.
const std::vector<uint8_t> kSource4x4 = {
    0,   10,  20,  30,   //
    40,  50,  60,  70,   //
    80,  90,  203, 110,  //
    120, 130, 140, 150,  //
};

TEST(Resample, NearestTakesTheCornerAlignedSourcePixels) {
  // Rows and columns 0, 3 * 1 / 2 = 1 and 3.
  PixelImage scaled = Empty(3, 3);
  ormagix::NearestResample(Picture(4, 4, kSource4x4), scaled);
  EXPECT_EQ(BlueOf(scaled), (std::vector<uint8_t>{0, 10, 30, 40, 50, 70, 120, 130, 150}));

  // A destination of one row or column takes the source's first.
  PixelImage row = Empty(3, 1);
  ormagix::NearestResample(Picture(4, 4, kSource4x4), row);
  EXPECT_EQ(BlueOf(row), (std::vector<uint8_t>{0, 10, 30}));
  PixelImage column = Empty(1, 2);
  ormagix::NearestResample(Picture(4, 4, kSource4x4), column);
  EXPECT_EQ(BlueOf(column), (std::vector<uint8_t>{0, 120}));
}

TEST(Resample, BilinearWeighsTheFourNeighbours) {
  // Positions 0, 1.5 and 3 on both axes. The middle: (50 + 60 + 90 + 203) / 4 = 100.75 -> 101;
  // the last column runs down the source's last column ((70 + 110) / 2), the last row along its
  // last row ((130 + 140) / 2), the bottom-right corner is the source's.
  PixelImage scaled = Empty(3, 3);
  ASSERT_TRUE(ormagix::BilinearResample(Picture(4, 4, kSource4x4), scaled));
  EXPECT_EQ(BlueOf(scaled), (std::vector<uint8_t>{0, 15, 30, 60, 101, 90, 120, 135, 150}));
}

TEST(Resample, BilinearPinnedNumbers) {
  // 2 x 2 -> 3 x 3: the centre is (0 + 100 + 200 + 50) / 4 = 87.5, rounded half up.
  PixelImage square = Empty(3, 3);
  ASSERT_TRUE(ormagix::BilinearResample(Picture(2, 2, {0, 100, 200, 50}), square));
  EXPECT_EQ(BlueOf(square), (std::vector<uint8_t>{0, 50, 100, 100, 88, 75, 200, 125, 50}));

  // 3 x 1 -> 5 x 1: the one row is the last row, interpolated along it: 15.5 and 30.5 round up.
  PixelImage line = Empty(5, 1);
  ASSERT_TRUE(ormagix::BilinearResample(Picture(3, 1, {10, 21, 40}), line));
  EXPECT_EQ(BlueOf(line), (std::vector<uint8_t>{10, 16, 21, 31, 40}));
}

TEST(Resample, BilinearRefusesBuffersThatDoNotSuit) {
  PixelImage noPixels = Picture(3, 3, {});
  EXPECT_FALSE(ormagix::BilinearResample(Picture(2, 2, {0, 1, 2, 3}), noPixels));
  PixelImage sixteenBits = Empty(3, 3);
  sixteenBits.bitsPerChannel = 16;
  EXPECT_FALSE(ormagix::BilinearResample(Picture(2, 2, {0, 1, 2, 3}), sixteenBits));
}

TEST(FlagOperations, RefuseLayoutsThatDoNotSuit) {
  struct Case {
    int bytesPerPixel;
    int bits;
    uint32_t flags;
    int32_t result;
  };
  const Case cases[] = {
      {3, 8, ormagix::kReplaceWhite, ormagix::kConverted},
      {3, 8, ormagix::kWhiteTransparent, ormagix::kLayoutUnsuited},
      {3, 8, ormagix::kKeepNearWhite, ormagix::kLayoutUnsuited},
      {4, 16, ormagix::kReplaceWhite, ormagix::kLayoutUnsuited},
      {2, 8, ormagix::kReplaceWhite, ormagix::kLayoutUnsuited},
      {2, 8, ormagix::kNearest, ormagix::kConverted},
  };
  for (const Case& c : cases) {
    PixelImage image;
    image.width = image.height = 2;
    image.bytesPerPixel = c.bytesPerPixel;
    image.bitsPerChannel = c.bits;
    image.pixels.assign(size_t(4) * c.bytesPerPixel, 255);
    EXPECT_EQ(ormagix::ApplyFlagOperations(image, c.flags), c.result)
        << c.bytesPerPixel << " bytes, " << c.bits << " bits, flags " << c.flags;
  }
  // Three bytes a pixel: white becomes 254 throughout.
  PixelImage rgb;
  rgb.width = 2;
  rgb.height = 1;
  rgb.bytesPerPixel = 3;
  rgb.bitsPerChannel = 8;
  rgb.pixels = {255, 255, 255, 255, 254, 255};
  ASSERT_EQ(ormagix::ApplyFlagOperations(rgb, ormagix::kReplaceWhite), ormagix::kConverted);
  EXPECT_EQ(rgb.pixels, (std::vector<uint8_t>{254, 254, 254, 255, 254, 255}));
}

}  // namespace

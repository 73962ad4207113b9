// JPEG pictures with their own components: grey stays one channel, colour is red-green-blue,
// CMYK and YCCK become colour, the JFIF density is kept as stored, and damaged or oversized files
// are refused; the writer round-trips through the reader and never leaves a half-written target.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "HostilePaths.h"
#include "ImageFixtures.h"
#include "platform/Jpeg.h"

namespace {

namespace fx = image_fixtures;

// The red-green-blue bytes of one pixel of a fixture picture.
std::vector<uint8_t> RgbOf(const fx::Picture& picture, size_t pixel) {
  const uint8_t* bgra = &picture.bgra[pixel * 4];
  return {bgra[2], bgra[1], bgra[0]};
}

TEST(JpegComponents, KindsOfPicture) {
  const fx::Picture blocks = fx::Blocks(48, 32);
  struct KindCase {
    const char* name;
    fx::JpegColours colours;
    int components;
  };
  for (const KindCase& c :
       {KindCase{"grey", fx::JpegColours::Grey, 1}, KindCase{"colour", fx::JpegColours::Rgb, 3},
        KindCase{"CMYK", fx::JpegColours::Cmyk, 3}, KindCase{"YCCK", fx::JpegColours::Ycck, 3}}) {
    const auto picture = platform::DecodeJpegComponents(fx::Jpeg(blocks, {.colours = c.colours}), 1u << 20);
    ASSERT_TRUE(picture) << c.name;
    EXPECT_EQ(picture->components, c.components) << c.name;
    EXPECT_EQ(picture->width, 48) << c.name;
    EXPECT_EQ(picture->height, 32) << c.name;
    ASSERT_EQ(picture->pixels.size(), size_t{48} * 32 * c.components) << c.name;
    if (c.components == 3) {
      // The top-left pixel in red-green-blue order, within the codec's error.
      const std::vector<uint8_t> expected = RgbOf(blocks, 0);
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(picture->pixels[channel], expected[channel], 8) << c.name << " channel " << channel;
      }
    }
  }
}

TEST(JpegComponents, DensityAsStoredAndRefusals) {
  const fx::Picture blocks = fx::Blocks(16, 16);
  const auto perCentimetre = platform::DecodeJpegComponents(
      fx::Jpeg(blocks, {.densityUnit = 2, .xDensity = 118, .yDensity = 59}), 1u << 20);
  ASSERT_TRUE(perCentimetre);
  EXPECT_EQ(perCentimetre->densityUnit, 2);
  EXPECT_EQ(perCentimetre->xDensity, 118);
  EXPECT_EQ(perCentimetre->yDensity, 59);

  fx::Bytes cut = fx::Jpeg(fx::Photograph(64, 64));
  cut.resize(cut.size() / 2);
  EXPECT_FALSE(platform::DecodeJpegComponents(cut, 1u << 20));
  EXPECT_FALSE(platform::DecodeJpegComponents(fx::Jpeg(blocks), 255));
  EXPECT_FALSE(platform::DecodeJpegComponents(fx::Bytes{0xFF, 0xD8, 0xFF}, 1u << 20));
}

TEST(JpegWriter, RoundTripsAndRefusesWhatItCannotWrite) {
  const test_support::ScratchFolder folder;
  const std::filesystem::path target = folder.Path() / "out.jpg";
  // Two rows stored bottom-up: the writer gets the top row through a negative stride.
  std::vector<uint8_t> rows(16 * 8 * 3);
  for (size_t i = 0; i < rows.size(); i += 3) {
    const bool top = i >= rows.size() / 2;
    rows[i] = top ? 220 : 20;
    rows[i + 1] = 40;
    rows[i + 2] = top ? 30 : 210;
  }
  platform::JpegOutput output;
  output.width = 16;
  output.height = 8;
  output.channels = 3;
  output.top = rows.data() + 16 * 3 * 7;
  output.stride = -16 * 3;
  output.xDotsPerInch = 300;
  output.yDotsPerInch = 150;
  ASSERT_TRUE(platform::WriteJpeg(target, output));
  const auto read = platform::DecodeJpegComponents(fx::ReadFile(target), 1u << 20);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->densityUnit, 1);
  EXPECT_EQ(read->xDensity, 300);
  EXPECT_EQ(read->yDensity, 150);
  EXPECT_NEAR(read->pixels[0], 220, 12);  // red on the top row
  EXPECT_NEAR(read->pixels[2], 30, 12);

  const fx::Bytes before = fx::ReadFile(target);
  platform::JpegOutput alpha = output;
  alpha.channels = 4;
  EXPECT_FALSE(platform::WriteJpeg(target, alpha));
  platform::JpegOutput empty = output;
  empty.top = nullptr;
  EXPECT_FALSE(platform::WriteJpeg(target, empty));
  EXPECT_EQ(fx::ReadFile(target), before);
  EXPECT_FALSE(platform::WriteJpeg(folder.Path() / "missing" / "out.jpg", output));
  std::filesystem::create_directory(folder.Path() / "folder.jpg");
  EXPECT_FALSE(platform::WriteJpeg(folder.Path() / "folder.jpg", output));
}

}  // namespace

/*
 * Checks the PNG writer by writing small pictures and reading them back with libpng itself, so
 * that the result does not depend on the project's own reader. Each test fills a buffer with known
 * samples, wraps it in an ImageBuffer, writes it into a folder of its own and compares the file's
 * header, density and rows with the buffer. The buffer runs bottom row first and the file top row
 * first, so the comparison flips rows. Refused input must return false, and where a file could
 * have been made, none may exist.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ImageHelpers.h"
#include "platform/TextConversion.h"

namespace api {
namespace {

struct ReadBack {
  bool ok = false;
  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colourType = 0;
  png_uint_32 xPerMetre = 0, yPerMetre = 0;
  // Starts at -1, which is no PNG unit, so a file without a pHYs chunk can be told from one whose
  // unit is unknown (0): png_get_pHYs leaves its outputs alone when the chunk is absent.
  int unit = -1;
  std::vector<std::vector<uint8_t>> rows;  // top to bottom, as stored in the file
};

// Reads a PNG file back with libpng, without transformations.
ReadBack ReadPng(const std::string& path) {
  ReadBack result;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return result;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // A libpng error while reading returns here; the caller then sees ok as false and must not use
  // the rows.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    result.ok = false;
    return result;
  }
  png_init_io(png, file);
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  result.width = png_get_image_width(png, info);
  result.height = png_get_image_height(png, info);
  result.bitDepth = png_get_bit_depth(png, info);
  result.colourType = png_get_color_type(png, info);
  png_get_pHYs(png, info, &result.xPerMetre, &result.yPerMetre, &result.unit);
  png_bytepp rows = png_get_rows(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  // The row memory belongs to the info structure, so the bytes are copied out before
  // png_destroy_read_struct frees it.
  for (png_uint_32 y = 0; y < result.height; ++y) result.rows.emplace_back(rows[y], rows[y] + rowBytes);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  result.ok = true;
  return result;
}

class WritePngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test name and process id together keep tests apart even when they run in parallel processes.
    dir_ = std::filesystem::temp_directory_path() /
           ("api_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string PathOf(const char* name) const { return (dir_ / name).string(); }
  static std::u16string Wide(const std::string& path) { return platform::Utf8ToUtf16Lossy(path); }
  std::filesystem::path dir_;
};

// A 2 x 2 picture (bottom row first) whose every sample differs: pixel p, channel c holds 10p + c.
std::vector<uint8_t> Samples(int channels) {
  std::vector<uint8_t> pixels;
  // Values start at 1, so no sample is 0. With three channels pixel 0 holds 1, 2, 3 and pixel 2
  // holds 21, 22, 23; the largest value, with four channels, is 34.
  for (int p = 0; p < 4; ++p)
    for (int c = 0; c < channels; ++c) pixels.push_back(static_cast<uint8_t>(10 * p + c + 1));
  return pixels;
}

TEST_F(WritePngFileTest, ColourTypeRowOrderAndChannelOrderForOneToFourChannels) {
  const int colourTypes[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                             PNG_COLOR_TYPE_RGB_ALPHA};
  for (int channels = 1; channels <= 4; ++channels) {
    std::vector<uint8_t> pixels = Samples(channels);
    ImageBuffer image{0, 0, 0, 2, 2, channels, 8, pixels.data()};
    const std::string path = PathOf(("c" + std::to_string(channels) + ".png").c_str());
    ASSERT_TRUE(WritePngFile(Wide(path), image)) << channels;
    const ReadBack back = ReadPng(path);
    ASSERT_TRUE(back.ok) << channels;
    EXPECT_EQ(back.width, 2u);
    EXPECT_EQ(back.height, 2u);
    EXPECT_EQ(back.bitDepth, 8);
    EXPECT_EQ(back.colourType, colourTypes[channels - 1]) << channels;
    // The file's top row is the buffer's last row; blue and red trade places in colour pictures.
    for (int fileRow = 0; fileRow < 2; ++fileRow) {
      const int bufferRow = 1 - fileRow;
      for (int x = 0; x < 2; ++x) {
        const int p = bufferRow * 2 + x;
        for (int c = 0; c < channels; ++c) {
          // Colours are swapped by 2 - c, while grey and alpha keep their place. With three
          // channels the file's first byte comes from buffer pixel 2, channel 2: 20 + 2 + 1 = 23.
          const int sourceChannel = channels >= 3 && c < 3 ? 2 - c : c;
          EXPECT_EQ(back.rows[fileRow][x * channels + c], 10 * p + sourceChannel + 1)
              << "channels " << channels << " row " << fileRow << " x " << x << " c " << c;
        }
      }
    }
  }
}

TEST_F(WritePngFileTest, DensityInPixelsPerMetre) {
  std::vector<uint8_t> pixels = Samples(4);
  // The first two values are the horizontal and vertical density in dots per inch, the third
  // switches them on. Divided by 0.0254 metres per inch, 150 gives 5905.5, rounded to 5906, and
  // 300 gives 11811.
  ImageBuffer image{150, 300, 1, 2, 2, 4, 8, pixels.data()};
  const std::string path = PathOf("dense.png");
  ASSERT_TRUE(WritePngFile(Wide(path), image));
  ReadBack back = ReadPng(path);
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(back.xPerMetre, 5906u);
  EXPECT_EQ(back.yPerMetre, 11811u);
  EXPECT_EQ(back.unit, PNG_RESOLUTION_METER);

  // With the flag off the densities of 150 and 300 must be ignored. The same path is used again,
  // so this also checks that an existing file is replaced.
  image.densityFlag = 0;
  ASSERT_TRUE(WritePngFile(Wide(path), image));
  back = ReadPng(path);
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(back.xPerMetre, 0u);
  EXPECT_EQ(back.yPerMetre, 0u);
  // Since the unit starts at -1, reading 0 here proves that the chunk is written even without a
  // density.
  EXPECT_EQ(back.unit, PNG_RESOLUTION_UNKNOWN);
}

TEST_F(WritePngFileTest, FailuresLeaveNoFile) {
  std::vector<uint8_t> pixels = Samples(3);
  ImageBuffer image{0, 0, 0, 2, 2, 3, 8, pixels.data()};
  // The parent folder does not exist, and the writer is expected to fail rather than create it.
  EXPECT_FALSE(WritePngFile(Wide(PathOf("missing/dir/x.png")), image));
  ImageBuffer noPixels = image;
  noPixels.pixels = nullptr;
  EXPECT_FALSE(WritePngFile(Wide(PathOf("none.png")), noPixels));
  EXPECT_FALSE(std::filesystem::exists(PathOf("none.png")));
  ImageBuffer badChannels = image;
  // Each bad buffer is a copy of a good one with a single field changed, so that field alone
  // explains the refusal.
  badChannels.channels = 5;
  EXPECT_FALSE(WritePngFile(Wide(PathOf("five.png")), badChannels));
  EXPECT_FALSE(std::filesystem::exists(PathOf("five.png")));
  EXPECT_FALSE(WritePngFile(u"", image));
}

TEST_F(WritePngFileTest, NonAsciiName) {
  std::vector<uint8_t> pixels = Samples(1);
  ImageBuffer image{0, 0, 0, 2, 2, 1, 8, pixels.data()};
  // One letter takes two bytes in UTF-8 and the other three, so the name survives only if the
  // whole path is converted properly. Reading it back under the UTF-8 name confirms which file was
  // made.
  const std::u16string name = Wide(dir_.string()) + u"/bild-\u00e4\u6f22.png";
  ASSERT_TRUE(WritePngFile(name, image));
  EXPECT_TRUE(ReadPng(platform::Utf16ToUtf8Lossy(name)).ok);
}

}  // namespace
}  // namespace api

// YqConvertImage on pictures made in memory: fitting, resolutions, the physical size, the flag
// operations, orientation and the failures, each checked on the PNG it writes (or its absence).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "ImageFixtures.h"
#include "Ormagix.h"
#include "TestFolder.h"
#include "platform/InputFile.h"
#include "platform/PngReader.h"
#include "platform/PngWriter.h"

namespace {

namespace fx = image_fixtures;
using ormagix_test::TestFolder;
using ormagix_test::Wide;

// A picture of one colour (blue, green, red, alpha).
fx::Picture Flat(int width, int height, uint8_t b, uint8_t g, uint8_t r, uint8_t a = 255) {
  fx::Picture picture{width, height, fx::Bytes(size_t(width) * height * 4)};
  for (size_t i = 0; i < picture.bgra.size(); i += 4) {
    picture.bgra[i] = b;
    picture.bgra[i + 1] = g;
    picture.bgra[i + 2] = r;
    picture.bgra[i + 3] = a;
  }
  return picture;
}

std::optional<uint32_t> PixelsPerMetreOfDpi(int dpi) {
  if (dpi == 0) return std::nullopt;
  return platform::PixelsPerMetre(dpi);
}

class ConvertImage : public ::testing::Test {
 protected:
  // Converts `input` into out.png of the folder; the out pair starts at (-7, -7).
  int Convert(const std::filesystem::path& input, YqImageSize maximum, uint32_t flags = 0) {
    pair_[0] = pair_[1] = -7;
    return YqConvertImage(Wide(input).c_str(), Wide(Output()).c_str(), pair_, maximum, flags);
  }
  std::filesystem::path Output() const { return folder_ / "out.png"; }
  std::filesystem::path WritePng(const fx::Picture& picture, std::optional<uint32_t> pixelsPerMetre) {
    const auto path = folder_ / "in.png";
    fx::WriteFile(path, fx::Png(picture, {.pixelsPerMetre = pixelsPerMetre}));
    return path;
  }

  TestFolder folder_;
  int32_t pair_[2] = {-7, -7};
};

struct FitCase {
  const char* name;
  int width;
  int height;
  int dpi;  // 0: the file gives no resolution
  YqImageSize maximum;
  uint32_t flags;
  int result;
  int32_t pair[2];
  // The written picture (when result is 0).
  int outWidth;
  int outHeight;
  int outDpi;
};

TEST_F(ConvertImage, FitsScalesAndMeasuresAsTheTableSays) {
  const FitCase cases[] = {
      {"fits: written unscaled", 20, 20, 300, {100, 100}, 0, 0, {66, 66}, 20, 20, 300},
      {"too wide: scaled to a quarter", 4000, 2000, 300, {1000, 1000}, 0, 0, {13333, 6666}, 1000, 500, 75},
      {"too wide, nearest", 4000, 2000, 300, {1000, 1000}, YQ_NEAREST, 0, {13333, 6666}, 1000, 500, 75},
      {"too high: height limits", 150, 600, 200, {300, 300}, 0, 0, {750, 3000}, 75, 300, 100},
      {"narrower than 15", 14, 100, 96, {1000, 1000}, 0, YQ_E_TOO_SMALL, {145, 1041}, 0, 0, 0},
      {"lower than 15", 100, 14, 96, {1000, 1000}, 0, YQ_E_TOO_SMALL, {1041, 145}, 0, 0, 0},
      {"scaled height would be 4", 3000, 40, 96, {300, 300}, 0, YQ_E_SCALED_TOO_SMALL, {31250, 416}, 0, 0, 0},
      {"scaled resolution would be 0", 400, 400, 2, {100, 100}, 0, YQ_E_SCALED_TOO_SMALL, {200000, 200000}, 0, 0, 0},
      {"maximum of 0", 20, 20, 96, {0, 0}, 0, YQ_E_SCALED_TOO_SMALL, {208, 208}, 0, 0, 0},
      {"negative maximum", 20, 20, 96, {-100, 100}, 0, YQ_E_SCALED_TOO_SMALL, {208, 208}, 0, 0, 0},
      // maximum width x height is past 32 bits: the comparison must not wrap.
      {"huge maximum width", 300, 150, 300, {INT32_MAX, 100}, 0, 0, {1000, 500}, 200, 100, 200},
      {"no resolution reads as 96", 20, 20, 0, {100, 100}, 0, 0, {208, 208}, 20, 20, 96},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Output());
    const auto input = WritePng(Flat(c.width, c.height, 10, 20, 30), PixelsPerMetreOfDpi(c.dpi));
    EXPECT_EQ(Convert(input, c.maximum, c.flags), c.result);
    EXPECT_EQ(pair_[0], c.pair[0]);
    EXPECT_EQ(pair_[1], c.pair[1]);
    if (c.result != 0) {
      EXPECT_FALSE(std::filesystem::exists(Output()));
      continue;
    }
    const auto png = platform::ReadPngFile(Output());
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, c.outWidth);
    EXPECT_EQ(png->height, c.outHeight);
    EXPECT_EQ(png->xPixelsPerUnit, platform::PixelsPerMetre(c.outDpi));
    EXPECT_EQ(png->yPixelsPerUnit, platform::PixelsPerMetre(c.outDpi));
  }
}

TEST_F(ConvertImage, AResolutionThatRoundsToZeroReadsAs96) {
  // 10 pixels per metre is a quarter of a pixel per inch.
  const auto input = WritePng(Flat(20, 20, 0, 0, 0), 10);
  EXPECT_EQ(Convert(input, {100, 100}), 0);
  EXPECT_EQ(pair_[0], 208);
  const auto png = platform::ReadPngFile(Output());
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->xPixelsPerUnit, platform::PixelsPerMetre(96));
}

// The pixel (blue, green, red, alpha) at x, y of the written PNG.
std::vector<uint8_t> PixelOf(const platform::DecodedPng& png, int x, int y) {
  const size_t at = (size_t(y) * png.width + x) * 4;
  return {png.bgra[at], png.bgra[at + 1], png.bgra[at + 2], png.bgra[at + 3]};
}

struct FlagCase {
  const char* name;
  uint8_t red, green, blue;
  uint32_t flags;
  std::vector<uint8_t> written;  // blue, green, red, alpha
};

TEST_F(ConvertImage, FlagOperationsOnSinglePixels) {
  const FlagCase cases[] = {
      {"white, 2 and 1", 255, 255, 255, YQ_WHITE_TRANSPARENT | YQ_REPLACE_WHITE, {254, 254, 254, 0}},
      {"white, 1 alone", 255, 255, 255, YQ_REPLACE_WHITE, {254, 254, 254, 255}},
      {"white, 2 alone", 255, 255, 255, YQ_WHITE_TRANSPARENT, {255, 255, 255, 0}},
      {"near white, 2 and 1", 255, 255, 254, YQ_WHITE_TRANSPARENT | YQ_REPLACE_WHITE, {254, 255, 255, 255}},
      {"4 keeps red and green", 254, 254, 0, YQ_KEEP_NEAR_WHITE, {0, 254, 254, 255}},
      {"4 keeps red and blue", 254, 0, 254, YQ_KEEP_NEAR_WHITE, {254, 0, 254, 255}},
      {"4 clears red below 254", 253, 255, 255, YQ_KEEP_NEAR_WHITE, {255, 255, 253, 0}},
      {"4 clears red alone", 255, 0, 0, YQ_KEEP_NEAR_WHITE, {0, 0, 255, 0}},
      {"4, 2 and 1 on white", 255, 255, 255, 7, {254, 254, 254, 0}},
      {"no flags", 255, 255, 255, 0, {255, 255, 255, 255}},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The pixel under test at the top left of a black picture, which flag 4 clears throughout.
    fx::Picture picture = Flat(16, 16, 0, 0, 0);
    picture.bgra[0] = c.blue;
    picture.bgra[1] = c.green;
    picture.bgra[2] = c.red;
    ASSERT_EQ(Convert(WritePng(picture, std::nullopt), {100, 100}, c.flags), 0);
    const auto png = platform::ReadPngFile(Output());
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(PixelOf(*png, 0, 0), c.written);
    const uint8_t blackAlpha = (c.flags & YQ_KEEP_NEAR_WHITE) != 0 ? 0 : 255;
    EXPECT_EQ(PixelOf(*png, 15, 15), (std::vector<uint8_t>{0, 0, 0, blackAlpha}));
  }
}

TEST_F(ConvertImage, FlagsApplyToTheScaledPicture) {
  // A white picture scaled down: the scaled pixels are still pure white and get the flags.
  ASSERT_EQ(Convert(WritePng(Flat(60, 60, 255, 255, 255), std::nullopt), {30, 30},
                    YQ_WHITE_TRANSPARENT | YQ_REPLACE_WHITE),
            0);
  const auto png = platform::ReadPngFile(Output());
  ASSERT_TRUE(png.has_value());
  ASSERT_EQ(png->width, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) ASSERT_EQ(PixelOf(*png, x, y), (std::vector<uint8_t>{254, 254, 254, 0}));
  }
}

TEST_F(ConvertImage, TurnsAJpegOfOrientationSixUpright) {
  // Blocks of 30 x 20: red, green, blue on top; white, black, grey below. A quarter turn
  // clockwise puts white at the top left and red at the top right.
  const auto input = folder_ / "in.jpg";
  fx::WriteFile(input, fx::Jpeg(fx::Blocks(30, 20), {.densityUnit = 1, .xDensity = 100, .yDensity = 50,
                                                    .exif = fx::Exif({.orientation = 6})}));
  ASSERT_EQ(Convert(input, {1000, 1000}), 0);
  // The physical size is measured upright, the resolutions turned with the picture.
  EXPECT_EQ(pair_[0], 20 * 1000 / 50);
  EXPECT_EQ(pair_[1], 30 * 1000 / 100);
  const auto png = platform::ReadPngFile(Output());
  ASSERT_TRUE(png.has_value());
  ASSERT_EQ(png->width, 20);
  ASSERT_EQ(png->height, 30);
  auto near = [](std::vector<uint8_t> pixel, std::vector<uint8_t> expected) {
    for (size_t i = 0; i < 4; ++i) {
      if (std::abs(int(pixel[i]) - int(expected[i])) > 8) return false;
    }
    return true;
  };
  EXPECT_TRUE(near(PixelOf(*png, 2, 2), {255, 255, 255, 255}));  // white
  EXPECT_TRUE(near(PixelOf(*png, 17, 2), {0, 0, 255, 255}));     // red
  EXPECT_TRUE(near(PixelOf(*png, 2, 27), {128, 128, 128, 255}));  // grey
  EXPECT_TRUE(near(PixelOf(*png, 17, 27), {255, 0, 0, 255}));     // blue
}

TEST_F(ConvertImage, FailuresLeaveNoFile) {
  const auto text = folder_ / "note.txt";
  fx::WriteFile(text, fx::Bytes{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
  EXPECT_EQ(Convert(text, {100, 100}), YQ_E_NOT_LOADED);
  EXPECT_EQ(pair_[0], -7);  // nothing loaded, nothing measured
  EXPECT_EQ(Convert(folder_ / "missing.png", {100, 100}), YQ_E_NOT_LOADED);
  EXPECT_FALSE(std::filesystem::exists(Output()));

  // An output inside a folder that does not exist, and one "inside" a file.
  const auto input = WritePng(Flat(20, 20, 1, 2, 3), PixelsPerMetreOfDpi(300));
  for (const auto& output : {folder_ / "no-such-folder" / "out.png", text / "out.png"}) {
    SCOPED_TRACE(output.string());
    pair_[0] = pair_[1] = -7;
    EXPECT_EQ(YqConvertImage(Wide(input).c_str(), Wide(output).c_str(), pair_, {100, 100}, 0), YQ_E_NOT_SAVED);
    EXPECT_EQ(pair_[0], 66);
    EXPECT_FALSE(std::filesystem::exists(output));
  }
  // Only the input, the text file and the PNG it was made from are in the folder.
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.Path())) ++files;
  EXPECT_EQ(files, 2u);

  // Missing arguments.
  EXPECT_EQ(YqConvertImage(nullptr, Wide(Output()).c_str(), pair_, {100, 100}, 0), YQ_E_NOT_LOADED);
  EXPECT_EQ(YqConvertImage(Wide(input).c_str(), nullptr, pair_, {100, 100}, 0), YQ_E_NOT_SAVED);
  EXPECT_EQ(YqConvertImage(Wide(input).c_str(), Wide(Output()).c_str(), nullptr, {100, 100}, 0), 0);
}

// A device, FIFO, socket, folder or symbolic link at the output path: -2304, left as it was, and
// no new file beside it.
TEST_F(ConvertImage, NeverReplacesAnOutputThatIsNotARegularFile) {
  const auto input = WritePng(Flat(20, 20, 1, 2, 3), PixelsPerMetreOfDpi(300));
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(folder_.Path())) {
    SCOPED_TRACE(output.kind);
    const std::string before = test_support::DescribeFolder(folder_.Path());
    EXPECT_EQ(YqConvertImage(Wide(input).c_str(), Wide(output.path).c_str(), pair_, {100, 100}, 0), YQ_E_NOT_SAVED);
    EXPECT_EQ(test_support::DescribeFolder(folder_.Path()), before);
  }
}

TEST_F(ConvertImage, InputsThatAreNoRegularPictureFileAreNotLoaded) {
  for (const auto& input : test_support::MakeHostileInputs(folder_.Path(), platform::kPictureFileCap + 1)) {
    SCOPED_TRACE(input.kind);
    EXPECT_EQ(Convert(input.path, {100, 100}), YQ_E_NOT_LOADED);
    EXPECT_EQ(pair_[0], -7);
    EXPECT_FALSE(std::filesystem::exists(Output()));
  }
}

TEST_F(ConvertImage, ReplacesAnExistingOutput) {
  fx::WriteFile(Output(), fx::Bytes{'o', 'l', 'd'});
  ASSERT_EQ(Convert(WritePng(Flat(20, 20, 1, 2, 3), std::nullopt), {100, 100}), 0);
  const auto png = platform::ReadPngFile(Output());
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(PixelOf(*png, 0, 0), (std::vector<uint8_t>{1, 2, 3, 255}));
}

}  // namespace

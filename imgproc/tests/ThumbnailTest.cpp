// The thumbnail: its size by platen, sampling that stays inside its grid, the image over each
// background, and the PNG of record 0x65 as a decoder reads it.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "SyntheticPages.h"
#include "TestEnvironment.h"
#include "thumbnail/ThumbnailAccumulator.h"

namespace imgproc::test {
namespace {

TEST(ThumbnailLayoutTest, GridAndImageByPlaten) {
  struct Case {
    int32_t width, height;
    int gridWidth, gridHeight, imageWidth, imageHeight, step;
  };
  const Case cases[] = {
      {1600, 2100, 240, 315, 120, 158, 4},  // 1600 dots a cell
      {1200, 1400, 96, 112, 138, 163, 3},   // any other platen: 8 %, 5625 dots a cell
      {700, 800, 280, 320, 138, 157, 3},    // 225 dots a cell
      {1400, 1600, 280, 320, 138, 159, 3},
      {1, 1, 1, 1, 138, 163, 3},            // tiny: one cell of 36 dots, no division by zero
      {0, 0, 1, 1, 138, 163, 4},
  };
  for (const Case& c : cases) {
    const ThumbnailLayout t = ThumbnailLayoutFor(c.width, c.height);
    EXPECT_EQ(t.gridWidth, c.gridWidth) << c.width << "x" << c.height;
    EXPECT_EQ(t.gridHeight, c.gridHeight) << c.width << "x" << c.height;
    EXPECT_EQ(t.imageWidth, c.imageWidth) << c.width << "x" << c.height;
    EXPECT_EQ(t.imageHeight, c.imageHeight) << c.width << "x" << c.height;
    EXPECT_EQ(t.step, c.step) << c.width << "x" << c.height;
    EXPECT_GE(t.samplesPerCell, 1);
  }
}

TEST(ThumbnailAccumulatorTest, SamplesStayInsideTheGridAndAverageOverTheCell) {
  // 1 x 1 inch platen: 600 x 600 dots, 8 x 8 cells of 75 x 75, step 3, 625 samples a cell.
  const ThumbnailLayout layout = ThumbnailLayoutFor(100, 100);
  ASSERT_EQ(layout.gridWidth, 8);
  ASSERT_EQ(layout.step, 3);
  ThumbnailAccumulator accumulator(layout, 700);
  std::vector<uint8_t> red(700 * 3, 0);
  for (size_t i = 0; i < red.size(); i += 3) red[i] = 255;
  // The whole page red, wider and taller than the platen: lines and pixels past it are not summed.
  for (int y = 0; y < 900; ++y) accumulator.AddLine(y, red.data(), 700, nullptr);
  ThumbnailLook look;  // over white
  const std::vector<uint8_t> image = accumulator.MakeImage(look);
  ASSERT_EQ(image.size(), 138u * 163 * 3);
  // Inside: every cell fully red, so the average is red at full alpha.
  EXPECT_EQ(image[0], 255);
  EXPECT_EQ(image[1], 0);
  EXPECT_EQ(image[2], 0);
  // Pixels whose neighbours lie outside the grid are transparent: white over white.
  const size_t last = image.size() - 3;
  EXPECT_EQ((std::vector<uint8_t>{image[last], image[last + 1], image[last + 2]}),
            (std::vector<uint8_t>{255, 255, 255}));
}

TEST(ThumbnailAccumulatorTest, BackgroundsByInkSetAndTheFlip) {
  const ThumbnailLayout layout = ThumbnailLayoutFor(100, 100);
  ThumbnailAccumulator accumulator(layout, 600);
  std::vector<uint8_t> black(600 * 3, 0);
  // The top half black, the bottom half left empty (transparent).
  for (int y = 0; y < 300; ++y) accumulator.AddLine(y, black.data(), 600, nullptr);
  auto pixel = [](const std::vector<uint8_t>& image, int row, int column) {
    const size_t i = (static_cast<size_t>(row) * 138 + static_cast<size_t>(column)) * 3;
    return std::vector<int>{image[i], image[i + 1], image[i + 2]};
  };
  ThumbnailLook look;
  look.inkSet = 0;
  auto image = accumulator.MakeImage(look);
  EXPECT_EQ(pixel(image, 0, 0), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(pixel(image, 150, 0), (std::vector<int>{255, 255, 255}));
  // A dark garment: transparent pixels show the checkerboard, 240 and 190.
  look.inkSet = 2;
  image = accumulator.MakeImage(look);
  EXPECT_EQ(pixel(image, 150, 0), (std::vector<int>{240, 240, 240}));
  EXPECT_EQ(pixel(image, 150, 3), (std::vector<int>{190, 190, 190}));
  // Monochrome: black stays black in grey.
  look.inkSet = 3;
  EXPECT_EQ(pixel(accumulator.MakeImage(look), 0, 0), (std::vector<int>{0, 0, 0}));
  // printMethod 2: upside down.
  look.inkSet = 0;
  look.flipped = true;
  image = accumulator.MakeImage(look);
  EXPECT_EQ(pixel(image, 162, 0), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(pixel(image, 0, 0), (std::vector<int>{255, 255, 255}));
}

struct DecodedPng {
  bool ok = false;
  png_uint_32 width = 0, height = 0;
  int colourType = -1, bitDepth = 0;
  std::vector<uint8_t> rgb;
};

DecodedPng Decode(const std::vector<uint8_t>& bytes) {
  DecodedPng out;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
  out.width = image.width;
  out.height = image.height;
  out.colourType = (image.format & PNG_FORMAT_FLAG_COLOR) != 0 && (image.format & PNG_FORMAT_FLAG_ALPHA) == 0 ? 2 : -1;
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  out.ok = png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
  return out;
}

TEST(ThumbnailRecord, ThePngDecodesToThePlatensSize) {
  FixedClock clock;
  TempDataDir data;
  ReferenceJob job = ReferenceJobA();  // 14 x 16 inch platen: 138 x 159
  job.params.thumbnailMode = 2;
  job.pageWidth = 240;
  const std::vector<uint8_t> page = MakePage(PageKind::Shapes, 240, 48);
  JobRun run = RunPage(job, page.data(), 48, 16);
  ASSERT_EQ(run.close, 0);
  WalkResult walk = WalkJobStream(run.capture.Job());
  ASSERT_TRUE(walk.ok()) << walk.error;
  auto records = FindRecords(walk.items, 0x65);
  ASSERT_EQ(records.size(), 1u);
  const DecodedPng png = Decode(records[0]->payload);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 138u);
  EXPECT_EQ(png.height, 159u);
  EXPECT_EQ(png.colourType, 2);
  // The page's top-left block is black; the thumbnail's first pixel is dark.
  EXPECT_LT(png.rgb[0] + png.rgb[1] + png.rgb[2], 3 * 128);
}

}  // namespace
}  // namespace imgproc::test

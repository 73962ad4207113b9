// The job picture: its size rules and the PNG file it writes.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "JobPicture.h"
#include "ZkpFile.h"
#include "platform/TextConversion.h"

namespace printfile {
namespace {

// Height in the upper 32 bits and width in the lower; a zero half means that side is not given.
// The height is widened first, as a 32-bit value cannot be shifted by 32.
uint64_t Request(uint32_t width, uint32_t height) { return uint64_t{height} << 32 | width; }

// A reader holding a preview of the given size whose pixels differ, 1200 dpi, one bit a dot.
void GivePreview(CZkpFile& reader, int width, int height) {
  const size_t bytes = static_cast<size_t>(width) * height * 4;
  // The reader takes ownership in the reset below, and memory from malloc has to be released with
  // free.
  auto* pixels = static_cast<uint8_t*>(std::malloc(bytes));
  for (size_t i = 0; i < bytes; ++i) pixels[i] = static_cast<uint8_t>(i * 7);
  reader.previewImage.reset(pixels);
  reader.previewWidth = width;
  reader.previewHeight = height;
  reader.whiteMultiLevel = 0;
  reader.colorMultiLevel = 0;
}

// A side left out follows the proportions: width 100 of 200 x 100 gives height 50, and height 20
// gives width 40. With both given the picture fits inside, so 50 x 50 becomes 50 x 25. A
// multi-level preview starts from half its columns and may be enlarged; a size too large to build
// comes back as 0 x 0.
TEST(JobPictureSize, Rules) {
  struct Case {
    const char* name;
    int multiLevel;
    uint64_t request;
    uint32_t width, height;
    bool scaled;
  } cases[] = {
      {"own size", 0, 0, 200, 100, false},
      {"larger: no enlargement", 0, Request(400, 400), 200, 100, false},
      {"width given", 0, Request(100, 0), 100, 50, true},
      {"height given", 0, Request(0, 20), 40, 20, true},
      {"fit the width", 0, Request(50, 50), 50, 25, true},
      {"2-bit own size", 1, 0, 100, 100, true},
      {"2-bit enlarged", 1, Request(300, 300), 300, 300, true},
      {"too large", 1, Request(0x7FFFFFFF, 0x7FFFFFFF), 0, 0, false},
  };
  for (const Case& c : cases) {
    CZkpFile reader(u"job.zkp");
    GivePreview(reader, 200, 100);
    reader.colorMultiLevel = c.multiLevel;
    const PictureSize size = JobPictureSize(reader, c.request);
    EXPECT_EQ(size.width, c.width) << c.name;
    EXPECT_EQ(size.height, c.height) << c.name;
    EXPECT_EQ(size.scaled, c.scaled) << c.name;
  }
}

TEST(JobPictureSize, EmptyPreviewGivesNoSize) {
  CZkpFile reader(u"job.zkp");
  GivePreview(reader, 1, 4);
  reader.whiteMultiLevel = 1;  // 1 / 2 = 0 columns
  EXPECT_EQ(JobPictureSize(reader, 0).width, 0u);
  // The folder does not exist either, yet the scale code is returned: the size is checked before
  // the file is opened.
  EXPECT_EQ(WriteJobPicture(reader, u"/nonexistent/x.png", 0), kJobPictureScaleFailed);
}

// Gives each test an empty folder, named by process id so that test programs running side by side
// do not share one, and removes it afterwards.
class JobPictureFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("job_picture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::u16string Name(const char* leaf) const { return platform::Utf8ToUtf16Lossy((dir_ / leaf).string()); }
  std::filesystem::path dir_;
};

TEST_F(JobPictureFile, WritesRgbaWithTheDensityOfItsSize) {
  CZkpFile reader(u"job.zkp");
  GivePreview(reader, 200, 100);
  ASSERT_EQ(WriteJobPicture(reader, Name("pic.PNG").c_str(), Request(100, 0)), 0);
  png_image image{};
  // libpng requires the version to be set and the rest zeroed before the read begins.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir_ / "pic.PNG").c_str()));
  EXPECT_EQ(image.width, 100u);
  EXPECT_EQ(image.height, 50u);
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, PNG_FORMAT_FLAG_ALPHA);
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_COLOR, PNG_FORMAT_FLAG_COLOR);
  // Only the header was read, so the read state has to be released by hand.
  png_image_free(&image);

  // Density: 1200 / 8 x 100 / 200 = 75 dpi, 2953 pixels a metre.
  FILE* file = std::fopen((dir_ / "pic.PNG").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // The simple interface used above does not give the density, so the header is read again through
  // the full one.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_read_info(png, info);
  // Zero to begin with, so a file without a density entry fails the checks below.
  png_uint_32 x = 0, y = 0;
  int unit = 0;
  png_get_pHYs(png, info, &x, &y, &unit);
  // 75 dots an inch / 0.0254 = 2952.8 a metre, rounded to 2953.
  EXPECT_EQ(x, 2953u);
  EXPECT_EQ(y, 2953u);
  EXPECT_EQ(png_get_bit_depth(png, info), 8);
  png_destroy_read_struct(&png, &info, nullptr);
  // libpng does not close a file handed to it with png_init_io.
  std::fclose(file);
}

TEST_F(JobPictureFile, NameMustEndInPng) {
  CZkpFile reader(u"job.zkp");
  GivePreview(reader, 20, 10);
  // The ending counts with its dot and only at the very end of the name; its case does not matter,
  // as the last check shows.
  for (const char* leaf : {"pic.jpg", "pic", "pic.png.bak", "png"}) {
    EXPECT_EQ(WriteJobPicture(reader, Name(leaf).c_str(), 0), kJobPictureNotPng) << leaf;
    // A refused name must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(dir_ / leaf)) << leaf;
  }
  EXPECT_EQ(WriteJobPicture(reader, nullptr, 0), kJobPictureNotPng);
  EXPECT_EQ(WriteJobPicture(reader, Name("missing/pic.png").c_str(), 0), kJobPictureWriteFailed);
  EXPECT_EQ(WriteJobPicture(reader, Name("p.Png").c_str(), 0), 0);
}

}  // namespace
}  // namespace printfile

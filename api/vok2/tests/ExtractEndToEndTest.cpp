// A PNG printed with Vok2PrintFile into an output file through the image-processing stand-in
// reads back with Vok2ExtractData.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ImageHelpers.h"
#include "Vok2JobFixture.h"
#include "platform/TextConversion.h"

namespace {

namespace fs = std::filesystem;

class Vok2ExtractPrinted : public vok2_test::Vok2Job {};

TEST_F(Vok2ExtractPrinted, APrintedPngReadsBack) {
  // 64 x 64: a black left half over white.
  std::vector<uint8_t> pixels(64 * 64 * 3, 0xFF);
  for (size_t row = 0; row < 64; ++row) {
    for (size_t column = 0; column < 32; ++column) {
      for (size_t c = 0; c < 3; ++c) pixels[(row * 64 + column) * 3 + c] = 0;
    }
  }
  api::ImageBuffer image;
  image.width = 64;
  image.height = 64;
  image.channels = 3;
  image.pixels = pixels.data();
  const fs::path png = folder_ / "picture.png";
  ASSERT_TRUE(api::WritePngFile(platform::Utf8ToUtf16Lossy(png.string()), image));
  const PrintOption option = vok2_test::Record([&](PrintOption& r) {
    r.byPlatenSize = 4;
    r.byInk = 0;
    vok2_test::SetText(r.szFileName, (folder_ / "job.prn").string());
  });
  const std::u16string name = platform::Utf8ToUtf16Lossy(png.string());
  ASSERT_EQ(Vok2PrintFile(u"press.invalid", option, {0, 0, 2399, 2399}, name.c_str(), 0), 0);

  std::u16string job = platform::Utf8ToUtf16Lossy((folder_ / "job.prn").string());
  const std::u16string preview = platform::Utf8ToUtf16Lossy((folder_ / "preview.png").string());
  Vok2JobInfoRecord record;
  ASSERT_EQ(Vok2ExtractData(job.data(), &record, preview.c_str(), 0), 0);
  const int32_t printCount = record.iPrintCount;
  EXPECT_EQ(printCount, 1);

  // The preview covers the platen's width; the picture its left 2 of 7 inches, of which the left
  // half is black. Ink lies there and not in the white half.
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&read, (folder_ / "preview.png").c_str()), 0);
  read.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(read));
  ASSERT_NE(png_image_finish_read(&read, nullptr, rgba.data(), 0, nullptr), 0);
  const auto darkness = [&](double fromInch, double toInch) {
    const auto first = static_cast<uint32_t>(read.width * fromInch / 7), end = static_cast<uint32_t>(read.width * toInch / 7);
    double sum = 0;
    for (uint32_t y = 0; y < read.height; ++y) {
      for (uint32_t x = first; x < end; ++x) {
        const uint8_t* p = &rgba[(size_t{y} * read.width + x) * 4];
        sum += p[3] / 255.0 * (255.0 - (p[0] + p[1] + p[2]) / 3.0);
      }
    }
    return sum / (double(end - first) * read.height);
  };
  const double black = darkness(0.1, 0.9), white = darkness(1.1, 1.9);
  EXPECT_GT(black, 100.0);
  EXPECT_LT(white, 10.0);
}

}  // namespace

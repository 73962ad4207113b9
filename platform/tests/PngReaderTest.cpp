// The PNG reader against pictures written by libpng's own writer: every colour type becomes the
// same BGRA rows, the source kind and ancillary chunks are reported, and damaged or oversized
// files are refused without harm.
#include "platform/PngReader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

namespace platform {
namespace {

// A 3x2 picture in libpng's simplified format of the given layout.
std::vector<uint8_t> WritePng(png_uint_32 format, const std::vector<uint8_t>& pixels, int width = 3, int height = 2) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  // The writer runs twice with the same picture. Given a null buffer it only stores the bytes
  // needed in size, then it fills a buffer of that size. The row stride of 0 means rows without
  // padding, so pixels must hold width * height * channels bytes: 18 for 3x2 RGB.
  png_alloc_size_t size = 0;
  EXPECT_NE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr), 0);
  std::vector<uint8_t> bytes(size);
  EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr), 0);
  // The second call sets size to the bytes it wrote, so the vector ends exactly where the file
  // does.
  bytes.resize(size);
  return bytes;
}

// libpng hands over the file in pieces, and each is added to the vector registered with
// png_set_write_fn, which must outlive the write struct's use.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// A 2x1 palette picture with a transparent second entry, a density of 2835 pixels per metre
// (72 dpi), gamma 1/2.2 and an EXIF block, written through libpng's full interface.
std::vector<uint8_t> WritePalettePngWithChunks(bool interlaced) {
  std::vector<uint8_t> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error inside libpng jumps back here with a non-zero result. Nothing after the failed call
  // runs, so the structs are freed here before the empty vector is returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, AppendBytes, nullptr);
  png_set_IHDR(png, info, 2, 1, 8, PNG_COLOR_TYPE_PALETTE,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[2] = {{255, 0, 0}, {0, 0, 255}};
  png_set_PLTE(png, info, palette, 2);
  png_byte alpha[2] = {255, 0};
  png_set_tRNS(png, info, alpha, 2, nullptr);
  png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
  png_set_gAMA(png, info, 0.45455);
  png_byte exif[] = {'M', 'M', 0, 42, 0, 0, 0, 8};
  png_set_eXIf_1(png, info, sizeof exif, exif);
  png_byte row[2] = {0, 1};
  png_bytep rows[1] = {row};
  // libpng keeps only the pointer to rows, so row and rows must stay alive until png_write_png has
  // returned.
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

TEST(PngReader, PaletteWithTransparencyAndAncillaryChunks) {
  // Adam7 spreads the two pixels over separate passes, the first in pass 1 and the second in pass
  // 6, yet both layouts must decode to the same row.
  for (bool interlaced : {false, true}) {
    SCOPED_TRACE(interlaced ? "interlaced" : "plain");
    const std::optional<DecodedPng> decoded = ReadPng(WritePalettePngWithChunks(interlaced));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->kind, PngSourceKind::ColourWithAlpha);
    // Index 0 is opaque red, which is 0, 0, 255, 255 in BGRA order. Index 1 is blue with alpha 0,
    // and its colour bytes stay 255, 0, 0 instead of being cleared.
    EXPECT_EQ(decoded->bgra, (std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0, 0}));
    EXPECT_TRUE(decoded->densityInMetres);
    EXPECT_EQ(decoded->xPixelsPerUnit, 2835u);
    EXPECT_EQ(decoded->yPixelsPerUnit, 2835u);
    ASSERT_TRUE(decoded->fileGamma.has_value());
    // The file stores gamma as a whole number of hundred-thousandths, here 45455, hence the
    // tolerance of one such step.
    EXPECT_NEAR(*decoded->fileGamma, 0.45455, 1e-5);
    EXPECT_EQ(decoded->exif, (std::vector<uint8_t>{'M', 'M', 0, 42, 0, 0, 0, 8}));
  }
}

// One source layout, with the kind the reader must report and the first two pixels as they must
// come out. Two pixels are enough to show the channel order and where alpha comes from.
struct KindCase {
  const char* name;
  png_uint_32 format;
  std::vector<uint8_t> pixels;
  PngSourceKind kind;
  std::vector<uint8_t> firstTwoBgra;
};

TEST(PngReader, EveryColourTypeBecomesBgraRows) {
  // Grey is repeated into blue, green and red, and a source without alpha reads as 255. RGB 1, 2,
  // 3 therefore becomes 3, 2, 1, 255.
  const KindCase cases[] = {
      {"grey", PNG_FORMAT_GRAY, {10, 20, 30, 40, 50, 60}, PngSourceKind::Grey, {10, 10, 10, 255, 20, 20, 20, 255}},
      {"grey alpha", PNG_FORMAT_GA, {10, 1, 20, 2, 30, 3, 40, 4, 50, 5, 60, 6}, PngSourceKind::GreyWithAlpha,
       {10, 10, 10, 1, 20, 20, 20, 2}},
      {"rgb", PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, PngSourceKind::Colour,
       {3, 2, 1, 255, 6, 5, 4, 255}},
      {"rgba", PNG_FORMAT_RGBA, std::vector<uint8_t>(24, 7), PngSourceKind::ColourWithAlpha,
       {7, 7, 7, 7, 7, 7, 7, 7}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<DecodedPng> decoded = ReadPng(WritePng(c.format, c.pixels));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->kind, c.kind);
    // 3 * 2 pixels of 4 bytes make 24, so rows carry no padding. The check must stop the test,
    // since the next line reads 8 bytes from the start.
    ASSERT_EQ(decoded->bgra.size(), 24u);
    EXPECT_EQ(std::vector<uint8_t>(decoded->bgra.begin(), decoded->bgra.begin() + 8), c.firstTwoBgra);
  }
}

TEST(PngReader, RowsRunTopDown) {
  const std::vector<uint8_t> grey = {0, 0, 0, 200, 200, 200};
  const std::optional<DecodedPng> decoded = ReadPng(WritePng(PNG_FORMAT_GRAY, grey));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->Row(0)[0], 0);
  EXPECT_EQ(decoded->Row(1)[0], 200);
  // The channel count is that of the source file, 1 for grey, although the decoded rows hold four
  // bytes per pixel.
  EXPECT_EQ(decoded->SourceChannels(), 1);
}

TEST(PngReader, RefusesWhatIsNotAWholePicture) {
  // The undamaged file has to decode first, so that each refusal below can only come from the one
  // change made to it.
  const std::vector<uint8_t> good = WritePng(PNG_FORMAT_RGB, std::vector<uint8_t>(18, 9));
  ASSERT_TRUE(ReadPng(good).has_value());
  EXPECT_FALSE(ReadPng(std::span(good).first(good.size() / 2)).has_value()) << "truncated";
  EXPECT_FALSE(ReadPng(std::span(good).first(7)).has_value()) << "short signature";
  std::vector<uint8_t> flipped = good;
  flipped[1] = 'X';
  EXPECT_FALSE(ReadPng(flipped).has_value()) << "bad signature";
  std::vector<uint8_t> damagedData = good;
  // The file ends with the 12-byte IEND chunk, preceded by the 4-byte CRC of the image data.
  // Twenty bytes from the end is thus the fourth-last byte of the data itself.
  damagedData[damagedData.size() - 20] ^= 0xFF;  // inside the image data: its CRC no longer holds
  EXPECT_FALSE(ReadPng(damagedData).has_value()) << "damaged data";
  EXPECT_FALSE(ReadPngFile("/nonexistent/picture.png").has_value());
}

TEST(PngReader, RefusesPicturesOverThePixelLimitBeforeInflating) {
  const std::vector<uint8_t> png = WritePng(PNG_FORMAT_RGB, std::vector<uint8_t>(18, 9));
  // 3 * 2 is 6 pixels, so the limit is inclusive: 6 lets the picture through and 5 refuses it.
  EXPECT_TRUE(ReadPng(png, 6).has_value());
  EXPECT_FALSE(ReadPng(png, 5).has_value());
}

}  // namespace
}  // namespace platform

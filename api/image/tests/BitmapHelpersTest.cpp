// PNG files read into bitmaps (every colour type, bit depth and transparency form, written by
// libpng's own writer), the PNG name and signature check, and the bitmap changes of whole-picture
// printing.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <string>
#include <vector>

#include "BitmapHelpers.h"
#include "HostilePaths.h"
#include "platform/InputFile.h"
#include "platform/TextConversion.h"

namespace api {
namespace {

namespace fs = std::filesystem;

struct PngContent {
  // The defaults leave out the palette and both forms of transparency, so a plain picture needs
  // just a type, a depth and rows. The constructor also lets the test tables build a picture from
  // nested braces.
  PngContent(int type, int depth, std::vector<std::vector<uint8_t>> pictureRows, std::vector<png_color> colours = {},
          std::vector<png_byte> coloursAlpha = {}, std::optional<png_color_16> key = std::nullopt)
      : colourType(type), bitDepth(depth), rows(std::move(pictureRows)), palette(std::move(colours)),
        paletteAlpha(std::move(coloursAlpha)), keyColour(key) {}

  int colourType;
  int bitDepth;
  // Each row holds the packed bytes of the file, not one value per sample: at 2 bits four grey
  // pixels share a byte, at 16 bits a sample takes two bytes, high byte first.
  std::vector<std::vector<uint8_t>> rows;  // top to bottom, as the file stores them
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;      // tRNS of a palette picture
  std::optional<png_color_16> keyColour;  // tRNS of a grey or colour picture
};

// Returns false when the file cannot be opened, when libpng reports an error, or when closing
// fails. The picture height is the number of rows; the width has to be passed because packed rows
// do not give it.
bool WritePng(const fs::path& path, int width, const PngContent& content) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports a fatal error by jumping back to this point, so the one branch releases the
  // write structures and the file for every libpng call below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(content.rows.size()), content.bitDepth,
               content.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // An empty palette writes no PLTE chunk, which is right for grey and colour pictures. The chunks
  // must be set before png_write_png, which writes out whatever the info structure holds by then.
  if (!content.palette.empty()) png_set_PLTE(png, info, content.palette.data(), static_cast<int>(content.palette.size()));
  // One alpha byte per palette entry, in palette order. The list may be shorter than the palette;
  // entries beyond it count as opaque.
  if (!content.paletteAlpha.empty()) {
    png_set_tRNS(png, info, content.paletteAlpha.data(), static_cast<int>(content.paletteAlpha.size()), nullptr);
  }
  // Grey and colour pictures name a single transparent colour instead of a list, so the alpha
  // pointer is null and its count 0.
  if (content.keyColour) png_set_tRNS(png, info, nullptr, 0, &*content.keyColour);
  // libpng takes an array of row pointers and reads through them during png_write_png, so this
  // vector and the rows must outlive that call. The const_cast is there because the interface
  // wants non-const pointers.
  std::vector<png_bytep> rows;
  for (const auto& row : content.rows) rows.push_back(const_cast<png_bytep>(row.data()));
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the buffered bytes, so a write that fails late, as on a full disk, shows up
  // here.
  return std::fclose(file) == 0;
}

class BitmapHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("bitmap-helpers-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Writes the picture into the test folder and returns its path in the UTF-16 form the tested
  // functions take. A failed write is recorded as a test failure, but the path is still returned
  // and the test goes on.
  std::u16string Written(const std::string& name, int width, const PngContent& content) {
    EXPECT_TRUE(WritePng(folder_ / name, width, content));
    return platform::Utf8ToUtf16Lossy((folder_ / name).string());
  }

  fs::path folder_;
};

// The pixel (x, y counted from the top) as blue, green, red and, for 32 bits, alpha.
std::vector<int> PixelOf(const platform::Dib& bitmap, int x, int y) {
  const uint8_t* row = bitmap.Row(y);
  switch (bitmap.BitCount()) {
    case 8: {
      // An 8-bit pixel is an index into the colour table, so the colour found there is compared,
      // not the stored byte. Three equal values therefore mean grey.
      const platform::RgbQuad c = const_cast<platform::Dib&>(bitmap).Colours()[row[x]];
      return {c.blue, c.green, c.red};
    }
    case 24:
      return {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    default:
      return {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
}

TEST_F(BitmapHelpers, ReadsEachKindOfPngIntoTheBitmapItsDecisionsGive) {
  png_color_16 greyKey{};
  // The key equals the top left and bottom right samples of its case, so both checked corners must
  // come out with alpha 0 and keep their grey value 0x40.
  greyKey.gray = 0x40;
  struct Case {
    const char* name;
    PngContent content;
    int bitCount;
    std::vector<int> topLeft, bottomRight;
  };
  // Expected values are in blue, green, red order. Any transparency gives 32 bits, a palette
  // without it 24, plain grey 8. Grey of 2 bits is spread over the full range: 0b11010000 starts
  // with 3, giving 3 * 85 = 255, and the second pixel of 0b00100000 is 2, giving 170. For 16-bit
  // samples the result equals the high byte, 0x1234 giving 0x12.
  const Case cases[] = {
      {"RGB", {PNG_COLOR_TYPE_RGB, 8, {{10, 20, 30, 40, 50, 60}, {1, 2, 3, 200, 210, 220}}}, 24,
       {30, 20, 10}, {220, 210, 200}},
      {"grey", {PNG_COLOR_TYPE_GRAY, 8, {{0x11, 0x22}, {0x33, 0x44}}}, 8, {0x11, 0x11, 0x11}, {0x44, 0x44, 0x44}},
      {"grey of 2 bits", {PNG_COLOR_TYPE_GRAY, 2, {{0b11010000}, {0b00100000}}}, 8, {255, 255, 255}, {170, 170, 170}},
      {"palette", {PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}, {1, 0}}, {{255, 0, 0}, {0, 0, 255}}}, 24, {0, 0, 255},
       {0, 0, 255}},
      {"palette with transparency", {PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}, {1, 1}}, {{255, 0, 0}, {0, 0, 255}}, {255, 0}},
       32, {0, 0, 255, 255}, {255, 0, 0, 0}},
      {"grey with alpha", {PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{0x80, 0xFF, 0x10, 0x00}, {0x20, 0x40, 0x30, 0x60}}}, 32,
       {0x80, 0x80, 0x80, 0xFF}, {0x30, 0x30, 0x30, 0x60}},
      {"grey with a tRNS chunk", {PNG_COLOR_TYPE_GRAY, 8, {{0x40, 0x41}, {0x42, 0x40}}, {}, {}, greyKey}, 32,
       {0x40, 0x40, 0x40, 0}, {0x40, 0x40, 0x40, 0}},
      {"16-bit samples", {PNG_COLOR_TYPE_RGB, 16, {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0, 0, 0, 0, 0, 0},
                                                   {0, 0, 0, 0, 0, 0, 0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54}}},
       24, {0x9A, 0x56, 0x12}, {0x76, 0xBA, 0xFE}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The running index gives each case its own file, as the case names are meant for messages
    // only.
    const std::u16string name = Written("picture" + std::to_string(index++) + ".png", 2, c.content);
    EXPECT_TRUE(IsPngFile(name));
    const std::optional<platform::Dib> bitmap = ReadPngFile(name);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(GetBitmapBitsPerPixel(bitmap), c.bitCount);
    EXPECT_EQ(bitmap->Width(), 2);
    EXPECT_EQ(bitmap->Height(), 2);
    EXPECT_FALSE(bitmap->TopDown());
    EXPECT_EQ(PixelOf(*bitmap, 0, 0), c.topLeft);
    EXPECT_EQ(PixelOf(*bitmap, 1, 1), c.bottomRight);
  }
}

TEST_F(BitmapHelpers, StoresTheBottomRowFirst) {
  const std::u16string name = Written("rows.png", 1, {PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3}, {4, 5, 6}}});
  std::optional<platform::Dib> bitmap = ReadPngFile(name);
  ASSERT_TRUE(bitmap.has_value());
  const uint8_t* memory = bitmap->MutablePixels();
  // The start of the memory holds the file's last row, 4, 5, 6, with red and blue exchanged.
  EXPECT_EQ((std::vector<int>{memory[0], memory[1], memory[2]}), (std::vector<int>{6, 5, 4}));
  // The second row starts at byte 4, not 3: bitmap rows are padded to a multiple of four bytes,
  // and one 24-bit pixel fills just three.
  EXPECT_EQ((std::vector<int>{memory[4], memory[5], memory[6]}), (std::vector<int>{3, 2, 1}));
}

TEST_F(BitmapHelpers, NamesSignaturesAndDamagedFiles) {
  const PngContent rgb{PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3}}};
  EXPECT_TRUE(IsPngFile(Written("CAPITALS.PNG", 1, rgb)));
  EXPECT_TRUE(IsPngFile(Written("mixed.pNg", 1, rgb)));
  // The content is a valid PNG here and in the next check, so the name alone causes the refusal.
  // In "picture.png.bak" the ending counts, not a ".png" further inside.
  EXPECT_FALSE(IsPngFile(Written("noextension", 1, rgb)));
  EXPECT_FALSE(IsPngFile(Written("picture.png.bak", 1, rgb)));
  EXPECT_FALSE(IsPngFile(platform::Utf8ToUtf16Lossy((folder_ / "missing.png").string())));

  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // check reads it.
  std::ofstream(folder_ / "text.png") << "not a picture at all";
  EXPECT_FALSE(IsPngFile(platform::Utf8ToUtf16Lossy((folder_ / "text.png").string())));

  // A file cut inside its image data keeps its signature but cannot be read.
  const std::u16string whole = Written("whole.png", 40, {PNG_COLOR_TYPE_RGB, 8, std::vector<std::vector<uint8_t>>(
                                                                                    30, std::vector<uint8_t>(120, 7))});
  const auto size = fs::file_size(folder_ / "whole.png");
  fs::copy_file(folder_ / "whole.png", folder_ / "cut.png");
  // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the last 8 bytes of the
  // image data chunk, its 4-byte checksum among them.
  fs::resize_file(folder_ / "cut.png", size - 20);
  const std::u16string cut = platform::Utf8ToUtf16Lossy((folder_ / "cut.png").string());
  EXPECT_TRUE(IsPngFile(cut));
  EXPECT_FALSE(ReadPngFile(cut).has_value());
  // The uncut file must still be readable, which shows that the cut caused the failure above.
  EXPECT_TRUE(ReadPngFile(whole).has_value());
  EXPECT_EQ(GetBitmapBitsPerPixel(std::nullopt), 0);
}

TEST_F(BitmapHelpers, WhatIsNoRegularPictureFileIsNoPngFile) {
  // The size passed is one byte over the cap, the smallest size that has to be refused.
  for (const auto& input : test_support::MakeHostileInputs(folder_, platform::kPictureFileCap + 1, ".png")) {
    SCOPED_TRACE(input.kind);
    const std::u16string name = platform::Utf8ToUtf16Lossy(input.path.string());
    EXPECT_FALSE(IsPngFile(name));
    EXPECT_FALSE(ReadPngFile(name).has_value());
  }
  // An oversize file that starts like a PNG file is no PNG file either.
  const fs::path big = test_support::MakeSparseFile(folder_, "big.png", platform::kPictureFileCap + 1);
  {
    // Opening for both reading and writing keeps the existing content. Opening for output alone
    // would empty the file, and it would no longer be oversize.
    std::fstream out(big, std::ios::binary | std::ios::in | std::ios::out);
    // The eight bytes are the PNG signature. The block closes the stream, so they are written out
    // before the check below.
    out.write("\x89PNG\r\n\x1a\n", 8);
  }
  EXPECT_FALSE(IsPngFile(platform::Utf8ToUtf16Lossy(big.string())));
}

TEST_F(BitmapHelpers, PureWhiteIsReplacedOnlyIn24BitBitmaps) {
  const std::u16string name =
      Written("white.png", 3, {PNG_COLOR_TYPE_RGB, 8, {{255, 255, 255, 255, 255, 254, 0, 0, 0}}});
  std::optional<platform::Dib> bitmap = ReadPngFile(name);
  ASSERT_TRUE(bitmap.has_value());
  ASSERT_TRUE(ReplacePureWhite(*bitmap));
  EXPECT_EQ(PixelOf(*bitmap, 0, 0), (std::vector<int>{254, 254, 254}));
  // The file holds 255, 255, 254, so blue alone is below 255. Such a near-white pixel must stay as
  // it is.
  EXPECT_EQ(PixelOf(*bitmap, 1, 0), (std::vector<int>{254, 255, 255}));
  EXPECT_EQ(PixelOf(*bitmap, 2, 0), (std::vector<int>{0, 0, 0}));

  std::optional<platform::Dib> grey = ReadPngFile(Written("grey.png", 1, {PNG_COLOR_TYPE_GRAY, 8, {{255}}}));
  ASSERT_TRUE(grey.has_value());
  // Other depths are refused with false, even though this grey pixel is white.
  EXPECT_FALSE(ReplacePureWhite(*grey));
  std::optional<platform::Dib> rgba = platform::Dib::Create(1, 1, 32);
  EXPECT_FALSE(ReplacePureWhite(*rgba));
}

TEST_F(BitmapHelpers, SplitsA32BitBitmapIntoColoursAndAlpha) {
  const std::u16string name = Written(
      "rgba.png", 2, {PNG_COLOR_TYPE_RGB_ALPHA, 8, {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 0, 255, 255, 255, 255}}});
  const std::optional<platform::Dib> bitmap = ReadPngFile(name);
  ASSERT_TRUE(bitmap.has_value());
  std::optional<platform::Dib> colour;
  std::optional<platform::Dib> alpha;
  ASSERT_TRUE(SplitRgbaBitmap(*bitmap, colour, alpha));
  EXPECT_EQ(colour->BitCount(), 24);
  EXPECT_EQ(alpha->BitCount(), 8);
  EXPECT_EQ(PixelOf(*colour, 1, 0), (std::vector<int>{7, 6, 5}));
  // This pixel has alpha 0 but keeps its colour 9, 10, 11: the split copies colours without
  // multiplying them by alpha.
  EXPECT_EQ(PixelOf(*colour, 0, 1), (std::vector<int>{11, 10, 9}));
  // The alpha bitmap reads as grey through its colour table, so alpha 4 appears as 4, 4, 4.
  EXPECT_EQ(PixelOf(*alpha, 0, 0), (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(PixelOf(*alpha, 1, 0), (std::vector<int>{8, 8, 8}));
  EXPECT_EQ(PixelOf(*alpha, 0, 1), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(PixelOf(*alpha, 1, 1), (std::vector<int>{255, 255, 255}));

  std::optional<platform::Dib> rgb = platform::Dib::Create(2, 2, 24);
  // A bitmap without an alpha channel cannot be split.
  EXPECT_FALSE(SplitRgbaBitmap(*rgb, colour, alpha));
}

}  // namespace
}  // namespace api

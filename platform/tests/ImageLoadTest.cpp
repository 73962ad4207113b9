// platform::Image on pictures made with the formats' own libraries: every format and colour kind
// decodes to the expected blue-green-red-alpha pixels, orientations turn as their table says,
// resolutions are read, damaged, cut-off and oversized files are refused, and PNG saving keeps
// its promises.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <png.h>

#include "ImageFixtures.h"
#include "platform/Image.h"
#include "platform/PngReader.h"

namespace {

namespace fx = image_fixtures;
using platform::Image;
using platform::RotateFlipType;

// Copies the pixels into a vector, so that a whole picture can be compared with one EXPECT_EQ:
// four bytes a pixel, blue first, top row first.
std::vector<uint8_t> PixelsOf(const Image& image) {
  return std::vector<uint8_t>(image.Pixels().begin(), image.Pixels().end());
}

// Every byte within `tolerance` of the expected one.
void ExpectNear(const Image& image, const fx::Picture& expected, int tolerance) {
  // The sizes must agree before the loop, which indexes the image by the length of the expected
  // bytes. A failed ASSERT leaves this helper but not the calling test, which goes on to its next
  // check.
  ASSERT_EQ(image.Width(), expected.width);
  ASSERT_EQ(image.Height(), expected.height);
  for (size_t at = 0; at < expected.bgra.size(); ++at) {
    ASSERT_NEAR(image.Pixels()[at], expected.bgra[at], tolerance) << "byte " << at;
  }
}

// One way of writing a picture to a file, with the largest difference allowed for each byte after
// decoding. Lossless formats have tolerance 0 and must come back exactly.
struct FormatCase {
  const char* name;
  std::function<fx::Bytes(const fx::Picture&)> make;
  int tolerance;  // lossy formats
  bool blocks;    // lossy formats use a larger picture of flat blocks
};

TEST(ImageLoad, EveryFormatAndKindDecodesToBgraPixels) {
  using fx::BmpOptions;
  const FormatCase cases[] = {
      {"png", [](const fx::Picture& p) { return fx::Png(p); }, 0, false},
      {"jpeg rgb", [](const fx::Picture& p) { return fx::Jpeg(p); }, 6, true},
      {"jpeg cmyk", [](const fx::Picture& p) { return fx::Jpeg(p, {.colours = fx::JpegColours::Cmyk}); }, 6, true},
      {"jpeg ycck", [](const fx::Picture& p) { return fx::Jpeg(p, {.colours = fx::JpegColours::Ycck}); }, 6, true},
      {"bmp 24 bottom-up", [](const fx::Picture& p) { return fx::Bmp(p, {}); }, 0, false},
      {"bmp 24 top-down", [](const fx::Picture& p) { return fx::Bmp(p, {.topDown = true}); }, 0, false},
      {"bmp 32", [](const fx::Picture& p) { return fx::Bmp(p, {.bitCount = 32}); }, 0, false},
      {"bmp 32 top-down", [](const fx::Picture& p) { return fx::Bmp(p, {.bitCount = 32, .topDown = true}); }, 0, false},
      {"bmp 8", [](const fx::Picture& p) { return fx::Bmp(p, {.bitCount = 8}); }, 0, false},
      {"bmp 8 top-down", [](const fx::Picture& p) { return fx::Bmp(p, {.bitCount = 8, .topDown = true}); }, 0, false},
      {"bmp 4", [](const fx::Picture& p) { return fx::Bmp(p, {.bitCount = 4}); }, 0, false},
      {"bmp rle8", [](const fx::Picture& p) { return fx::Bmp(p, {.bitCount = 8, .compression = 1}); }, 0, false},
      {"bmp rle4", [](const fx::Picture& p) { return fx::Bmp(p, {.bitCount = 4, .compression = 2}); }, 0, false},
      {"bmp core 8", [](const fx::Picture& p) { return fx::Bmp(p, {.bitCount = 8, .coreHeader = true}); }, 0, false},
      {"bmp core 24", [](const fx::Picture& p) { return fx::Bmp(p, {.coreHeader = true}); }, 0, false},
      {"bmp bit fields 32", [](const fx::Picture& p) { return fx::Bmp(p, {.bitCount = 32, .compression = 3}); }, 0, false},
      {"gif", [](const fx::Picture& p) { return fx::Gif(p); }, 0, false},
      {"gif interlaced", [](const fx::Picture& p) { return fx::Gif(p, true); }, 0, false},
      {"tiff rgb", [](const fx::Picture& p) { return fx::Tiff(p); }, 0, false},
      {"tiff rgba", [](const fx::Picture& p) { return fx::Tiff(p, {.alpha = true}); }, 0, false},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    // JPEG keeps flat areas nearly unchanged but smears single pixels into their neighbours, so
    // its cases use flat blocks; the others use the small reference picture.
    const fx::Picture picture = c.blocks ? fx::Blocks(48, 32) : fx::Reference();
    const std::optional<Image> image = Image::Decode(c.make(picture));
    ASSERT_TRUE(image.has_value());
    ExpectNear(*image, picture, c.tolerance);
    // None of these files carries an orientation or a gamma, and that must read as absent rather
    // than as a default value. The resolution, in contrast, falls back to 96.
    EXPECT_FALSE(image->Orientation().has_value());
    EXPECT_FALSE(image->Gamma().has_value());
    EXPECT_EQ(image->HorizontalResolution(), 96);
    EXPECT_EQ(image->VerticalResolution(), 96);
  }
}

TEST(ImageLoad, LowDepthsGreyAndAlphaKinds) {
  // 1-bit bitmap: its two colours (red and green) from the palette.
  fx::Picture twoColours{3, 1, {0, 0, 255, 255, 0, 255, 0, 255, 0, 0, 255, 255}};
  // The picture uses just two colours, since one bit a pixel can choose between no more than two
  // palette entries.
  auto image = Image::Decode(fx::Bmp(twoColours, {.bitCount = 1}));
  ASSERT_TRUE(image);
  EXPECT_EQ(PixelsOf(*image), twoColours.bgra);

  // 16 bits: 5-5-5 and bit fields 5-6-5 keep full intensities and black exactly.
  fx::Picture primaries{4, 1, {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 0, 0, 0, 255}};
  // Compression 0 is the plain 5-5-5 layout and 3 the one with bit masks. A full five-bit channel
  // has to widen to 255; shifting 31 left by three bits alone would give 248 and fail here.
  for (uint32_t compression : {0u, 3u}) {
    image = Image::Decode(fx::Bmp(primaries, {.bitCount = 16, .compression = compression}));
    ASSERT_TRUE(image) << compression;
    EXPECT_EQ(PixelsOf(*image), primaries.bgra) << compression;
  }

  // 32-bit bit fields with an alpha mask keep alpha; plain 32 bits are opaque.
  fx::Picture halfClear{2, 1, {10, 20, 30, 0, 40, 50, 60, 128}};
  image = Image::Decode(fx::Bmp(halfClear, {.bitCount = 32, .compression = 3}));
  ASSERT_TRUE(image);
  EXPECT_EQ(PixelsOf(*image), halfClear.bgra);
  image = Image::Decode(fx::Bmp(halfClear, {.bitCount = 32}));
  ASSERT_TRUE(image);
  // The same fourth bytes, 0 and 128, are ignored without an alpha mask, and both pixels come out
  // with 255.
  EXPECT_EQ(PixelsOf(*image), (std::vector<uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));

  // Grey JPEG: three equal channels.
  const fx::Picture blocks = fx::Blocks(48, 32);
  image = Image::Decode(fx::Jpeg(blocks, {.colours = fx::JpegColours::Grey}));
  ASSERT_TRUE(image);
  // Steps through whole pixels. Blue is held against the expected green byte within 4, while red
  // must equal blue exactly, because one decoded grey value fills the channels.
  for (size_t at = 0; at < blocks.bgra.size(); at += 4) {
    ASSERT_NEAR(image->Pixels()[at], blocks.bgra[at + 1], 4);
    ASSERT_EQ(image->Pixels()[at], image->Pixels()[at + 2]);
    ASSERT_EQ(image->Pixels()[at + 3], 255);
  }

  // GIF and TIFF transparency: a clear pixel stays clear, a half-clear TIFF pixel keeps its colour.
  fx::Picture gifPicture = fx::Reference();
  // Byte 3 is the alpha of the first pixel, byte 7 that of the second; the check on the second
  // shows that transparency does not spread to its neighbour.
  gifPicture.bgra[3] = 0;
  image = Image::Decode(fx::Gif(gifPicture));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Pixels()[3], 0);
  EXPECT_EQ(image->Pixels()[7], 255);
  fx::Picture tiffPicture{2, 1, {0, 0, 200, 128, 0, 0, 0, 0}};
  image = Image::Decode(fx::Tiff(tiffPicture, {.alpha = true}));
  ASSERT_TRUE(image);
  // The colour of the half-clear pixel may be off by one through rounding, but its alpha must be
  // exact.
  EXPECT_NEAR(image->Pixels()[2], 200, 1);
  EXPECT_EQ(image->Pixels()[3], 128);
  EXPECT_EQ(image->Pixels()[7], 0);
}

// A 3 x 2 picture of six different pixels a..f (row a b c above d e f), turned by each
// orientation: the upright picture as rows of letters.
TEST(ImageLoad, EveryOrientationPutsEachPixelWhereTheTableSays) {
  // Pixel number i carries i in its blue byte, so adding that byte to 'a' turns decoded pixels
  // back into the letters a to f.
  fx::Picture stored{3, 2, {}};
  for (uint8_t i = 0; i < 6; ++i) stored.bgra.insert(stored.bgra.end(), {i, uint8_t(10 * i), 0, 255});
  struct Case {
    uint16_t orientation;
    int width;
    const char* rows;
  };
  // Orientation 6 is a quarter turn clockwise: the rows abc and def become da, eb and fc, written
  // as daebfc with width 2. Orientations 5 to 8 swap the sides. The values 9 and 0 lie outside the
  // range 1 to 8 and leave the picture as it is.
  const Case cases[] = {{1, 3, "abcdef"}, {2, 3, "cbafed"}, {3, 3, "fedcba"}, {4, 3, "defabc"},
                        {5, 2, "adbecf"}, {6, 2, "daebfc"}, {7, 2, "fcebda"}, {8, 2, "cfbead"},
                        {9, 3, "abcdef"}, {0, 3, "abcdef"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    std::optional<Image> image =
        Image::Decode(fx::Png(stored, {.exif = fx::Exif({.orientation = c.orientation}, false)}));
    ASSERT_TRUE(image);
    // The value is reported as the file has it, even when it is outside the valid range.
    ASSERT_EQ(image->Orientation(), c.orientation);
    image->ApplyOrientation();
    EXPECT_TRUE(image->Oriented());
    ASSERT_EQ(image->Width(), c.width);
    // There are six pixels in every case, so the width settles the height.
    ASSERT_EQ(image->Height(), 6 / c.width);
    std::string letters;
    for (size_t at = 0; at < image->Pixels().size(); at += 4) letters += char('a' + image->Pixels()[at]);
    EXPECT_EQ(letters, c.rows);
    // Once upright, asking again changes nothing; the property stays.
    image->ApplyOrientation();
    // A second turn would show in the letters: orientation 6 applied twice gives fedcba instead of
    // daebfc. Because the property stays, the image has to remember by itself that it has been
    // turned.
    std::string again;
    for (size_t at = 0; at < image->Pixels().size(); at += 4) again += char('a' + image->Pixels()[at]);
    EXPECT_EQ(again, c.rows);
    EXPECT_EQ(image->Orientation(), c.orientation);
  }
}

TEST(ImageLoad, OrientationFromJpegExifAndTiffTag) {
  const fx::Picture picture = fx::Blocks(48, 32);
  auto jpeg = Image::Decode(fx::Jpeg(picture, {.exif = fx::Exif({.orientation = 6})}));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->Orientation(), 6);
  auto tiff = Image::Decode(fx::Tiff(fx::Reference(), {.orientation = 8}));
  ASSERT_TRUE(tiff);
  EXPECT_EQ(tiff->Orientation(), 8);
  // Rows as stored: the tag does not turn the pixels on loading.
  EXPECT_EQ(PixelsOf(*tiff), fx::Reference().bgra);
  tiff->ApplyOrientation();
  // Orientation 8 is a quarter turn, so the width is now the 2 rows of the stored picture.
  EXPECT_EQ(tiff->Width(), 2);
}

TEST(ImageLoad, ResolutionsFromEachFormatAnd96Without) {
  const fx::Picture picture = fx::Reference();
  const fx::Picture blocks = fx::Blocks(16, 16);
  struct Case {
    const char* name;
    fx::Bytes file;
    double expected;
  };
  // Per-metre values are multiplied by 0.0254 and per-centimetre ones by 2.54, so 100 becomes 254
  // and 50 becomes 127. When a JPEG has both kinds, the JFIF density wins over the EXIF one.
  // Density unit 0 gives just a ratio of 3 to 2, no resolution, so 96 applies.
  const Case cases[] = {
      {"png pHYs", fx::Png(picture, {.pixelsPerMetre = 11811}), 11811 * 0.0254},
      {"jpeg JFIF per inch", fx::Jpeg(blocks, {.densityUnit = 1, .xDensity = 300, .yDensity = 300}), 300},
      {"jpeg JFIF per cm", fx::Jpeg(blocks, {.densityUnit = 2, .xDensity = 100, .yDensity = 100}), 254},
      {"jpeg EXIF", fx::Jpeg(blocks, {.exif = fx::Exif({.xResolution = 72, .yResolution = 72, .resolutionUnit = 2})}), 72},
      {"jpeg EXIF per cm", fx::Jpeg(blocks, {.exif = fx::Exif({.xResolution = 50, .yResolution = 50, .resolutionUnit = 3})}), 127},
      {"jpeg JFIF over EXIF",
       fx::Jpeg(blocks, {.densityUnit = 1, .xDensity = 200, .yDensity = 200, .exif = fx::Exif({.xResolution = 72, .yResolution = 72})}),
       200},
      {"bmp", fx::Bmp(picture, {.pixelsPerMetre = 3780}), 3780 * 0.0254},
      {"tiff", fx::Tiff(picture, {.resolution = 150.0f}), 150},
      {"png without", fx::Png(picture), 96},
      {"jpeg aspect only", fx::Jpeg(blocks, {.densityUnit = 0, .xDensity = 3, .yDensity = 2}), 96},
      {"gif", fx::Gif(picture), 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto image = Image::Decode(c.file);
    ASSERT_TRUE(image);
    // The tolerance is tight enough to catch rounding to whole dots: 11811 per metre is 299.9994
    // per inch and must not be reported as 300.
    EXPECT_NEAR(image->HorizontalResolution(), c.expected, 1e-6);
    EXPECT_NEAR(image->VerticalResolution(), c.expected, 1e-6);
  }
}

// Each format's file, cut at several places, and damaged headers: refused, never a crash.
TEST(ImageLoad, CutOffAndDamagedFilesFail) {
  const fx::Picture blocks = fx::Blocks(64, 48);
  const std::pair<const char*, fx::Bytes> files[] = {
      {"png", fx::Png(blocks)},
      {"jpeg", fx::Jpeg(blocks)},
      {"bmp", fx::Bmp(blocks, {})},
      {"bmp rle8", fx::Bmp(blocks, {.bitCount = 8, .compression = 1})},
      {"gif", fx::Gif(blocks)},
      {"tiff", fx::Tiff(blocks)},
  };
  for (const auto& [name, file] : files) {
    SCOPED_TRACE(name);
    // The whole file has to load first; otherwise the refusals below would say nothing about the
    // cut.
    ASSERT_TRUE(Image::Decode(file));
    // The cuts fall within the signature, within or shortly after the headers, in the middle and
    // 16 bytes before the end. The last one matters most: nearly all of the picture is there, and
    // still no partly filled image may come back.
    for (size_t keep : {size_t{2}, size_t{10}, size_t{40}, file.size() / 2, file.size() - 16}) {
      EXPECT_FALSE(Image::Decode(std::span(file).first(keep))) << keep;
    }
  }
  const std::string text = "just some text, not a picture\n";
  EXPECT_FALSE(Image::Decode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
  // An empty span has no first byte to tell a format from and must simply fail.
  EXPECT_FALSE(Image::Decode({}));
  EXPECT_FALSE(Image::Load("/nonexistent/picture.png"));
}

// Pictures whose headers claim more than 2^28 pixels fail at once, whatever the file holds.
TEST(ImageLoad, OverThePixelLimitIsRefused) {
  const fx::Picture picture = fx::Blocks(16, 16);
  // The same small pictures with their sizes raised in the header to 20000 x 20000.
  fx::Bytes bmp = fx::Bmp(picture, {});
  // A BMP file holds its width at byte 18 and its height at byte 22, low byte first, so 0x20, 0x4E
  // reads as 20000. The product, 400,000,000, is above 2^28 = 268,435,456.
  for (int i : {18, 22}) {
    bmp[size_t(i)] = 0x20, bmp[size_t(i) + 1] = 0x4E, bmp[size_t(i) + 2] = 0, bmp[size_t(i) + 3] = 0;
  }
  fx::Bytes gif = fx::Gif(picture);
  // The GIF screen width and height, two bytes each at offsets 6 and 8, become 65535, more than
  // the 20000 used for the other two.
  for (size_t i : {size_t{6}, size_t{8}}) gif[i] = 0xFF, gif[i + 1] = 0xFF;
  fx::Bytes jpeg = fx::Jpeg(picture);
  // The marker's place depends on the segments before it, so it is searched for. The bound i + 8
  // keeps the last patched byte inside the file. JPEG stores the high byte first, hence 0x4E
  // before 0x20.
  for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // SOF0: length, precision, height, width
      jpeg[i + 5] = 0x4E, jpeg[i + 6] = 0x20, jpeg[i + 7] = 0x4E, jpeg[i + 8] = 0x20;
      break;
    }
  }
  const std::pair<const char*, fx::Bytes> files[] = {{"bmp", bmp}, {"gif", gif}, {"jpeg", jpeg}};
  for (const auto& [name, file] : files) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Image::Decode(file));
  }
  // The limit is the caller's: a picture one pixel over it fails, one at it loads.
  const std::pair<const char*, fx::Bytes> small[] = {
      {"png", fx::Png(picture)}, {"jpeg", fx::Jpeg(picture)}, {"bmp", fx::Bmp(picture, {})},
      {"gif", fx::Gif(picture)}, {"tiff", fx::Tiff(picture)}};
  for (const auto& [name, file] : small) {
    SCOPED_TRACE(name);
    // 16 x 16 is 256 pixels, so a limit of 255 is one too few and 256 just enough: the limit
    // itself is still allowed.
    EXPECT_FALSE(Image::Decode(file, 255));
    EXPECT_TRUE(Image::Decode(file, 256));
  }
  // One row more than fits: 2^15 * 2^13 is exactly 2^28, and the extra row adds 32768 pixels.
  EXPECT_FALSE(Image::Create(1 << 15, (1 << 13) + 1));
}

// Gives every test a new empty folder and removes it with its contents afterwards, so that a test
// can list the folder and find nothing but what it made itself.
class ImageSave : public testing::Test {
 protected:
  std::filesystem::path folder;
  void SetUp() override {
    // mkdtemp writes the name it chose over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/image-save-XXXXXX";
    folder = mkdtemp(name);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // Lists whatever is in the folder, so a temporary file left behind by a save would make the
  // comparison fail. The names are sorted because a directory iterator promises no order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(ImageSave, RgbaWithResolutionAndGammaOnlyWhileTheImageHasIt) {
  fx::Picture picture = fx::Reference();
  // Makes the first pixel clear while keeping its colour; the comparison of all bytes below shows
  // that saving does not wipe the colour under a clear pixel.
  picture.bgra[3] = 0;
  auto image = Image::Decode(fx::Png(picture, {.pixelsPerMetre = 11811, .gamma = 0.45455}));
  ASSERT_TRUE(image);
  ASSERT_TRUE(image->SavePng(folder / "with.png"));
  auto decoded = platform::ReadPngFile(folder / "with.png");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->kind, platform::PngSourceKind::ColourWithAlpha);
  EXPECT_EQ(decoded->bitDepth, 8);
  EXPECT_EQ(decoded->bgra, picture.bgra);
  // The density went from 11811 per metre to 299.9994 per inch on loading and must return to the
  // same whole number on saving.
  EXPECT_EQ(decoded->xPixelsPerUnit, 11811u);
  EXPECT_TRUE(decoded->densityInMetres);
  ASSERT_TRUE(decoded->fileGamma);
  // PNG stores gamma as a whole number of 1/100000, so the value read back can be compared no more
  // finely than that.
  EXPECT_NEAR(*decoded->fileGamma, 0.45455, 1e-5);

  // Clearing the gamma must make the next save leave it out of the file, not write a default one.
  image->SetGamma(std::nullopt);
  ASSERT_TRUE(image->SavePng(folder / "without.png"));
  decoded = platform::ReadPngFile(folder / "without.png");
  ASSERT_TRUE(decoded);
  EXPECT_FALSE(decoded->fileGamma);
  // The full stop sorts before the letter o, which puts with.png first.
  EXPECT_EQ(Names(), (std::vector<std::string>{"with.png", "without.png"}));
}

TEST_F(ImageSave, AFailedSaveLeavesNoFileAndTheTargetAsItWas) {
  auto image = Image::Decode(fx::Png(fx::Reference()));
  ASSERT_TRUE(image);
  // The first save fails because the parent folder does not exist, the second because a folder
  // already has the target's name. Neither may create the missing folder, leave a partial file or
  // put anything into the existing folder.
  EXPECT_FALSE(image->SavePng(folder / "missing" / "out.png"));
  std::filesystem::create_directory(folder / "a folder");
  EXPECT_FALSE(image->SavePng(folder / "a folder"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"a folder"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "a folder"));
  // An existing target is replaced whole.
  fx::WriteFile(folder / "old.png", {1, 2, 3});
  ASSERT_TRUE(image->SavePng(folder / "old.png"));
  EXPECT_TRUE(platform::ReadPngFile(folder / "old.png"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"a folder", "old.png"}));
}

TEST(ImageRotate, QuarterTurnsSwapTheResolutions) {
  auto image = Image::Create(3, 2);
  ASSERT_TRUE(image);
  image->SetResolution(300, 150);
  // A half turn, with or without a flip, keeps the axes, so 300 across stays 300 across.
  image->RotateFlip(RotateFlipType::Rotate180FlipX);
  EXPECT_EQ(image->HorizontalResolution(), 300);
  // A quarter turn makes the 3 x 2 picture 2 x 3 and has to take the resolutions along, 300 x 150
  // becoming 150 x 300; otherwise the printed size would be distorted.
  image->RotateFlip(RotateFlipType::Rotate90FlipNone);
  EXPECT_EQ(image->Width(), 2);
  EXPECT_EQ(image->HorizontalResolution(), 150);
  EXPECT_EQ(image->VerticalResolution(), 300);
}

}  // namespace

// Zub5ResizeImage over PNG and JPEG files made by the formats' own libraries: sizes, densities,
// codes, round trips with their pixels, and the JPEG files it writes as libjpeg reads them.
#include <gtest/gtest.h>

#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "HostilePaths.h"
#include "ImageFixtures.h"
#include "Zub5Api.h"
#include "Zub5TestSetup.h"
#include "platform/Jpeg.h"
#include "platform/PngReader.h"
#include "platform/PngWriter.h"

namespace {

using image_fixtures::Bytes;

// Runs the resize export on small files and checks what comes out. A test writes its input into
// the fixture's scratch folder with Write, passes that path to Resize, then decodes the output
// with ReadPng, ReadJpeg or libjpeg and compares size, pixels and density. GoogleTest builds a new
// fixture for each test, so tests share no fixture state, but the loops within a test reuse names
// such as in.png and out.png from case to case.
class Zub5Resize : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }
  std::string Write(const std::string& name, const Bytes& bytes) const {
    image_fixtures::WriteFile(Path(name), bytes);
    return Path(name);
  }
  // The export with UTF-8 paths; the size it reported in `size`.
  int32_t Resize(int32_t maxWidth, int32_t maxHeight, const std::string& input, const std::string& output,
                 std::array<int32_t, 2>* size = nullptr) const {
    // Starts at -7 so that a size the export never wrote cannot pass for a real one.
    std::array<int32_t, 2> reported{-7, -7};
    // Each byte becomes one UTF-16 unit, which gives the right path for ASCII names.
    const std::u16string in(input.begin(), input.end());
    const std::u16string out(output.begin(), output.end());
    const int32_t result = Zub5ResizeImage({maxWidth, maxHeight}, in.c_str(), out.c_str(), reported.data());
    if (size != nullptr) *size = reported;
    return result;
  }

  test_support::ScratchFolder folder_;
};

// An opaque picture of its blocks with its alpha dropped: the colour PNG the tests start from.
image_fixtures::Picture Blocks(int width, int height) { return image_fixtures::Blocks(width, height); }

// A PNG of the blocks with 1 to 4 channels (the fixtures' PNGs all have four), written by the
// platform's writer.
Bytes BlocksPng(int width, int height, int channels, std::optional<uint32_t> pixelsPerMetre = std::nullopt) {
  // The row is the channel count and its entries are offsets into a blue, green, red, alpha pixel:
  // 1 keeps blue, 2 keeps blue and alpha, 3 drops alpha. Row 0 only makes the count usable as an
  // index.
  static constexpr int kKept[5][4] = {{}, {0}, {0, 3}, {0, 1, 2}, {0, 1, 2, 3}};
  const image_fixtures::Picture picture = Blocks(width, height);
  Bytes pixels;
  for (size_t i = 0; i < picture.bgra.size(); i += 4) {
    for (int c = 0; c < channels; ++c) pixels.push_back(picture.bgra[i + kKept[channels][c]]);
  }
  const test_support::ScratchFolder folder;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
  // function that returns bytes.
  EXPECT_TRUE(zub5_test::WritePngPixels(folder.Path() / "blocks.png", width, height, channels, pixels,
                                        pixelsPerMetre));
  return image_fixtures::ReadFile(folder.Path() / "blocks.png");
}

Bytes ColourPng(int width, int height, std::optional<uint32_t> pixelsPerMetre = std::nullopt) {
  return BlocksPng(width, height, 3, pixelsPerMetre);
}

std::optional<platform::DecodedPng> ReadPng(const std::string& path) { return platform::ReadPngFile(path); }

struct SizeCase {
  const char* name;
  int width, height;
  // With nullopt the PNG is written without a density, which the export then treats as 72 dpi.
  std::optional<uint32_t> pixelsPerMetre;
  int32_t maxWidth, maxHeight;
  int expectedWidth, expectedHeight;
  // The input's size in thousandths of an inch, cut to whole numbers and unaffected by the
  // scaling: 721 pixels at 72 dpi are 10013.9, so 10013.
  std::array<int32_t, 2> expectedSize;
  // The output's density falls with its pixel count, so the printed size stays about the same. It
  // matches a whole number of dpi: 4000 pixels at 300 dpi cut to 1000 give 75 dpi, or 2953 per
  // metre, and 72 * 720 / 721 = 71.9 becomes 71 dpi, or 2795.
  uint32_t expectedPixelsPerMetre;
};

TEST_F(Zub5Resize, SizesAndDensities) {
  const std::vector<SizeCase> cases = {
      {"no density counts as 72 dpi", 720, 360, std::nullopt, 1000, 1000, 720, 360, {10000, 5000}, 2835},
      {"exactly the maximum", 720, 360, std::nullopt, 720, 360, 720, 360, {10000, 5000}, 2835},
      {"one pixel wider", 721, 360, std::nullopt, 720, 360, 720, 359, {10013, 5000}, 2795},
      {"4000 x 3000 into 1000 x 1000", 4000, 3000, 11811, 1000, 1000, 1000, 750, {13333, 10000}, 2953},
      {"2 x 2 into 1 x 1", 2, 2, std::nullopt, 1, 1, 1, 1, {27, 27}, 1417},
  };
  for (const SizeCase& c : cases) {
    const std::string input = Write("in.png", ColourPng(c.width, c.height, c.pixelsPerMetre));
    std::array<int32_t, 2> size{};
    // ASSERT stops the whole table at a failed resize; going on would read the out.png left by the
    // case before.
    ASSERT_EQ(Resize(c.maxWidth, c.maxHeight, input, Path("out.png"), &size), 0) << c.name;
    EXPECT_EQ(size, c.expectedSize) << c.name;
    const auto written = ReadPng(Path("out.png"));
    ASSERT_TRUE(written) << c.name;
    EXPECT_EQ(written->width, c.expectedWidth) << c.name;
    EXPECT_EQ(written->height, c.expectedHeight) << c.name;
    EXPECT_TRUE(written->densityInMetres) << c.name;
    EXPECT_EQ(written->xPixelsPerUnit, c.expectedPixelsPerMetre) << c.name;
    // Only pictures that already fit keep their dimensions, and those must come through with every
    // pixel unchanged.
    if (c.width == c.expectedWidth && c.height == c.expectedHeight) {
      EXPECT_EQ(written->bgra, ReadPng(input)->bgra) << c.name << ": copied unresampled";
    }
  }
}

TEST_F(Zub5Resize, TwoByTwoIntoOneKeepsTheLastPixel) {
  // The picture is kept bottom-up, so its last row is the top row: the top-right pixel.
  const image_fixtures::Picture picture{
      2, 2, {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 1, 2, 3, 255}};
  const std::string input = Write("in.png", image_fixtures::Png(picture));
  ASSERT_EQ(Resize(1, 1, input, Path("out.png")), 0);
  const auto written = ReadPng(Path("out.png"));
  ASSERT_TRUE(written);
  // Expects the second pixel of the buffer itself, so the reduction picks one pixel and does not
  // average: the mean of the blue values 10, 40, 70 and 1 would be 30. Alpha is left out of the
  // comparison.
  EXPECT_EQ(Bytes(written->bgra.begin(), written->bgra.begin() + 3), (Bytes{40, 50, 60}));
}

TEST_F(Zub5Resize, Codes) {
  const std::string png = Write("in.png", ColourPng(8, 8));
  const std::string upper = Write("IN.PNG", ColourPng(8, 8));
  const std::string jpeg = Write("in.JPEG", image_fixtures::Jpeg(Blocks(8, 8)));
  const std::string alpha = Write("alpha.png", BlocksPng(8, 8, 4));
  const std::string greyPng = Write("grey.png", BlocksPng(8, 8, 1));
  const std::string greyAlphaPng = Write("grey-alpha.png", BlocksPng(8, 8, 2));
  // A valid PNG under a name without an extension. Its refusal shows that the input kind is taken
  // from the name, while text.png below has the right name and fails only when its content is
  // read.
  const std::string noExtension = Write("picture", ColourPng(8, 8));
  const std::string gif = Write("in.gif", image_fixtures::Gif(Blocks(8, 8)));
  const std::string notAPicture = Write("text.png", Bytes{'h', 'e', 'l', 'l', 'o'});
  Bytes cutPng = ColourPng(64, 64);
  // Half of the file keeps the PNG signature and header, so the failure has to come from the
  // picture data that follows.
  cutPng.resize(cutPng.size() / 2);
  const std::string truncated = Write("cut.png", cutPng);
  Bytes cutJpeg = image_fixtures::Jpeg(image_fixtures::Photograph(64, 64));
  cutJpeg.resize(cutJpeg.size() / 2);
  const std::string corrupt = Write("cut.jpg", cutJpeg);

  struct CodeCase {
    const char* name;
    std::string input, output;
    // Used for both the maximum width and the maximum height.
    int32_t maximum;
    int32_t expected;
  };
  const std::vector<CodeCase> cases = {
      {"capital PNG", upper, Path("out.PNG"), 100, 0},
      {"capital JPEG", jpeg, Path("out.Jpg"), 100, 0},
      {"no extension", noExtension, Path("out.png"), 100, ZUB5_E_RESIZE_INPUT_KIND},
      {"a GIF", gif, Path("out.png"), 100, ZUB5_E_RESIZE_INPUT_KIND},
      {"output .bmp", png, Path("out.bmp"), 100, ZUB5_E_RESIZE_OUTPUT_KIND},
      {"not a picture", notAPicture, Path("out.png"), 100, ZUB5_E_RESIZE_CANNOT_READ},
      {"a missing file", Path("missing.png"), Path("out.png"), 100, ZUB5_E_RESIZE_CANNOT_READ},
      {"a truncated PNG", truncated, Path("out.png"), 100, ZUB5_E_RESIZE_CANNOT_READ},
      {"a corrupt JPEG", corrupt, Path("out.png"), 100, ZUB5_E_RESIZE_CANNOT_READ},
      {"output in a missing folder", png, Path("missing/out.png"), 100, ZUB5_E_RESIZE_CANNOT_WRITE},
      {"grey PNG as JPEG", greyPng, Path("out.jpg"), 100, 0},
      {"alpha as JPEG", alpha, Path("out.jpg"), 100, ZUB5_E_RESIZE_CANNOT_WRITE},
      {"grey and alpha as JPEG", greyAlphaPng, Path("out.jpg"), 100, ZUB5_E_RESIZE_CANNOT_WRITE},
      {"a maximum of 0", png, Path("out.png"), 0, ZUB5_E_RESIZE_CANNOT_SCALE},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the row's name tells which one
  // failed.
  for (const CodeCase& c : cases)
    EXPECT_EQ(Resize(c.maximum, c.maximum, c.input, c.output), c.expected) << c.name;

  // Fitting 4000 into 1000 divides both sides by 4, so the height of 1 becomes 0.25 and is cut to
  // 0, which the export reports as an error instead of raising it to 1.
  const std::string thin = Write("thin.png", ColourPng(4000, 1));
  EXPECT_EQ(Resize(1000, 1000, thin, Path("out.png")), ZUB5_E_RESIZE_CANNOT_SCALE)
      << "4000 x 1 scales to nothing";
  // The failed write into this folder in the table above must not have created it.
  EXPECT_FALSE(std::filesystem::exists(Path("missing")));
}

TEST_F(Zub5Resize, JpegDensities) {
  struct DensityCase {
    const char* name;
    // The unit is the JFIF code: 0 for none, 1 for dots per inch, 2 for dots per centimetre. 118
    // per centimetre is 299.7 dpi, taken as 300, so 600 pixels give 2000 thousandths of an inch.
    // Each axis uses its own density.
    int unit, x, y;
    std::array<int32_t, 2> expectedSize;  // of a 600 x 300 picture
  };
  const std::vector<DensityCase> cases = {
      {"118 dots per centimetre read as 300 dpi", 2, 118, 118, {2000, 1000}},
      {"dots per inch as given", 1, 150, 300, {4000, 1000}},
      {"no unit counts as 72 dpi", 0, 150, 300, {8333, 4166}},
      {"one value 0 counts as 72", 1, 0, 300, {8333, 1000}},
  };
  for (const DensityCase& c : cases) {
    const std::string input = Write(
        "in.jpg",
        image_fixtures::Jpeg(Blocks(600, 300), {.densityUnit = c.unit, .xDensity = c.x, .yDensity = c.y}));
    std::array<int32_t, 2> size{};
    EXPECT_EQ(Resize(1000, 1000, input, Path("out.png"), &size), 0) << c.name;
    EXPECT_EQ(size, c.expectedSize) << c.name;
  }
}

// Averages the absolute difference per byte: {10, 20} against {13, 19} gives (3 + 1) / 2 = 2.
// Buffers of different sizes, or empty ones, give a huge value so that they fail any sensible
// limit.
double MeanDifference(const Bytes& a, const Bytes& b) {
  if (a.size() != b.size() || a.empty()) return 1e9;
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
  return sum / static_cast<double>(a.size());
}

std::optional<platform::JpegPicture> ReadJpeg(const std::string& path) {
  return platform::DecodeJpegComponents(image_fixtures::ReadFile(path), uint64_t{1} << 28);
}

TEST_F(Zub5Resize, RoundTripsKeepPixelsAndColours) {
  // PNG to PNG: exact, with its density.
  const std::string png =
      Write("photo.png", image_fixtures::Png(image_fixtures::Photograph(64, 48), {.pixelsPerMetre = 11811}));
  ASSERT_EQ(Resize(1000, 1000, png, Path("copy.png")), 0);
  const auto original = ReadPng(png);
  const auto copy = ReadPng(Path("copy.png"));
  ASSERT_TRUE(original && copy);
  EXPECT_EQ(copy->bgra, original->bgra);
  // 300 dpi is 11811.02 pixels per metre, so this density survives a conversion to whole dpi and
  // back.
  EXPECT_EQ(copy->xPixelsPerUnit, 11811u);

  // JPEG to JPEG: within the codec's error.
  const std::string jpeg = Write("photo.jpg", image_fixtures::Jpeg(image_fixtures::Photograph(64, 48)));
  ASSERT_EQ(Resize(1000, 1000, jpeg, Path("copy.jpg")), 0);
  const auto jpegIn = ReadJpeg(jpeg);
  const auto jpegOut = ReadJpeg(Path("copy.jpg"));
  ASSERT_TRUE(jpegIn && jpegOut);
  // JPEG loses detail on each encoding, so the second generation is held to a small mean error and
  // not to equality.
  EXPECT_LT(MeanDifference(jpegIn->pixels, jpegOut->pixels), 3.0);

  // PNG to JPEG and back: red stays red and blue stays blue (the top-left block is red).
  const std::string blocks = Write("blocks.png", ColourPng(60, 40));
  ASSERT_EQ(Resize(1000, 1000, blocks, Path("blocks.jpg")), 0);
  const auto asJpeg = ReadJpeg(Path("blocks.jpg"));
  ASSERT_TRUE(asJpeg);
  ASSERT_EQ(asJpeg->components, 3);
  // Decoded JPEG pixels start with red and decoded PNG pixels with blue, hence index 0 for red
  // here and index 2 in the PNG checks below. A swap of the two in either direction would fail one
  // of these pairs.
  EXPECT_GT(asJpeg->pixels[0], 200);  // red
  EXPECT_LT(asJpeg->pixels[2], 60);   // blue
  ASSERT_EQ(Resize(1000, 1000, Path("blocks.jpg"), Path("back.png")), 0);
  const auto back = ReadPng(Path("back.png"));
  ASSERT_TRUE(back);
  EXPECT_GT(back->bgra[2], 200);  // red
  EXPECT_LT(back->bgra[0], 60);   // blue

  // A grey JPEG stays one channel; a CMYK one comes out as colour.
  const std::string grey =
      Write("grey.jpg", image_fixtures::Jpeg(Blocks(16, 16), {.colours = image_fixtures::JpegColours::Grey}));
  ASSERT_EQ(Resize(1000, 1000, grey, Path("grey-out.jpg")), 0);
  EXPECT_EQ(ReadJpeg(Path("grey-out.jpg"))->components, 1);
  const std::string cmyk =
      Write("cmyk.jpg", image_fixtures::Jpeg(Blocks(60, 40), {.colours = image_fixtures::JpegColours::Cmyk}));
  ASSERT_EQ(Resize(1000, 1000, cmyk, Path("cmyk.png")), 0);
  const auto fromCmyk = ReadPng(Path("cmyk.png"));
  ASSERT_TRUE(fromCmyk);
  EXPECT_EQ(fromCmyk->kind, platform::PngSourceKind::Colour);
  EXPECT_GT(fromCmyk->bgra[2], 200);
  EXPECT_LT(fromCmyk->bgra[0], 60);
}

// The standard tables (natural order) scaled to 20 percent and kept within 1 and 255.
std::vector<unsigned> ScaledTable(const std::vector<unsigned>& table) {
  std::vector<unsigned> scaled;
  // Adding 50 before dividing by 100 rounds to the nearest: 16 gives 370 / 100 = 3 and 99 gives
  // 2030 / 100 = 20. This is the factor libjpeg derives from quality 90.
  for (unsigned v : table) scaled.push_back(std::clamp((v * 20 + 50) / 100, 1u, 255u));
  return scaled;
}

TEST_F(Zub5Resize, WrittenJpegHasTheScaledStandardTablesAndTheDensity) {
  const std::vector<unsigned> luminance = {
      16, 11,  10,  16, 24, 40, 51, 61, 12,  12,  14,  19,  26, 58, 60, 55,  14,  13,  16,  24, 40, 57,
      69, 56,  14,  17, 22, 29, 51, 87, 80,  62,  18,  22,  37, 56, 68, 109, 103, 77,  24,  35, 55, 64,
      81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};
  // The standard chrominance table is 99 everywhere except its top-left 4 x 4 corner, so only that
  // corner is filled in, at row * 8 + column: the 26 of row 1, column 2 lands at index 10.
  std::vector<unsigned> chrominance(64, 99);
  const unsigned chromaTop[4][4] = {{17, 18, 24, 47}, {18, 21, 26, 66}, {24, 26, 56, 99}, {47, 66, 99, 99}};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) chrominance[r * 8 + c] = chromaTop[r][c];
  }
  const std::string png = Write("in.png", ColourPng(32, 32, 11811));
  ASSERT_EQ(Resize(1000, 1000, png, Path("out.jpg")), 0);

  const Bytes bytes = image_fixtures::ReadFile(Path("out.jpg"));
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  // The error manager has to be in place before the decoder is created, since creation already
  // reports through it. The standard one ends the process on a fatal error, so a broken file stops
  // the test run.
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  // libjpeg reads straight from this buffer without copying it, so bytes must stay alive and
  // unchanged while the decoder reads.
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  // Reading the header goes as far as the first scan, which is enough to load the tables and the
  // density without decoding pixels.
  ASSERT_EQ(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
  for (int t = 0; t < 2; ++t) {
    ASSERT_NE(info.quant_tbl_ptrs[t], nullptr);
    // libjpeg holds quantval in natural order, although the file stores it in zigzag order, so it
    // compares directly with the tables above.
    const std::vector<unsigned> read(info.quant_tbl_ptrs[t]->quantval, info.quant_tbl_ptrs[t]->quantval + 64);
    EXPECT_EQ(read, ScaledTable(t == 0 ? luminance : chrominance)) << "table " << t;
  }
  EXPECT_TRUE(info.saw_JFIF_marker);
  EXPECT_EQ(info.density_unit, 1);
  // The input's 11811 pixels per metre are 299.9994 dpi, so 300 shows that the density is rounded
  // and not cut to 299.
  EXPECT_EQ(info.X_density, 300);
  EXPECT_EQ(info.Y_density, 300);
  // Comes after the checks because the tables read through info belong to the decoder and are
  // released here.
  jpeg_destroy_decompress(&info);
}

}  // namespace

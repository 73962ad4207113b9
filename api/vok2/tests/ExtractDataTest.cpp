// Vok2ExtractData: the 237-byte record read from print files, its failure codes, the message in
// the caller's path string, the renderer choice and the PNG picture.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "JobInformation.h"
#include "PrintFileBuilder.h"
#include "RendererChoice.h"
#include "Vok2Api.h"
#include "Vok2ReaderProfile.h"
#include "platform/PngWriter.h"
#include "platform/TextConversion.h"

namespace vok2_test {
namespace {

using namespace printfile::test;  // NOLINT: the builder's names

// Print files are built in memory from a small description, written to a folder of the process's
// own and passed to the export, whose record is then checked byte by byte at fixed offsets.
// Pictures are read back with libpng and compared with the size of the reader's own preview. The
// background and renderer tests bypass the export and drive the reader directly, where ParseJob
// has to succeed before the background, the preview or a page is asked for. The size request packs
// the height into the upper 32 bits and the width into the lower 32.
uint64_t Request(uint32_t width, uint32_t height) { return uint64_t{height} << 32 | width; }

// Builds the value from single bytes because the record's fields sit at odd offsets such as 159.
// Each byte is widened to unsigned before the shift, so a top byte of 0x80 or more does not
// overflow an int.
uint32_t Le32(const uint8_t* record, size_t at) {
  return uint32_t{record[at]} | uint32_t{record[at + 1]} << 8 | uint32_t{record[at + 2]} << 16 |
         uint32_t{record[at + 3]} << 24;
}

// What a job is made of; every field a fixture sets has a value of its own.
struct JobShape {
  uint8_t inkSet = 20;                 // start byte 7
  bool driverSettings = true;
  uint8_t settings11 = 0;              // 0: the white flag is set
  uint8_t settings12 = 0;              // bit 0 preview variant, bit 1 job kind 3
  uint8_t settings16 = 0;              // non-zero: the settings' colour is the background
  // MakeJob uses this for the resolution down the page as well, so the two always match in these
  // files.
  uint16_t xResolution = 1200;
  uint8_t depth = 0;                   // graphics-start byte 13
  bool graphics = true;
  bool white = true;                   // the section carries white data
  std::string platenName = "Pl";
};

// Gives each settings byte a value that names its own position, so a record byte of 0x40 + 22 can
// only have come from settings byte 22. The overrides have to follow the loop, which would
// otherwise overwrite them.
DriverSettings DistinctSettings(const JobShape& shape) {
  DriverSettings settings;
  for (size_t at = 6; at < 32; ++at) settings.Set(at, static_cast<uint8_t>(0x40 + at));
  settings.JobTime(1700000000)
      .Set(11, shape.settings11)
      .Set(12, shape.settings12)
      .Set(16, shape.settings16)
      .Set(25, 0x85)  // the signed bytes are negative: widening must keep the sign
      .Set(26, 0xFE)
      .Set(27, 0x80)
      .Set(31, 0x7F);
  return settings;
}

PrintFileBuilder MakeJob(const JobShape& shape) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = shape.inkSet;
  job.Start(start).PlatenInches(2, 1).HeadMoveMode(0);
  job.JobName("Vok2 job").PlatenName(shape.platenName).PrintCount(7);
  if (shape.driverSettings) job.DriverSettingsRecord(DistinctSettings(shape));
  // The closing 3 is the value expected at record byte 158.
  job.DriverSettings2(1, 0, 254, 0, 3);
  if (shape.graphics) {
    job.GraphicsStartRecord({.color = 1,
                             .white = static_cast<uint8_t>(shape.white ? 1 : 0),
                             .xResolution = shape.xResolution,
                             .yResolution = shape.xResolution,
                             .multiPass = 3,
                             .depth = shape.depth,
                             .flags = 1})
        .Compress(0);
    job.Lf(0).RasterRaw(kCodeRasterC, std::vector<uint8_t>(40, 0xF0));
    if (shape.white) job.RasterRaw(kCodeRasterW4chNormal, std::vector<uint8_t>(60, 0xFF));
    job.GraphicsEnd();
  }
  // The two totals are given white first, 4321 then 8765, but the record holds them the other way
  // round: colour at 225, white at 229.
  job.DotCount136({{0, {10, 20, 30}}, {4, {1, 2, 3}}}, 4321, 8765);
  job.End();
  return job;
}

class Vok2Extract : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("vok2_extract_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::u16string Write(const std::vector<uint8_t>& bytes, const char* leaf = "job.zkx2") {
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // its name is returned.
    std::ofstream(dir_ / leaf, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return Name(leaf);
  }
  std::u16string Name(const char* leaf) const { return platform::Utf8ToUtf16Lossy((dir_ / leaf).string()); }

  // Runs the export on a copy of the path; the record starts as 0xEE bytes.
  int Extract(const std::u16string& path, std::vector<uint8_t>& record, const char16_t* png = nullptr,
              uint64_t size = 0) {
    // The fill tells three outcomes apart: 0xEE means untouched, 0 means cleared, and other values
    // were written by the export.
    record.assign(sizeof(Vok2JobInfoRecord), 0xEE);
    // The export may write a message over its path argument, so it gets a copy and the caller's
    // string can be used again.
    std::u16string buffer = path;
    return Vok2ExtractData(buffer.data(), reinterpret_cast<JobInfoRecord*>(record.data()), png, size);
  }

  std::filesystem::path dir_;
};

TEST_F(Vok2Extract, EveryOffsetOfTheRecordFromADistinctValueJob) {
  JobShape shape;
  shape.settings11 = 0;
  shape.settings16 = 9;
  shape.platenName = "Platen-10c";  // 10 characters: the first 8 without a terminator
  std::vector<uint8_t> r;
  ASSERT_EQ(Extract(Write(MakeJob(shape).bytes), r), 0);

  EXPECT_EQ(r[0], 0x40 + 22);
  EXPECT_STREQ(reinterpret_cast<const char*>(&r[1]), "Vok2 job");
  // The expected text goes through localtime_r as well, so the comparison holds in whatever time
  // zone the test runs.
  const std::time_t seconds = 1700000000;
  std::tm local{};
  ASSERT_NE(localtime_r(&seconds, &local), nullptr);
  char date[20] = {};
  ASSERT_GT(std::strftime(date, sizeof date, "%d/%m/%Y %H:%M", &local), 0u);
  EXPECT_STREQ(reinterpret_cast<const char*>(&r[129]), date);
  // Needs the explicit length: with no terminator, reading as a C string would run on into byte
  // 157.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[149]), 8), "Platen-1");
  EXPECT_EQ(r[157], 2);  // start byte 7 = 20
  EXPECT_EQ(r[158], 3);  // settings2 byte 21
  EXPECT_EQ(Le32(r.data(), 159), 1u);  // settings byte 30 = 0x5E has bit 1
  EXPECT_EQ(r[163], 1);
  EXPECT_EQ(r[164], 0x40 + 15);
  EXPECT_EQ(r[165], 0x40 + 13);
  EXPECT_EQ(r[166], 0x40 + 8);
  EXPECT_EQ(r[167], 1);  // graphics-start byte 14 bit 0 with byte 12 = 0
  EXPECT_EQ(r[168], 0x40 + 14);
  EXPECT_EQ(Le32(r.data(), 169), 0x5758u);  // bytes 23 and 24, big-endian
  EXPECT_EQ(Le32(r.data(), 183), 1u);       // settings byte 11 is 0
  EXPECT_EQ(Le32(r.data(), 187), 1u);       // graphics-start byte 10 = 3
  EXPECT_EQ(Le32(r.data(), 191), 1u);
  // Settings bytes 17, 18 and 19 hold 0x51, 0x52 and 0x53, with byte 17 ending up lowest.
  EXPECT_EQ(Le32(r.data(), 195), 0x535251u);
  EXPECT_EQ(r[199], 0x40 + 20);
  EXPECT_EQ(r[200], 0x40 + 29);
  EXPECT_EQ(r[201], 0x40 + 21);
  EXPECT_EQ(r[202], 0x40 + 6);
  EXPECT_EQ(r[203], 0x40 + 28);
  EXPECT_EQ(r[204], 0x40 + 7);
  // 0x85 is 133 unsigned and 133 - 256 = -123 signed. Likewise 0xFE gives -2, 0x80 gives -128 and
  // 0x7F stays 127. Widening without the sign would show 133 here.
  EXPECT_EQ(static_cast<int32_t>(Le32(r.data(), 205)), -123);
  EXPECT_EQ(static_cast<int32_t>(Le32(r.data(), 209)), -2);
  EXPECT_EQ(static_cast<int32_t>(Le32(r.data(), 213)), -128);
  EXPECT_EQ(static_cast<int32_t>(Le32(r.data(), 217)), 127);
  EXPECT_EQ(Le32(r.data(), 221), 1u);  // settings byte 10 = 0x4A
  EXPECT_EQ(Le32(r.data(), 225), 8765u);  // colour ink
  EXPECT_EQ(Le32(r.data(), 229), 4321u);  // white ink
  EXPECT_EQ(Le32(r.data(), 233), 7u);
  // Nothing of the caller's bytes is left: the record was cleared before it was filled.
  for (size_t at : {173u, 177u, 178u, 182u}) EXPECT_EQ(r[at], 0) << at;
}

TEST_F(Vok2Extract, TheGraphicsStartPairsGoToTheirOwnOffsets) {
  // Two sections: the second's bytes 11 and 12 go to the first pair after a section with white,
  // to the second pair after a colour-only one.
  for (const bool firstHasWhite : {true, false}) {
    PrintFileBuilder job;
    StartCommand start;
    start.inkSet = 20;
    // Has to agree with the two graphics sections written below.
    start.images = 2;
    job.Start(start).PlatenInches(2, 1).HeadMoveMode(0);
    job.GraphicsStartRecord({.color = 1, .white = static_cast<uint8_t>(firstHasWhite ? 1 : 0)}).Compress(0);
    job.Lf(0).RasterRaw(kCodeRasterC, std::vector<uint8_t>(40, 0xF0));
    if (firstHasWhite) job.RasterRaw(kCodeRasterW4chNormal, std::vector<uint8_t>(60, 0xFF));
    job.GraphicsEnd();
    // The two values differ so that a swap would show: byte 11 = 5 is reduced to a flag of 1,
    // while byte 12 = 6 is copied unchanged.
    job.GraphicsStartRecord({.color = 1, .white = 1, .byte11 = 5, .byte12 = 6}).Compress(0);
    job.Lf(0).RasterRaw(kCodeRasterC, std::vector<uint8_t>(40, 0xF0));
    job.RasterRaw(kCodeRasterW4chNormal, std::vector<uint8_t>(60, 0xFF));
    job.GraphicsEnd().End();
    std::vector<uint8_t> r;
    ASSERT_EQ(Extract(Write(job.bytes), r), 0);
    // Each pair is a four-byte flag followed directly by a one-byte value: 178 to 181 and then
    // 182, or 173 to 176 and then 177.
    const size_t flag = firstHasWhite ? 178 : 173, value = firstHasWhite ? 182 : 177;
    const size_t otherFlag = firstHasWhite ? 173 : 178, otherValue = firstHasWhite ? 177 : 182;
    EXPECT_EQ(Le32(r.data(), flag), 1u) << firstHasWhite;
    EXPECT_EQ(r[value], 6) << firstHasWhite;
    // The pair that was not chosen must stay zero, which also shows that the first section's own
    // bytes set neither.
    EXPECT_EQ(Le32(r.data(), otherFlag), 0u) << firstHasWhite;
    EXPECT_EQ(r[otherValue], 0) << firstHasWhite;
  }
}

TEST_F(Vok2Extract, JobKindAndDateFollowStartByte7AndTheSettings) {
  struct Case {
    uint8_t inkSet;
    uint8_t settings12;
    bool settings;
    uint8_t kind;
  };
  // Bit 1 of settings byte 12 turns ink set 16 from kind 0 into kind 3, and bit 0 does not. Ink
  // sets 18 and 4 carry the same bit yet keep kinds 2 and 1, so the bit counts for 16 alone among
  // these.
  for (const Case c : {Case{16, 2, true, 3}, Case{16, 1, true, 0}, Case{18, 2, true, 2}, Case{4, 2, true, 1},
                       Case{16, 0, false, 0}}) {
    JobShape shape;
    shape.inkSet = c.inkSet;
    shape.settings12 = c.settings12;
    shape.driverSettings = c.settings;
    shape.white = c.inkSet != 16;
    std::vector<uint8_t> r;
    ASSERT_EQ(Extract(Write(MakeJob(shape).bytes), r), 0) << int{c.inkSet};
    EXPECT_EQ(r[157], c.kind) << int{c.inkSet} << " " << int{c.settings12};
    // Without driver settings there is no date.
    EXPECT_EQ(r[129] == 0, !c.settings) << int{c.inkSet};
  }
}

// The order of the checks shows in the record: a job without graphics fails before the record is
// touched, while a bad picture name is found only after it has been filled.
TEST_F(Vok2Extract, FailuresAndWhatTheyLeaveInTheRecord) {
  JobShape noGraphics;
  noGraphics.graphics = false;
  std::vector<uint8_t> r;
  EXPECT_EQ(Extract(Write(MakeJob(noGraphics).bytes), r), -2202);
  EXPECT_EQ(r, std::vector<uint8_t>(sizeof(Vok2JobInfoRecord), 0xEE));

  const std::u16string file = Write(MakeJob(JobShape{}).bytes);
  // Refused for its extension, with a code of its own. The check ignores case, since fitted.PNG is
  // accepted in the picture test.
  const std::u16string jpg = Name("picture.jpg");
  EXPECT_EQ(Extract(file, r, jpg.c_str()), -2305);
  EXPECT_EQ(r[157], 2);  // filled before the name was refused
  EXPECT_FALSE(std::filesystem::exists(dir_ / "picture.jpg"));

  // The extension is fine but the folder does not exist, so the failure comes from writing and
  // gives -2304.
  const std::u16string unwritable = Name("missing/picture.png");
  EXPECT_EQ(Extract(file, r, unwritable.c_str()), -2304);

  EXPECT_EQ(Extract(Name("absent.zkx2"), r), -2201);
  // An empty path, a null path and a null record all share the code of a file that cannot be
  // opened.
  EXPECT_EQ(Extract(u"", r), -2201);
  EXPECT_EQ(Vok2ExtractData(nullptr, reinterpret_cast<JobInfoRecord*>(r.data()), nullptr, 0), -2201);
  std::u16string path = file;
  EXPECT_EQ(Vok2ExtractData(path.data(), nullptr, nullptr, 0), -2201);
}

// The message of a parse failure replaces the caller's path, never beyond that string's end.
TEST_F(Vok2Extract, TheParseMessageStaysInsideThePathString) {
  // A single byte that is not a valid command makes the parse fail with a message of known length,
  // 18 characters.
  Write({0x41}, "b.z");  // "illegal command 41"
  const std::string message = "illegal command 41";
  const auto previous = std::filesystem::current_path();
  // Relative names work only from inside this folder, and they are what makes path strings shorter
  // than the message possible.
  std::filesystem::current_path(dir_);
  struct Case {
    std::string path;
    std::string expected;
  };
  const std::string longPath = (dir_ / "b.z").string();
  // The path's length caps the message: "b.z" has room for 3 characters and gives "ill", "./b.z"
  // has room for 5 and gives "illeg", and the full path is long enough for all 18.
  for (const Case& c : {Case{"b.z", "ill"}, Case{"./b.z", "illeg"}, Case{longPath, message}}) {
    const std::u16string wide = platform::Utf8ToUtf16Lossy(c.path);
    // Exactly the string and its NUL: a write past them is caught by AddressSanitizer.
    auto buffer = std::make_unique<char16_t[]>(wide.size() + 1);
    // Copies the terminator as well, because the export finds the end of the caller's string by
    // it.
    std::memcpy(buffer.get(), wide.c_str(), (wide.size() + 1) * sizeof(char16_t));
    Vok2JobInfoRecord record;
    EXPECT_EQ(Vok2ExtractData(buffer.get(), &record, nullptr, 0), -2201) << c.path;
    EXPECT_EQ(platform::Utf16ToUtf8(std::u16string(buffer.get())).value_or(""), c.expected) << c.path;
  }
  // The working directory belongs to the whole process, so it is put back before TearDown deletes
  // the folder.
  std::filesystem::current_path(previous);
}

// read stays false if the file cannot be opened or libpng reports an error, so a test has to check
// it before it uses the other values. The densities stay 0 when the file has no pHYs chunk.
struct PngFacts {
  bool read = false;
  uint32_t width = 0, height = 0, xPerMetre = 0, yPerMetre = 0;
  std::vector<uint8_t> rgba;
};

PngFacts ReadPng(const std::filesystem::path& path) {
  PngFacts facts;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return facts;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here with a non-zero value. The block is then skipped,
  // and control still reaches the calls that free the structures and close the file.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    // The identity transform keeps the samples as they are stored, so nothing is converted before
    // the facts are taken.
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    facts.width = png_get_image_width(png, info);
    facts.height = png_get_image_height(png, info);
    png_uint_32 x = 0, y = 0;
    int unit = 0;
    if (png_get_pHYs(png, info, &x, &y, &unit) != 0) facts.xPerMetre = x, facts.yPerMetre = y;
    png_bytepp rows = png_get_rows(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    // The rows belong to the libpng structures, so they are copied out before those are destroyed
    // below.
    for (uint32_t row = 0; row < facts.height; ++row) facts.rgba.insert(facts.rgba.end(), rows[row], rows[row] + rowBytes);
    // Set last, so an error part of the way through leaves it false.
    facts.read = true;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return facts;
}

TEST_F(Vok2Extract, PictureOfA1200DpiTwoBitJobIsHalvedAndFits) {
  JobShape shape;
  shape.depth = 5;  // 2-bit colour and white
  const std::u16string file = Write(MakeJob(shape).bytes);
  // A second reader on the same file supplies the unscaled preview size that the picture is
  // measured against.
  printfile::CZkx2File reader(file.c_str());
  char16_t text[64] = {};
  uint32_t background = 0;
  ASSERT_GE(reader.ParseJob(text, 64, background), 0);
  const printfile::PreviewView preview = reader.JobPreview();
  ASSERT_GT(preview.width, 0);

  std::vector<uint8_t> r;
  const std::u16string own = Name("own.png");
  ASSERT_EQ(Extract(file, r, own.c_str()), 0);
  const PngFacts whole = ReadPng(dir_ / "own.png");
  ASSERT_TRUE(whole.read);
  // Only the width is halved. As the density across drops from 150 to 75 dpi with it, the picture
  // keeps its physical size.
  EXPECT_EQ(whole.width, static_cast<uint32_t>(preview.width / 2));
  EXPECT_EQ(whole.height, static_cast<uint32_t>(preview.height));
  EXPECT_EQ(whole.xPerMetre, platform::PixelsPerMetre(75));  // 1200 / 8, halved with the width
  EXPECT_EQ(whole.yPerMetre, platform::PixelsPerMetre(150));

  const std::u16string fitted = Name("fitted.PNG");
  ASSERT_EQ(Extract(file, r, fitted.c_str(), Request(300, 300)), 0);
  const PngFacts small = ReadPng(dir_ / "fitted.PNG");
  ASSERT_TRUE(small.read);
  // The width fills the requested box exactly, and the height follows from the aspect ratio.
  EXPECT_EQ(small.width, 300u);
  EXPECT_LE(small.height, 300u);
  // The aspect ratio is kept within a pixel.
  const double expected = 300.0 * whole.height / whole.width;
  // One pixel of tolerance covers the rounding of the scaled height to a whole number.
  EXPECT_NEAR(small.height, expected, 1.0);
  // The density scales with the width: 75 dpi at half the preview width becomes 75 * 300 / (width
  // / 2), which is 150 * 300 / width.
  EXPECT_EQ(small.xPerMetre, platform::PixelsPerMetre(150.0 * 300 / preview.width));
}

// The background the preview is drawn over.
TEST_F(Vok2Extract, BackgroundColourRules) {
  struct Case {
    uint8_t inkSet;
    uint8_t settings16;
    uint32_t background;
  };
  // Ink set 16 gets white whatever settings byte 16 holds. Ink sets 20 and 4 take the settings'
  // colour 0x535251 when that byte is 1, and ink set 20 falls back to black when it is 0.
  for (const Case c : {Case{20, 0, 0x000000}, Case{16, 0, 0xFFFFFF}, Case{20, 1, 0x535251}, Case{16, 1, 0xFFFFFF},
                       Case{4, 1, 0x535251}}) {
    JobShape shape;
    shape.inkSet = c.inkSet;
    shape.settings16 = c.settings16;
    const std::u16string file = Write(MakeJob(shape).bytes);
    printfile::CZkx2File reader(file.c_str());
    char16_t text[64] = {};
    uint32_t parsed = 0;
    ASSERT_GE(reader.ParseJob(text, 64, parsed), 0);
    EXPECT_EQ(vok2::Vok2Background(reader), c.background) << int{c.inkSet} << " " << int{c.settings16};
  }
}

// Turns one renderer into a function with the chooser's signature that ignores its arguments. The
// renderer is a template parameter because a plain function pointer has no place to carry it.
template <printfile::PreviewLineRenderer R>
printfile::PreviewLineRenderer Always(const printfile::PreviewRendererSet&, const printfile::RenderRequest&) {
  return R;
}

// Each row: the file's white data, white flag (settings byte 11 = 0), resolution across and
// settings byte 12 bit 0, and the renderer whose pixels the preview must hold.
TEST_F(Vok2Extract, RendererChoiceDrawsWithTheNamedRenderer) {
  using namespace printfile;  // NOLINT: the renderers' names
  struct Case {
    bool white;
    bool whiteFlag;
    uint16_t xResolution;
    uint8_t variant;
    RendererChooser expected;
    const char* name;
  };
  const Case cases[] = {
      {true, true, 1200, 1, &Always<&RenderPreviewLine3>, "3"},
      {true, true, 1200, 0, &Always<&RenderPreviewLine2b>, "2b"},
      {true, true, 600, 1, &Always<&RenderPreviewLine1b>, "1b"},
      {true, true, 600, 0, &Always<&RenderPreviewLine1c>, "1c"},
      {true, false, 1200, 1, &Always<&RenderPreviewLine2a>, "2a"},
      {true, false, 600, 0, &Always<&RenderPreviewLine1a>, "1a"},
      {false, true, 1200, 0, &Always<RenderPreviewLineCmyk2>, "cmyk2"},
      {false, true, 600, 1, &Always<RenderPreviewLineCmyk1>, "cmyk1"},
  };
  for (const Case& c : cases) {
    JobShape shape;
    shape.white = c.white;
    shape.inkSet = c.white ? 20 : 16;  // a colour-only job has no white data
    // The sense is inverted: a zero in settings byte 11 is what sets the white flag.
    shape.settings11 = c.whiteFlag ? 0 : 1;
    shape.settings12 = c.variant;
    shape.xResolution = c.xResolution;
    const std::u16string file = Write(MakeJob(shape).bytes);
    CZkx2File reader(file.c_str());
    char16_t text[64] = {};
    uint32_t parsed = 0;
    ASSERT_GE(reader.ParseJob(text, 64, parsed), 0) << c.name;
    const uint32_t background = vok2::Vok2Background(reader);
    // Draws through the rule under test; the same page is drawn again below with the expected
    // renderer forced.
    ASSERT_TRUE(reader.DrawJobPage(reader.JobImageCount(), background, &ChooseVok2Renderer)) << c.name;
    const PreviewView chosen = reader.JobPreview();
    const size_t bytes = static_cast<size_t>(chosen.width) * static_cast<size_t>(chosen.height) * 4;
    // Has to be a copy, because the view's pixels are read again after the second drawing has
    // replaced them.
    const std::vector<uint8_t> drawn(chosen.pixels, chosen.pixels + bytes);
    // Looks up the page of the same image number that DrawJobPage was given, so both drawings
    // cover the same data.
    const int page = reader.imagePage[static_cast<size_t>(reader.JobImageCount())];
    ASSERT_EQ(reader.RenderPage(page, 0, background, reader.blackBackground == 0 ? 1 : 0, c.expected), 0);
    // Compares inside EXPECT_TRUE so that a mismatch prints the renderer's name and not two whole
    // pixel buffers.
    EXPECT_TRUE(drawn == std::vector<uint8_t>(chosen.pixels, chosen.pixels + bytes)) << c.name;
  }
}

// Checks the choice alone by comparing function pointers, with no file and no drawing, so a
// failure here points at the rule and not at the reader.
TEST(Vok2RendererChoice, EveryRequestNamesItsRenderer) {
  using namespace printfile;  // NOLINT
  const PreviewRendererSet& set = ApiPreviewRenderers();
  struct Case {
    bool withWhite, onBlack, across1200;
    int variant;
    PreviewLineRenderer expected;
  };
  // With white on black, resolution and variant together select among four renderers. The rows
  // without black, and those without white, differ by resolution: 2a or 1a, and colorLine2 or
  // colorLine1.
  for (const Case& c : {Case{true, true, true, 1, set.line3}, Case{true, true, true, 0, set.line2b},
                        Case{true, true, false, 1, set.line1b}, Case{true, true, false, 0, set.line1c},
                        Case{true, false, true, 1, set.line2a}, Case{true, false, false, 1, set.line1a},
                        Case{false, false, true, 0, set.colorLine2}, Case{false, false, false, 1, set.colorLine1}}) {
    RenderRequest request;
    request.withWhite = c.withWhite;
    request.onBlack = c.onBlack;
    request.across1200 = c.across1200;
    request.previewVariant = c.variant;
    // The resolution code plays no part in this rule.
    request.resolutionCode = c.across1200 ? 0 : 1;
    EXPECT_EQ(ChooseVok2Renderer(set, request), c.expected)
        << c.withWhite << c.onBlack << c.across1200 << c.variant;
  }
}

}  // namespace
}  // namespace vok2_test

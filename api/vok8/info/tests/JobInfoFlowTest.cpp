// The job-information flow of the Vok8-family builds: the picture's size, resolution and row
// order read back from the PNG file, the background and renderer of a job without white, and the
// failures with the state they leave (record, path text, files).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <array>

#include "JobInfoTestSupport.h"
#include "PlaneAmounts.h"
#include "PreviewRenderers.h"
#include "Vok8ZkpFile.h"
#include "platform/PngReader.h"
#include "platform/PngWriter.h"

namespace vok8family::test {
namespace {

using namespace printfile::test;

// A job of `widthInches` x `heightInches` with one colour section (bits code `depth`) whose lines
// 0-7 (the picture's top row, the preview being stored bottom row first) hold full cyan. Without
// white planes (ink byte 0x10) the colour is drawn opaque over a clear background.
PrintFileBuilder PictureJob(int widthInches, int heightInches, uint8_t depth, uint8_t ink = 0x10) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = ink;
  job.Start(start).PlatenInches(widthInches, heightInches);
  job.GraphicsStartRecord({.direction = 0, .depth = depth}).Compress(0);
  for (uint16_t line = 0; line < 8; ++line) job.Lf(line).RasterRaw(kCodeRasterC, Bytes(40, 0xFF));
  return job.GraphicsEnd().End();
}

uint64_t SizeRequest(uint32_t width, uint32_t height) { return uint64_t{height} << 32 | width; }

class Vok8JobInfoFlow : public ExtractFixture {
 protected:
  int Extract(const Bytes& file, Bytes& record, const char* png, uint64_t size = 0,
              const JobInfoBuild& build = Vok8JobInfoBuild()) {
    record.assign(build.recordSize, 0xEE);
    std::u16string path = Write(file);
    const std::u16string pngPath = png != nullptr ? PathOf(png) : u"";
    return ExtractData(path.data(), record.data(), png != nullptr ? pngPath.c_str() : nullptr, size, build);
  }
  std::optional<platform::DecodedPng> ReadBack(const char* png) const { return platform::ReadPngFile(dir_ / png); }
};

TEST_F(Vok8JobInfoFlow, PictureSizeAndResolution) {
  // A 4 x 2 inch job at 1200 dpi previews at 600 x 300, or 1200 x 300 drawn at half width with a
  // bits code.
  struct Case {
    const char* name;
    uint8_t depth;
    uint32_t requestWidth, requestHeight;
    int width, height;
  };
  const Case cases[] = {
      {"size 0: own size", 0, 0, 0, 600, 300},
      {"size 0 with a bits code: half the width", 1, 0, 0, 600, 300},
      {"a larger box: own size", 0, 1000, 1000, 600, 300},
      {"100 x 100 for 600 x 300", 0, 100, 100, 100, 50},
      {"height 0 stands for the own height", 0, 300, 0, 300, 150},
      {"a bits code fits into a larger box", 1, 1200, 1200, 1200, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes record;
    ASSERT_EQ(Extract(PictureJob(4, 2, c.depth).bytes, record, "picture.png", SizeRequest(c.requestWidth, c.requestHeight)), 0);
    const auto png = ReadBack("picture.png");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, c.width);
    EXPECT_EQ(png->height, c.height);
    // (1200 / 8) dpi across the preview's own width.
    const int previewWidth = c.depth != 0 ? 1200 : 600;
    ASSERT_TRUE(png->densityInMetres);
    EXPECT_EQ(png->xPixelsPerUnit, platform::PixelsPerMetre(150 * c.width / previewWidth));
    EXPECT_EQ(png->yPixelsPerUnit, platform::PixelsPerMetre(150 * c.height / 300));
  }
}

TEST_F(Vok8JobInfoFlow, PictureRowsAreUpright) {
  Bytes record;
  ASSERT_EQ(Extract(PictureJob(1, 1, 0).bytes, record, "upright.png"), 0);
  const auto png = ReadBack("upright.png");
  ASSERT_TRUE(png.has_value());
  ASSERT_EQ(png->width, 152);
  ASSERT_EQ(png->height, 150);
  EXPECT_EQ(png->xPixelsPerUnit, platform::PixelsPerMetre(150));  // a 1200-dpi job at its own size
  // Line 0 printed first is the top row: inked (opaque) there, clear in the last row.
  EXPECT_GT(png->Row(0)[3], 0);
  EXPECT_EQ(png->Row(png->height - 1)[3], 0);
}

TEST_F(Vok8JobInfoFlow, PictureNameAndWriteFailuresKeepTheFilledRecord) {
  struct Case {
    const char* name;
    const char* png;
    uint64_t size;
    uint8_t depth;
    int result;
  };
  const Case cases[] = {
      {"capitals", "capital.PNG", 0, 0, 0},
      {"mixed case", "mixed.pNg", 0, 0, 0},
      {"a bitmap name", "picture.bmp", 0, 0, -2305},
      {"no extension", "picture", 0, 0, -2305},
      {"a folder that does not exist", "missing/picture.png", 0, 0, -2304},
      {"a picture above the cap", "huge.png", SizeRequest(100000, 100000), 1, -2303},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes record;
    EXPECT_EQ(Extract(PictureJob(4, 2, c.depth, 0x11).bytes, record, c.png, c.size), c.result);
    EXPECT_EQ(record[162], 2);  // filled: colour and white
    EXPECT_EQ(record[0], 0);    // no job name
    EXPECT_EQ(std::filesystem::exists(dir_ / c.png), c.result == 0);
  }
}

TEST_F(Vok8JobInfoFlow, WithoutWhiteTheBackgroundIsWhiteAndTheColourRendererDraws) {
  DriverSettings settings;
  settings.Set(16, 1).Set(17, 0x10).Set(18, 0x20).Set(19, 0x30).Set(12, 0x02);
  for (const auto& [ink, background] : {std::pair{uint8_t{0x10}, 0xFFFFFFu}, std::pair{uint8_t{0x11}, 0x302010u}}) {
    PrintFileBuilder job;
    StartCommand start;
    start.inkSet = ink;
    job.Start(start).PlatenInches(1, 1).DriverSettingsRecord(settings);
    job.GraphicsStartRecord({.white = 1, .direction = 1}).Compress(0);
    job.Lf(0).RasterRaw(kCodeRasterM, {0xFF}).RasterRaw(kCodeRasterW4chNormal, {0x0F}).GraphicsEnd().End();
    CZkpFile reader(Write(job.bytes));
    char16_t text[64] = {};
    uint32_t parsed = 0;
    ASSERT_EQ(reader.ParseJob(text, 64, parsed), 0);
    EXPECT_EQ(JobInfoBackground(reader, parsed), background) << int{ink};
    if (ink != 0x10) continue;
    ASSERT_TRUE(reader.DrawJobPage(reader.JobImageCount(), JobInfoBackground(reader, parsed),
                                   &printfile::ChooseApiRenderer));
    // The white line is not drawn: the pixel is the colour-only renderer's.
    const std::array<uint8_t, 4> cell{0, printfile::PlaneSampleAmount(2048), 0, 0};
    uint8_t expected[4] = {};
    printfile::RenderColorLine2(expected, cell.data(), nullptr, 1, 0, 0xFFFFFF);
    EXPECT_EQ(std::memcmp(reader.PreviewImage(), expected, 4), 0);

    Bytes record;
    ASSERT_EQ(Extract(job.bytes, record, nullptr), 0);
    EXPECT_EQ(record[162], 3);  // black ink only
  }
}

TEST_F(Vok8JobInfoFlow, FailuresLeaveTheRecordUntouched) {
  Bytes record;
  // Nothing to draw: no graphics section.
  PrintFileBuilder empty;
  empty.Start().PlatenInches(1, 1).JobName("empty").End();
  EXPECT_EQ(Extract(empty.bytes, record, "empty.png"), -2202);
  EXPECT_EQ(record, Bytes(245, 0xEE));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "empty.png"));

  // A null record is refused before the file is opened: the path keeps its text.
  std::u16string path = Write(Bytes{0x41});
  const std::u16string before = path;
  EXPECT_EQ(ExtractData(path.data(), nullptr, nullptr, 0, Vok8JobInfoBuild()), -2201);
  EXPECT_EQ(path, before);
  EXPECT_EQ(ExtractData(nullptr, record.data(), nullptr, 0, Vok8JobInfoBuild()), -2201);
}

TEST_F(Vok8JobInfoFlow, AReadFailureWritesItsTextIntoThePath) {
  // "illegal command 41" into paths of 3, 18 and more characters, each in a buffer of exactly its
  // characters and NUL, so that a byte written past them is caught under AddressSanitizer.
  Write(Bytes{0x41}, "b.p");
  Write(Bytes{0x41}, "eighteen-chars.prn");
  const std::string longName = "a-name-longer-than-the-reader's-text.prn";
  Write(Bytes{0x41}, longName.c_str());
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"b.p", u"ill"},
      {u"eighteen-chars.prn", u"illegal command 41"},
      {platform::Utf8ToUtf16Lossy(longName), u"illegal command 41"},
  };
  for (const JobInfoBuild* build : {&Vok8JobInfoBuild(), &ExtraColourJobInfoBuild(), &Vok8eJobInfoBuild()}) {
    for (const auto& [name, text] : cases) {
      auto buffer = std::make_unique<char16_t[]>(name.size() + 1);
      std::memcpy(buffer.get(), name.c_str(), (name.size() + 1) * sizeof(char16_t));
      Bytes record(build->recordSize, 0xEE);
      EXPECT_EQ(ExtractData(buffer.get(), record.data(), nullptr, 0, *build), -2201);
      EXPECT_EQ(std::u16string(buffer.get()), text);
      EXPECT_EQ(record, Bytes(build->recordSize, 0xEE));
    }
  }
  std::filesystem::current_path(previous);
}

TEST_F(Vok8JobInfoFlow, ExtraInkJobsOfEachBuildDrawAPicture) {
  // The golden job (ink byte 0x51: six or eight channels) through each build with a picture.
  for (const JobInfoBuild* build : {&Vok8JobInfoBuild(), &ExtraColourJobInfoBuild(), &Vok8eJobInfoBuild()}) {
    Bytes record;
    ASSERT_EQ(Extract(GoldenJob().bytes, record, "golden.png", SizeRequest(76, 0), *build), 0);
    const auto png = ReadBack("golden.png");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 76);
    EXPECT_EQ(png->height, 75);
  }
}

}  // namespace
}  // namespace vok8family::test

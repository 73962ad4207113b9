// Zub5ExtractData over print files of the builder: the record, the garment colour, the kernel a
// colour-only job draws with, the bitmap and the failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "JobInfoFill.h"
#include "PrintFileBuilder.h"
#include "Zub5Api.h"

namespace {

using printfile::test::DotCountEntry;
using printfile::test::DriverSettings;
using printfile::test::GraphicsStart;
using printfile::test::PrintFileBuilder;
using printfile::test::StartCommand;
using namespace printfile::test;  // record codes

// Fixes the local time zone for the test's lifetime.
class FixedZone {
 public:
  // The old value is copied into a string before setenv, which may invalidate the pointer getenv
  // returned. tzset is called because localtime_r need not read TZ by itself.
  explicit FixedZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old, hadOld_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  // A variable that was absent is removed again, since an empty TZ is not the same as none.
  ~FixedZone() {
    if (hadOld_) setenv("TZ", saved_.c_str(), 1); else unsetenv("TZ");
    tzset();
  }

 private:
  std::string saved_;
  bool hadOld_ = false;
};

// What a test can vary in a job. The defaults describe a 1200 dpi job with white ink and driver
// settings, so a test sets just the values it is about.
struct JobShape {
  uint8_t inkSet = 20;
  uint16_t resolution = 1200;
  uint8_t graphicsByte10 = 2;
  bool driverSettings = true;
  DriverSettings settings;
  uint8_t inkType = 1;  // white plane
  bool graphics = true;
};

// A job of one 1 x 1 inch page with cyan in the top left cell rows and white under it.
PrintFileBuilder Job(const JobShape& shape) {
  PrintFileBuilder job;
  StartCommand start;
  start.kind = 10;
  start.inkSet = shape.inkSet;
  job.Start(start);
  job.PlatenInches(1, 1).HeadMoveMode(0).JobName("Front print 7").PlatenName("Small");
  // 31 bytes, one more than the record keeps, so the cut is visible in the golden record.
  const std::string comment = "a comment of thirty-one bytes!!";
  job.Record(kCodeJobComment, std::vector<uint8_t>(comment.begin(), comment.end()));
  job.PrintCount(9);
  if (shape.driverSettings) job.DriverSettingsRecord(shape.settings);
  if (shape.graphics) {
    GraphicsStart g;
    g.white = shape.inkType;
    g.xResolution = shape.resolution;
    g.yResolution = shape.resolution;
    g.multiPass = shape.graphicsByte10;
    g.byte11 = 1;
    job.GraphicsStartRecord(g).Compress(0);
    // At 1200 dpi eight lines make one row of preview cells. Two cyan bytes are 16 dots, cells 0
    // and 1; three white bytes are 24 dots, cells 0 to 2, which leaves cell 2 with white alone.
    for (uint16_t line = 0; line < 8; ++line) {
      job.Lf(line).RasterRaw(kCodeRasterC, {0xFF, 0xFF}).RasterRaw(kCodeRasterW4chNormal, {0xFF, 0xFF, 0xFF});
    }
    // The golden record expects totals of 37 and 31 from these counts, so changing an entry can
    // change both expectations.
    job.GraphicsEnd().DotCount64({{0, 600}, {3, 400}, {0x100, 7}, {4, 100000}});
  }
  job.End();
  return job;
}

// Bytes copied as plain numbers hold ten times their index plus one (byte 13 holds 131), so a
// field read from the wrong offset shows up and names the byte it came from.
DriverSettings DistinctSettings() {
  DriverSettings s;
  s.JobTime(1700000000);  // 2023-11-14 22:13:20 UTC
  s.Set(6, 61).Set(7, 71).Set(8, 81).Set(10, 1).Set(11, 0).Set(12, 0).Set(13, 131).Set(14, 141).Set(15, 151);
  s.Set(16, 1).Set(17, 0x11).Set(18, 0x22).Set(19, 0x33).Set(20, 201).Set(21, 211).Set(22, 221);
  s.Set(23, 0x01).Set(24, 0x02).Set(25, 251);
  return s;
}

class Zub5ExtractData : public ::testing::Test {
 protected:
  std::u16string Write(const PrintFileBuilder& job, const std::string& name = "job.prn") {
    const std::filesystem::path path = folder_.Path() / name;
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before it is extracted.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(job.bytes.data()),
                                                static_cast<std::streamsize>(job.bytes.size()));
    return path.u16string();
  }
  // Besides returning the result, checks on each call that a bitmap comes back exactly when the
  // result is 0.
  int Extract(const std::u16string& path, Zub5JobInfo& info) {
    DuviduBitmap* bitmap = nullptr;
    const int result = ::Zub5ExtractData(path.c_str(), &info, &bitmap);
    if (result == 0) EXPECT_NE(bitmap, nullptr);
    else EXPECT_EQ(bitmap, nullptr);
    // Needs no branch for failures, because free ignores null.
    Zub5FreeBitmap(bitmap);
    return result;
  }

  test_support::ScratchFolder folder_;
};

TEST_F(Zub5ExtractData, GoldenRecord) {
  // Five hours behind UTC with no daylight saving, so 22:13 UTC becomes 17:13 whatever zone the
  // machine is in.
  const FixedZone zone("EST5");
  JobShape shape;
  shape.settings = DistinctSettings();
  Zub5JobInfo info;
  // Filled with 0xCD so that a field left unwritten cannot pass for a zero.
  std::memset(&info, 0xCD, sizeof info);
  ASSERT_EQ(Extract(Write(Job(shape)), info), 0);

  EXPECT_EQ(+info.byWhiteAccumulation, 221);
  EXPECT_STREQ(info.szPrintTime, "11/14/2023 17:13");
  EXPECT_STREQ(info.szJobComment, "a comment of thirty-one bytes!");  // 30 bytes kept
  EXPECT_STREQ(info.szJobName, "Front print 7");
  EXPECT_STREQ(info.szPlatenName, "Small");
  // 1200 dpi gives 2; the 600 dpi cases below give 1.
  EXPECT_EQ(+info.byResolutions, 2);
  EXPECT_EQ(+info.byInkSet, 2);
  EXPECT_EQ(+info.byDriver8, 81);
  EXPECT_EQ(+info.byDriver15, 151);
  EXPECT_EQ(+info.byDriver13, 131);
  EXPECT_EQ(+info.byDriver14, 141);
  // Byte 23 is the high half: 0x01 << 8 | 0x02.
  EXPECT_EQ(+info.uiDriver23, 0x0102u);
  // Driver bytes 11 and 12 are both 0, yet the flags differ: this one reports a nonzero byte, the
  // next one a zero byte.
  EXPECT_EQ(+info.bDriver11, 0);
  EXPECT_EQ(+info.bDriver12Zero, 1);
  EXPECT_EQ(+info.bGraphics10, 1);
  EXPECT_EQ(+info.bDriverColour, 1);
  EXPECT_EQ(+info.uiDriverColour, 0x00332211u);
  EXPECT_EQ(+info.byDriver20, 201);
  EXPECT_EQ(+info.byDriver21, 211);
  EXPECT_EQ(+info.bGraphics11, 1);
  EXPECT_EQ(+info.byDriver6, 61);
  EXPECT_EQ(+info.byDriver25, 251);
  EXPECT_EQ(+info.byDriver7, 71);
  EXPECT_EQ(+info.bDriver10, 1);
  EXPECT_EQ(+info.uiDotTotal2, 31u);
  EXPECT_EQ(+info.uiDotTotal1, 37u);
  EXPECT_EQ(+info.uiPrintCount, 9u);
  // Packed fields are read as copies (+) so that nothing binds to a misaligned address.
  // The bytes between the texts' terminators and their fields' ends are cleared.
  EXPECT_EQ(+info.szJobName[63], '\0');
  EXPECT_EQ(+info.szPrintTime[19], '\0');
}

// The ink bytes stand at 16 and on either side of it, and graphics byte 10 takes 0, 1 and 2,
// because its flag turns on above 1 and not at 1.
TEST_F(Zub5ExtractData, FieldsThatDependOnOneByte) {
  struct Case {
    const char* what;
    uint8_t inkSet;
    uint8_t graphicsByte10;
    uint16_t resolution;
    uint8_t expectedInkSet;
    int32_t expectedGraphics10;
    uint8_t expectedResolutions;
  } cases[] = {
      {"colour only, single pass, 600", 16, 1, 600, 0, 0, 1},
      {"below 16", 15, 2, 1200, 1, 1, 2},
      {"above 16", 17, 0, 600, 2, 0, 1},
  };
  for (const Case& c : cases) {
    JobShape shape;
    shape.inkSet = c.inkSet;
    shape.graphicsByte10 = c.graphicsByte10;
    shape.resolution = c.resolution;
    Zub5JobInfo info{};
    // The cases share the name job.prn; opening the stream truncates it, so no bytes of the
    // previous job remain.
    ASSERT_EQ(Extract(Write(Job(shape)), info), 0) << c.what;
    EXPECT_EQ(+info.byInkSet, c.expectedInkSet) << c.what;
    EXPECT_EQ(+info.bGraphics10, c.expectedGraphics10) << c.what;
    EXPECT_EQ(+info.byResolutions, c.expectedResolutions) << c.what;
  }
}

TEST_F(Zub5ExtractData, WithoutDriverSettingsTheDateIsEmpty) {
  JobShape shape;
  shape.driverSettings = false;
  Zub5JobInfo info;
  // With the 0xCD fill, the empty date and the zero colour below prove that both were written.
  std::memset(&info, 0xCD, sizeof info);
  ASSERT_EQ(Extract(Write(Job(shape)), info), 0);
  EXPECT_EQ(+info.szPrintTime[0], '\0');
  EXPECT_EQ(+info.uiDriverColour, 0u);
}

// Calls the function on a hand-made state, so plane mode and ink byte can be paired freely without
// building a file.
TEST(Zub5GarmentColour, ByPlaneModeAndDriverColour) {
  struct Case {
    const char* what;
    int planeMode;
    uint8_t inkSetByte;
    uint8_t byte16;
    uint32_t expected;
  } cases[] = {
      {"with white: black", 2, 20, 0, 0x000000},
      {"colour only: white", 1, 16, 0, 0xFFFFFF},
      {"driver colour with white", 2, 20, 1, 0x332211},
      {"driver colour with a colour-only ink byte below 16", 2, 15, 1, 0x332211},
      {"driver colour ignored for ink byte 16", 1, 16, 1, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    zub5::Zk5JobState state;
    state.planeMode = c.planeMode;
    state.inkSetByte = c.inkSetByte;
    state.driverSettings[16] = c.byte16;
    // The colour bytes are set in each case, so with byte 16 at 0 only the test of that byte keeps
    // 0x332211 out of the result.
    state.driverSettings[17] = 0x11;
    state.driverSettings[18] = 0x22;
    state.driverSettings[19] = 0x33;
    EXPECT_EQ(zub5::GarmentColour(state), c.expected) << c.what;
  }
}

TEST_F(Zub5ExtractData, BitmapIsThePreviewBottomUp) {
  JobShape shape;
  shape.settings = DistinctSettings();
  const std::u16string path = Write(Job(shape));
  Zub5JobInfo info{};
  DuviduBitmap* bitmap = nullptr;
  // Called directly because Extract frees the bitmap before a test could look at it.
  ASSERT_EQ(::Zub5ExtractData(path.c_str(), &info, &bitmap), 0);
  ASSERT_NE(bitmap, nullptr);
  // 150 cells a line on a stride of 152, 150 rows.
  EXPECT_EQ(bitmap->header.biSize, 40u);
  // The width is the stride, not the 150 cells of the page, because JobPreview passes the stride
  // as the width.
  EXPECT_EQ(bitmap->header.biWidth, 152);
  EXPECT_EQ(bitmap->header.biHeight, 150);
  EXPECT_EQ(bitmap->header.biBitCount, 32);
  EXPECT_EQ(bitmap->header.biPlanes, 1);
  EXPECT_EQ(bitmap->header.biSizeImage, 152u * 150u * 4u);
  // Entry 200 stands for the grey ramp, where each channel equals its index.
  EXPECT_EQ(bitmap->colours[200].red, 200);
  EXPECT_EQ(bitmap->colours[200].blue, 200);
  const auto* pixels = static_cast<const uint8_t*>(bitmap->pixels);
  // The ink is in the page's top rows: the top of a bottom-up bitmap is its last stored row.
  const uint8_t* top = pixels + (size_t{149} * 152) * 4;
  const uint8_t* bottom = pixels;
  EXPECT_GT(top[3], 0);                 // inked cell: opaque
  EXPECT_LT(top[2], 128);               // cyan takes red away
  EXPECT_EQ(bottom[3], 0);              // nothing printed
  // Stays 255 although the garment colour of this job is 0x332211, so a cell without ink does not
  // show the tint.
  EXPECT_EQ(bottom[0], 255);
  EXPECT_EQ(Zub5FreeBitmap(bitmap), 0);
  EXPECT_EQ(Zub5FreeBitmap(nullptr), 0);
}

TEST_F(Zub5ExtractData, ColourOnlyJobWithWhiteRastersDrawsColourOnly) {
  // Ink byte 16 with white rasters in the file: the white plane is not drawn, so a white-only
  // cell stays transparent and cyan has the colour-only kernel's opacity.
  JobShape withWhite;
  withWhite.settings = DistinctSettings();
  JobShape colourOnly = withWhite;
  // Only the ink byte differs between the two jobs, so differences between the bitmaps come from
  // it.
  colourOnly.inkSet = 16;
  const std::u16string a = Write(Job(withWhite), "white.prn");
  const std::u16string b = Write(Job(colourOnly), "colour.prn");
  // One record serves both calls, as this test looks at the bitmaps alone.
  Zub5JobInfo info{};
  DuviduBitmap* white = nullptr;
  DuviduBitmap* colour = nullptr;
  ASSERT_EQ(::Zub5ExtractData(a.c_str(), &info, &white), 0);
  ASSERT_EQ(::Zub5ExtractData(b.c_str(), &info, &colour), 0);
  // Addresses a cell of the page's top row, stored last: column 2 lies at (149 * 152 + 2) * 4 =
  // 90600 bytes.
  const auto cell = [](const DuviduBitmap* bm, size_t column) {
    return static_cast<const uint8_t*>(bm->pixels) + (size_t{149} * 152 + column) * 4;
  };
  // 8 dots a cell at 1200 dpi: cells 0 and 1 have cyan and white, cell 2 white only.
  EXPECT_EQ(cell(white, 2)[3], 255);
  EXPECT_EQ(cell(colour, 2)[3], 0);
  EXPECT_EQ(cell(colour, 2)[0], 255);
  // Cyan over full white is opaque; cyan alone has the colour-only kernel's opacity.
  EXPECT_EQ(cell(white, 0)[3], 255);
  // Strictly between the limits: 0 would mean the cyan was not drawn, 255 that white was still
  // laid under it.
  EXPECT_GT(cell(colour, 0)[3], 0);
  EXPECT_LT(cell(colour, 0)[3], 255);
  Zub5FreeBitmap(white);
  Zub5FreeBitmap(colour);
}

TEST_F(Zub5ExtractData, Failures) {
  JobShape noGraphics;
  noGraphics.graphics = false;
  const std::u16string empty = Write(Job(noGraphics), "empty.prn");
  PrintFileBuilder broken;
  broken.Append({'X', 'Y', 'Z'});
  const std::u16string garbage = Write(broken, "garbage.prn");
  const std::u16string missing = (folder_.Path() / "missing.prn").u16string();
  // The slash and 259 letters make 260 bytes in UTF-8, one over the limit.
  const std::u16string tooLong = u"/" + std::u16string(259, u'a');
  // A high surrogate followed by a full stop has no low half, so the conversion to UTF-8 fails.
  const std::u16string badUtf16 = std::u16string(u"job") + char16_t{0xD800} + u".prn";
  struct Case {
    const char* what;
    std::u16string path;
    int expected;
  } cases[] = {
      {"missing file", missing, ZUB5_E_EXTRACT_UNREADABLE},
      {"parse error", garbage, ZUB5_E_EXTRACT_UNREADABLE},
      {"empty path", u"", ZUB5_E_EXTRACT_UNREADABLE},
      {"path of 260 bytes", tooLong, ZUB5_E_EXTRACT_UNREADABLE},
      {"path not UTF-16", badUtf16, ZUB5_E_EXTRACT_UNREADABLE},
      {"no graphics page", empty, ZUB5_E_EXTRACT_NO_PICTURE},
  };
  for (const Case& c : cases) {
    // Extract also checks that each of these failures leaves the bitmap null.
    Zub5JobInfo info{};
    EXPECT_EQ(Extract(c.path, info), c.expected) << c.what;
  }
  // The file itself is readable, so the refusals below can come only from the null argument.
  JobShape good;
  const std::u16string path = Write(Job(good));
  DuviduBitmap* bitmap = nullptr;
  Zub5JobInfo info{};
  EXPECT_EQ(::Zub5ExtractData(path.c_str(), nullptr, &bitmap), ZUB5_E_EXTRACT_UNREADABLE);
  EXPECT_EQ(::Zub5ExtractData(path.c_str(), &info, nullptr), ZUB5_E_EXTRACT_UNREADABLE);
  EXPECT_EQ(::Zub5ExtractData(nullptr, &info, &bitmap), ZUB5_E_EXTRACT_UNREADABLE);
}

}  // namespace

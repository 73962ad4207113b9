// The Vok2 build of the print-file reader (CZkx2File): the settings it keeps, the raster errors of
// every plane, its white factors and white modes, its graphics-start rules and its plane budget.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ReaderTestSupport.h"
#include "Vok2ReaderProfile.h"

namespace printfile::test {
namespace {

// Wraps a job in the reader profile under test, so the tests differ only in their bytes. The plane
// budget keeps the reader's default unless a test lowers it to force an allocation failure.
ParseOutcome ParseVok2(const std::vector<uint8_t>& bytes, uint64_t planeBudget = CZkpFile::kDefaultPlaneBudget) {
  ParseOptions options;
  options.profile = &Vok2ReaderProfile();
  options.planeBudget = planeBudget;
  return Parse(bytes, options);
}

TEST(Vok2Reader, KeepsOnlyItsOwnCommandsSettings) {
  PrintFileBuilder job;
  job.Start().Record(kCodeWithRoll, {1, 1, 0, 0, 0, 0, 0, 0}).Record(kCodeFastMode, {5, 0, 0, 0, 0, 0, 0, 0});
  job.DriverSettings2(2, 3, 4, 5, 254).End();
  const ParseOutcome outcome = ParseVok2(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.rollMode, 0);
  EXPECT_EQ(r.fastWhitePrintMode, 0);
  EXPECT_EQ(r.whiteInkVersion, 0);  // 254 reads as 0
  // Bytes 6, 14, 16 and 17 of driver settings2 are not kept: Reset's 0 stays.
  EXPECT_EQ(r.qualityMode, 0);
  EXPECT_EQ(r.cutSheetKind, 0);
  EXPECT_EQ(r.rollKind, 0);
  EXPECT_EQ(r.printQualityCode, 0);
  EXPECT_EQ(r.isZkx2, 0);
  // A name ending in .zkx2 does not set the flag at construction either.
  EXPECT_EQ(CZkx2File(u"job.zkx2").isZkx2, 0);

  PrintFileBuilder version;
  version.Start().DriverSettings2(2, 3, 4, 5, 7).End();
  // The same byte with 7 is kept as it stands, so the 0 above comes from the special value 254 and
  // not from a field that is never read.
  EXPECT_EQ(ParseVok2(version.bytes).reader->whiteInkVersion, 7);
}

TEST(Vok2Reader, DotCountLengths) {
  const struct {
    size_t length;
    int result;
    const char* text;
  } cases[] = {{72, -86, "illegal dot count command"}, {64, 0, ""}, {128, 0, ""}, {136, 0, ""}};
  for (const auto& c : cases) {
    PrintFileBuilder job;
    // The payload is all zeros, so only its length decides the outcome. 72 is a multiple of 8
    // lying between two accepted lengths, which shows that the reader wants exact sizes.
    job.Start().Record(kCodeDotCount, std::vector<uint8_t>(c.length, 0)).End();
    const ParseOutcome outcome = ParseVok2(job.bytes);
    EXPECT_EQ(outcome.result, c.result) << c.length;
    EXPECT_EQ(outcome.text, c.text) << c.length;
  }
}

TEST(Vok2Reader, RasterErrorsNameEveryPlane) {
  const struct {
    uint16_t code;
    const char* name;
    int offset;
  } planes[] = {
      {89, "C", -1000},  {90, "M", -1100},  {88, "Y", -1200},  {87, "K", -1300},
      {91, "W1", -1400}, {94, "W2", -1500}, {93, "W3", -1600}, {92, "W4", -1700},
      {95, "W5", -1800}, {98, "W6", -1900}, {97, "W7", -2000}, {96, "W8", -2100},
      {99, "W4ch Normal", -2200}, {100, "W4ch Reverse", -2300},
  };
  for (const auto& plane : planes) {
    // Run-length repeats that run over the line.
    PrintFileBuilder job = SmallJob();
    // Depth 5 is binary 0101: 1 in the colour bits 0-1 and 1 in the white bits 2-3. White is
    // switched on because the table holds white planes as well as C, M, Y and K.
    job.GraphicsStartRecord({.white = 1, .depth = 5}).Lf(0).Compress(1);
    // RasterData stores the bytes as given, so they reach the decoder as five pairs of control
    // 0x80 and value 0x80. Each control asks for 257 - 128 = 129 repeats, 645 bytes in all.
    job.RasterData(plane.code, std::vector<uint8_t>(10, 0x80));
    job.GraphicsEnd().End();
    const ParseOutcome outcome = ParseVok2(job.bytes);
    // Each plane has its own base, and 83 below it marks this error: C gives -1083 and W4ch
    // Reverse -2383.
    EXPECT_EQ(outcome.result, plane.offset - 83) << plane.name;
    EXPECT_EQ(outcome.text, std::string("overflow compress repeat raster. ") + plane.name);
  }
}

// A 1-inch job of one white section of the given density index and ink set: one full white
// byte over 8 lines at the first column.
std::vector<uint8_t> WhiteJob(uint8_t density, uint8_t inkSet = 20) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = inkSet;
  job.Start(start).Platen(1230, 600).HeadMoveMode(0);
  GraphicsStart section;
  section.white = 1;
  section.density = density;
  job.GraphicsStartRecord(section).Compress(0);
  // Each raster needs its own Lf first to move it to the next line. 0x80 sets just the top bit, so
  // every line carries a single dot.
  for (uint16_t line = 0; line < 8; ++line) job.Lf(line).RasterRaw(kCodeRasterW4chNormal, {0x80});
  job.GraphicsEnd().End();
  return job.bytes;
}

// Reads column 0 of the last preview row, which is where the job's first lines land, as the image
// is stored bottom row first. The parse must have succeeded and left a first white plane.
uint16_t FirstWhiteSample(const CZkpFile& reader) {
  const size_t row = static_cast<size_t>(reader.previewHeight - 1);
  return reader.whitePlanes[0][row * static_cast<size_t>(reader.previewWidth)];
}

TEST(Vok2Reader, WhiteFactorTable) {
  // 8 lines of one 1-bit dot (weight 256): 2048 before the factor.
  const std::pair<uint8_t, uint16_t> cases[] = {{0, 2048}, {7, 2048}, {8, 2560}, {10, 3584}, {12, 3072},
                                                {13, 2048}, {59, 2048}};
  // The expected samples are 2048 times the factor: index 8 gives 1.25 (2560), 10 gives 1.75
  // (3584) and 12 gives 1.5 (3072). Indexes 7 and 13 check both edges of that range, and 0 and 59
  // values far from it; all four leave 2048 unchanged.
  for (const auto& [density, sample] : cases) {
    const ParseOutcome outcome = ParseVok2(WhiteJob(density));
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    // The cast makes a failure print the index as a number; a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(FirstWhiteSample(*outcome.reader), sample) << int{density};
  }
}

TEST(Vok2Reader, TotalPageCombinesWhiteInFileMode2Only) {
  // Ink set 20 is file mode 2; 16 is mode 1.
  const ParseOutcome mode2 = ParseVok2(WhiteJob(0, 20));
  ASSERT_EQ(mode2.result, 0) << mode2.text;
  ASSERT_EQ(mode2.reader->mode, 2);
  // The last entry of whitePlanes is the combined plane. The two jobs differ only in ink set, so
  // its presence depends on the file mode alone.
  EXPECT_NE(mode2.reader->whitePlanes.back(), nullptr);
  const ParseOutcome mode1 = ParseVok2(WhiteJob(0, 16));
  ASSERT_EQ(mode1.result, 0) << mode1.text;
  ASSERT_EQ(mode1.reader->mode, 1);
  EXPECT_EQ(mode1.reader->whitePlanes.back(), nullptr);
}

TEST(Vok2Reader, GraphicsStartKeepsByte10AndTheResolutionFlag) {
  const struct {
    GraphicsStart section;
    int multiPass, flag;
  } cases[] = {
      {{.color = 1, .xResolution = 1200, .multiPass = 2}, 2, 1},  // kept even at quality 0
      {{.color = 1, .xResolution = 600, .multiPass = 10}, 10, 0},
      {{.color = 0, .white = 1, .xResolution = 1200, .multiPass = 7}, 0, 1},  // white only: not kept
  };
  for (const auto& c : cases) {
    PrintFileBuilder job = SmallJob(4);
    // Quality mode 0 is written before the section, so the first case shows that byte 10 is kept
    // regardless of it. The flag follows the X resolution even for the white-only section.
    job.DriverSettings2(0).GraphicsStartRecord(c.section).GraphicsEnd().End();
    const ParseOutcome outcome = ParseVok2(job.bytes);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    EXPECT_EQ(outcome.reader->multiPass, c.multiPass);
    EXPECT_EQ(outcome.reader->xResolutionIs1200, c.flag);
    EXPECT_EQ(outcome.reader->resolutionCode, 0);
  }
}

TEST(Vok2Reader, PlanesOverTheBudgetAreReportedNotWrittenThrough) {
  // A 2 x 1-inch section: line buffer and preview image 360,600 bytes.
  PrintFileBuilder job = SmallJob();
  job.GraphicsStartRecord({.white = 1}).Compress(0).Lf(0).RasterRaw(kCodeRasterC, {0xFF}).GraphicsEnd().End();
  // Both failures carry the same text, so only the result tells which allocation was refused. A
  // budget of 100 already fails at an earlier one (-61), while 360,599 is one byte short of the
  // sum above and fails at -70.
  for (const auto& [budget, result] : {std::pair<uint64_t, int>{100, -61}, {360'599, -70}}) {
    const ParseOutcome outcome = ParseVok2(job.bytes, budget);
    EXPECT_EQ(outcome.result, result) << budget;
    EXPECT_EQ(outcome.text, "alloc DIB memory");
  }
}

TEST(Vok2Reader, TwoThreadsParseAsASerialRunDoes) {
  const std::vector<uint8_t> first = WhiteJob(10);
  // The two jobs differ in density and ink set, so a white factor or mode shared between readers
  // could show up as a wrong sample.
  const std::vector<uint8_t> second = WhiteJob(8, 4);
  const uint16_t firstSample = FirstWhiteSample(*ParseVok2(first).reader);
  const uint16_t secondSample = FirstWhiteSample(*ParseVok2(second).reader);
  uint16_t samples[2] = {};
  // Results start at -1 so that an entry no thread has filled cannot pass for success, which is 0.
  // Each thread writes only its own index, so no lock is needed.
  int results[2] = {-1, -1};
  {
    // The jthreads join when this block closes, which makes it valid to read the arrays
    // afterwards.
    std::jthread a([&] {
      const ParseOutcome o = ParseVok2(first);
      results[0] = o.result;
      samples[0] = FirstWhiteSample(*o.reader);
    });
    std::jthread b([&] {
      const ParseOutcome o = ParseVok2(second);
      results[1] = o.result;
      samples[1] = FirstWhiteSample(*o.reader);
    });
  }
  EXPECT_EQ(results[0], 0);
  EXPECT_EQ(results[1], 0);
  EXPECT_EQ(samples[0], firstSample);
  EXPECT_EQ(samples[1], secondSample);
}

}  // namespace
}  // namespace printfile::test

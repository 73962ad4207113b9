// The job settings that the header records carry, and the background-colour report.
#include <gtest/gtest.h>

#include "ReaderTestSupport.h"

namespace printfile::test {
namespace {

// Builds small jobs record by record, parses them from memory with Parse and compares the reader's
// public fields with the bytes put in. The first job carries most of the header records at once; a
// job of just start and end then shows the values a reader holds before any record changes them.
// The remaining tests take overlong text, the roll record and the background colour. No job here
// has a graphics section, so the checks rest on header records alone, and each test builds its own
// jobs and readers.
TEST(ReaderSettings, HeaderRecordsFillTheFields) {
  PrintFileBuilder job;
  job.Start({.inkSet = 20, .pages = 1, .images = 1});
  // The sizes are expected as whole numbers at 600 units to one: 9600 gives 16, while 8700 (14.5),
  // 1300 (2.17) and 1900 (3.17) lose their fraction and give 14, 2 and 3.
  job.Record(kCodePlaten, PlatenPayload(8700, 9600, 1300, 1900));
  job.PrintCount(999).HeadMoveMode(1);
  job.Record(kCodeJobComment, {'n', 'o', 't', 'e'});
  job.JobName("name \xc3\xa9").PlatenName("14x16 platen");
  job.Record(kCodeWithRoll, {1, 1, 0, 0, 0, 0, 0, 0});
  // The two 254s are read differently: rollKind keeps the value, whereas whiteInkVersion turns it
  // into 0.
  job.DriverSettings2(2, 1, 254, 3, 254);
  DriverSettings s;
  s.JobTime(86400 * 365).Whiteness(650);
  // Pairs of payload offset and value. Offsets 23 and 24 are left out because Whiteness fills
  // them: 650 needs two bytes. Some bytes feed two fields: the 3 at offset 12 sets previewVariant
  // and blackOnly, and the 3 at offset 30 sets whiteBoost and ecoMode.
  const uint8_t values[][2] = {{6, 11}, {7, 12}, {8, 13}, {9, 2}, {10, 1}, {11, 1}, {12, 3}, {13, 4},
                               {14, 15}, {15, 16}, {16, 1}, {17, 0x11}, {18, 0x22}, {19, 0x33}, {20, 7},
                               {21, 2}, {22, 9}, {25, 0xFE}, {26, 3}, {27, 0x80}, {28, 21}, {29, 30},
                               {30, 3}, {31, 0xFF}};
  for (const auto& v : values) s.Set(v[0], v[1]);
  job.DriverSettingsRecord(s);
  // None of the values expected below is 0x77, so this record must not disturb what the driver
  // settings record before it has set.
  job.Record(kCodeDriverSettingsB, std::vector<uint8_t>(32, 0x77));
  job.Record(kCodeFastMode, {1, 0, 0, 0, 0, 0, 0, 0});
  job.End();

  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.pageWidth, 14.0f);
  EXPECT_EQ(r.pageHeight, 16.0f);
  EXPECT_EQ(r.platenValueA, 2.0f);
  EXPECT_EQ(r.platenValueB, 3.0f);
  EXPECT_EQ(r.printCount, 999);
  EXPECT_STREQ(r.jobComment, "note");
  EXPECT_STREQ(r.jobName, "name \xc3\xa9");
  // Compared by length, so the check does not depend on a terminator after the name.
  EXPECT_EQ(std::string(r.platenName, 12), "14x16 platen");
  EXPECT_EQ(r.rollMode, 2);
  EXPECT_EQ(r.mode, 3);
  EXPECT_EQ(r.inkSet, 20);
  EXPECT_EQ(r.qualityMode, 2);
  EXPECT_EQ(r.cutSheetKind, 1);
  EXPECT_EQ(r.rollKind, 254);
  EXPECT_EQ(r.printQualityCode, 3);
  EXPECT_EQ(r.whiteInkVersion, 0);
  ASSERT_NE(r.jobTime, nullptr);
  const std::time_t seconds = 86400 * 365;
  std::tm expected{};
  localtime_r(&seconds, &expected);
  // Both sides are broken-down local time, so the comparison holds in whatever time zone the test
  // runs.
  EXPECT_EQ(std::mktime(r.jobTime), std::mktime(&expected));
  EXPECT_EQ(r.jobTime->tm_hour, expected.tm_hour);
  EXPECT_EQ(r.saturation, 11);
  EXPECT_EQ(r.contrast, 12);
  EXPECT_EQ(r.colorInkVolume, 13);
  EXPECT_EQ(r.direction9Is1, 0);
  EXPECT_EQ(r.direction9Is2, 1);
  EXPECT_EQ(r.uniDirection, 1);
  EXPECT_EQ(r.blackBackground, 1);
  EXPECT_EQ(r.previewVariant, 1);
  EXPECT_EQ(r.blackOnly, 1);
  EXPECT_EQ(r.mask, 4);
  EXPECT_EQ(r.printTimeBase, 15);
  EXPECT_EQ(r.highlight, 16);
  EXPECT_EQ(r.transColorOn, 1);
  // Offsets 17, 18 and 19 hold 0x11, 0x22 and 0x33, so the first byte ends up lowest.
  EXPECT_EQ(r.transColor, 0x332211u);
  EXPECT_EQ(r.tolerance, 7);
  EXPECT_EQ(r.chokeWidth, 2);
  EXPECT_EQ(r.setting45Byte22, 9);
  EXPECT_EQ(r.whiteness, 650);
  EXPECT_EQ(r.cyanBalance, -2);
  EXPECT_EQ(r.magentaBalance, 3);
  // The balance bytes are signed: 0x80 is read as -128, just as 0xFE gives -2 for cyan and 0xFF
  // gives -1 for black.
  EXPECT_EQ(r.yellowBalance, -128);
  EXPECT_EQ(r.brightness, 21);
  EXPECT_EQ(r.minWhiteness, 30);
  EXPECT_EQ(r.whiteBoost, 1);
  EXPECT_EQ(r.ecoMode, 1);
  EXPECT_EQ(r.blackBalance, -1);
  EXPECT_EQ(r.fastWhitePrintMode, 1);
  // No section: the total alone, and one image to choose.
  EXPECT_EQ(r.imageCount, 1);
  EXPECT_EQ(r.GetImageCount(), 1);
  EXPECT_EQ(r.GetImageKind(0), 3);
}

TEST(ReaderSettings, DefaultsAfterReset) {
  PrintFileBuilder job;
  job.Start({.inkSet = 16}).End();
  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0);
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.mode, 1);
  EXPECT_EQ(r.xResolution, 1200);
  EXPECT_EQ(r.yResolution, 1200);
  // This job has no platen record, so 14 x 16 is what a reader starts with.
  EXPECT_EQ(r.pageWidth, 14.0f);
  EXPECT_EQ(r.pageHeight, 16.0f);
  EXPECT_EQ(r.qualityMode, 1);
  EXPECT_EQ(r.whiteMultiLevel, 1);
  EXPECT_EQ(r.colorMultiLevel, 1);
  // Stays null unless a driver settings record supplies a time, so code using it has to test the
  // pointer first.
  EXPECT_EQ(r.jobTime, nullptr);
}

TEST(ReaderSettings, LongTextRecordsAreCutAndReadingGoesOn) {
  PrintFileBuilder job;
  job.Start();
  job.Record(kCodeJobName, std::vector<uint8_t>(300, 'n'));
  job.Record(kCodeJobComment, std::vector<uint8_t>(200, 'c'));
  job.PlatenName(std::string(40, 'p'));
  // The print count follows the three long records; reading 7 shows that the bytes cut from each
  // text were still skipped and the next record was found in its place.
  job.PrintCount(7).End();
  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  EXPECT_EQ(std::string(outcome.reader->jobName, 128), std::string(128, 'n'));
  EXPECT_EQ(std::string(outcome.reader->jobComment, 128), std::string(128, 'c'));
  EXPECT_EQ(std::string(outcome.reader->platenName, 32), std::string(32, 'p'));
  EXPECT_EQ(outcome.reader->printCount, 7);
}

// Byte 0 is the switch. With it at 1, a job with white goes from mode 2 to 3 and rollMode becomes
// 1, or 2 if byte 1 is set as well; {0, 1} leaves mode 2 and rollMode 0. Ink set 16 keeps mode 1
// but still takes the rollMode.
TEST(ReaderSettings, WithRollOnlySwitchesJobsWithWhite) {
  for (auto [inkSet, byte0, byte1, mode, rollMode] :
       std::initializer_list<std::tuple<uint8_t, uint8_t, uint8_t, int, int>>{
           {16, 1, 1, 1, 2}, {20, 1, 0, 3, 1}, {20, 0, 1, 2, 0}, {4, 1, 0, 3, 1}}) {
    PrintFileBuilder job;
    job.Start({.inkSet = inkSet}).Record(kCodeWithRoll, {byte0, byte1, 0, 0, 0, 0, 0, 0}).End();
    const ParseOutcome outcome = Parse(job.bytes);
    EXPECT_EQ(outcome.reader->mode, mode) << int{inkSet};
    EXPECT_EQ(outcome.reader->rollMode, rollMode) << int{inkSet};
  }
}

// The background is passed in and out: Parse starts it at 0x123456, so a case expecting that value
// shows that the reader left it alone.
TEST(ReaderSettings, BackgroundColourReport) {
  struct Case {
    uint8_t inkSet;
    uint8_t transColorOn;
    bool report;
    uint32_t expected;
  };
  const Case cases[] = {
      {20, 1, true, 0x332211},   // reported
      {20, 0, true, 0x123456},   // transparent colour off: as passed in
      {20, 1, false, 0x123456},  // not asked for
      {16, 1, true, 0xFFFFFF},   // layer kind 1: white
      {16, 0, false, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    PrintFileBuilder job;
    DriverSettings s;
    s.Set(16, c.transColorOn).Set(17, 0x11).Set(18, 0x22).Set(19, 0x33);
    job.Start({.inkSet = c.inkSet}).DriverSettingsRecord(s).End();
    ParseOptions options;
    options.reportTransparentColor = c.report;
    EXPECT_EQ(Parse(job.bytes, options).background, c.expected) << int{c.inkSet} << int{c.transColorOn} << c.report;
  }
}

}  // namespace
}  // namespace printfile::test

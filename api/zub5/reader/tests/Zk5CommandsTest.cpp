// The commands of a Zub5 print file: every failure with its code and text, and the settings the
// commands leave in the reader.
#include <gtest/gtest.h>

#include <functional>

#include "Zk5TestSupport.h"

namespace zub5::test {
namespace {

using namespace printfile::test;  // record codes

// Checks the parser's command handling from both sides: malformed jobs must fail with an exact
// code and text, and well-formed ones must leave the right state. Cases builds a table of small
// jobs, most of them through Job, which wraps a body in a valid start and end; AddFixed adds two
// length failures for each fixed-length command. One test parses the whole table, another checks
// the fields after a job that sets many of them, and the last reuses a single reader to show that
// nothing survives into the next parse.
struct Case {
  const char* name;
  std::vector<uint8_t> bytes;
  int result;
  const char* text;
};

std::vector<uint8_t> Job(const std::function<void(PrintFileBuilder&)>& body, bool end = true) {
  PrintFileBuilder job = Zub5Job();
  body(job);
  // Cases that cut a record short pass false, because the bytes of an end command would otherwise
  // fill the missing payload and hide the failure.
  if (end) job.End();
  return job.bytes;
}

// A fixed-length record of the wrong length, and one the file cuts short.
void AddFixed(std::vector<Case>& cases, const char* name, uint16_t code, size_t length, int illegal,
              const char* illegalText, int incomplete, const char* incompleteText) {
  // The payload is four bytes too long and complete, so only the length check can reject it.
  cases.push_back({name, Job([&](PrintFileBuilder& j) { j.Record(code, std::vector<uint8_t>(length + 4, 0)); }),
                   illegal, illegalText});
  PrintFileBuilder cut = Zub5Job();
  // The header announces the right length but one byte less follows, 31 of 32 for the platen
  // command, and no end command is added that could supply it.
  cut.RecordHeader(code, static_cast<uint32_t>(length)).Zeros(length - 1);
  cases.push_back({name, cut.bytes, incomplete, incompleteText});
}

std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> list) { return list; }

std::vector<Case> Cases() {
  std::vector<Case> cases = {
      {"empty", {}, -97, "nothing job end command"},
      {"filler", std::vector<uint8_t>(40, 0), -96, "nothing job end command"},
      {"no end", Job([](PrintFileBuilder&) {}, false), -96, "nothing job end command"},
      {"end", Job([](PrintFileBuilder&) {}), 0, ""},
      {"rubbish after the end", Job([](PrintFileBuilder& j) { j.End().Append({0x41, '#', 0x1B}); }, false), 0, ""},
      {"lead 7f", Job([](PrintFileBuilder& j) { j.Append({0x7F}); }), -21, "illegal command 7F"},
      {"escape cut", Bytes({0x1B, '|', '1'}), -22, "incomplete escape command"},
      {"escape", Bytes({0x1B, '|', '2', '0', '@'}), -23, "illegal escape command"},
      {"job kind", Bytes({0x1B, '|', '1', '0', '%'}), -24, "illegal job command"},
      {"start cut", Bytes({0x1B, '|', '1', '0', '@', 10, 0x50}), -25, "incomplete start command"},
      {"start kind", PrintFileBuilder().Start({.kind = 12}).End().bytes, -26, "illegal start command"},
      {"start byte 1", [] {
         PrintFileBuilder j = Zub5Job();
         // The escape sequence takes bytes 0 to 4 and the payload starts at 5, so index 6 is the
         // payload's byte 1.
         j.bytes[6] = 0x51;  // the start payload's byte 1
         return j.End().bytes;
       }(), -27, "undefine start command"},
      {"double start", Job([](PrintFileBuilder& j) { j.Append(Zub5Job().bytes); }), -28, "double start command"},
      {"end first", PrintFileBuilder().End().bytes, -29, "end command without start command"},
      {"sharp first", PrintFileBuilder().Lf(0).bytes, -30, "sharp command without start command"},
      {"sharp cut", Job([](PrintFileBuilder& j) { j.Append({'#', '#', 0}); }, false), -31, "incomplete sharp command"},
      {"end cut", Job([](PrintFileBuilder& j) { j.Append({0x1B, '|', '1', '0', '$', 0}); }, false), -34,
       "incomplete end command"},
      {"not sharp", Job([](PrintFileBuilder& j) { j.Append({'#', 'x', 0, 4, 0, 0, 0, 8}); }), -54,
       "illegal sharp command"},
      {"platen kind", Job([](PrintFileBuilder& j) {
         std::vector<uint8_t> p = PlatenPayload(8400, 9600);
         // The sizes stay valid, so the kind byte alone causes the failure.
         p[0] = 2;
         j.Record(kCodePlaten, p);
       }), -39, "undefine platen command"},
      {"comment cut", Job([](PrintFileBuilder& j) { j.RecordHeader(kCodeJobComment, 10).Zeros(3); }, false), -42,
       "incomplete job comment"},
      {"head move", Job([](PrintFileBuilder& j) { j.HeadMoveMode(2); }), -45, "undefine head move mode command"},
      {"compress", Job([](PrintFileBuilder& j) { j.Compress(3); }), -51, "undefined compress command"},
      {"name cut", Job([](PrintFileBuilder& j) { j.RecordHeader(kCodeJobName, 10).Zeros(3); }, false), -88,
       "incomplete job name"},
      {"platen name 0xFF", Job([](PrintFileBuilder& j) { j.Record(kCodePlatenName, {'A', 0xFF, 'B', 0}); }), -94,
       "incomplete platen name"},
      {"undefined cut", Job([](PrintFileBuilder& j) { j.RecordHeader(0x31, 12).Zeros(5); }, false), -95,
       "incomplete undefine command"},
      {"undefined", Job([](PrintFileBuilder& j) { j.Record(0x31, std::vector<uint8_t>(12, 0x41)); }), 0, ""},
      {"0x52 reads nothing", Job([](PrintFileBuilder& j) { j.Record(0x52, {0x41, 0, 0, 0}); }), -21,
       "illegal command 41"},
      {"direction", Job([](PrintFileBuilder& j) { j.PlatenInches(1, 1).GraphicsStartRecord({.direction = 2}); }), -44,
       "illegal raster direction command"},
      {"dot count mode", Job([](PrintFileBuilder& j) { j.DotCount64({{0x200, 5}}); }), -35,
       "undefine dot count mode command"},
      // Raster failures: the base text, the plane's suffix, the code moved by the plane's offset.
      {"raster head C", Job([](PrintFileBuilder& j) { j.RecordHeader(kCodeRasterC, 6).Zeros(2); }, false), -1032,
       "incomplete start commandC"},
      {"raw overflow C", Job([](PrintFileBuilder& j) {
         // One inch is 150 cells and so 150 line bytes; 151 is the smallest overflow. The raw code
         // -79 becomes -1079 for plane C.
         j.PlatenInches(1, 1).GraphicsStartRecord({}).Compress(0).RasterRaw(kCodeRasterC, std::vector<uint8_t>(151, 1));
       }), -1079, "overflow raw raster. C"},
      {"raw cut M", Job([](PrintFileBuilder& j) {
         // Of the 14 bytes announced, the six present cover the four-byte raster header and two of
         // the ten data bytes, so the header passes and the data fail.
         j.PlatenInches(1, 1).GraphicsStartRecord({}).Compress(0).RecordHeader(kCodeRasterM, 14).Zeros(6);
       }, false), -1180, "incomplete raw raster. M"},
      {"run cut Y", Job([](PrintFileBuilder& j) {
         // No compress record is needed here, since a graphics start selects run-length coding.
         // The header is whole but the first control byte is missing.
         j.PlatenInches(1, 1).GraphicsStartRecord({}).RecordHeader(kCodeRasterY, 6).Zeros(4);
       }, false), -1281, "incomplete compress raster. Y"},
      {"repeat cut K", Job([](PrintFileBuilder& j) {
         // The control byte of a repeat is there, but the value to repeat is not.
         j.PlatenInches(1, 1).GraphicsStartRecord({}).RecordHeader(kCodeRasterK, 7).Zeros(4).Append({0x80});
       }, false), -1382, "incomplete compress repeat raster. K"},
      {"repeat overflow W1", Job([](PrintFileBuilder& j) {
         j.PlatenInches(1, 1).GraphicsStartRecord({}).RasterData(kCodeRasterW1, {0x80, 1, 0x80, 1});
       }), -1483, "overflow compress repeat raster. W1"},
      {"literal overflow W2", Job([](PrintFileBuilder& j) {
         // Two literal groups of 128 bytes each ask for 256 cells where the line has 150, so the
         // second group overflows.
         std::vector<uint8_t> data = {0x7F};
         data.resize(129, 1);
         data.push_back(0x7F);
         data.resize(258, 1);
         j.PlatenInches(1, 1).GraphicsStartRecord({}).RasterData(kCodeRasterW2, data);
       }), -1584, "overflow compress raw raster. W2"},
      {"literal cut W4ch Reverse", Job([](PrintFileBuilder& j) {
         // The control byte announces more literals than the single one that follows.
         j.PlatenInches(1, 1).GraphicsStartRecord({}).RecordHeader(kCodeRasterW4chReverse, 10).Zeros(4).Append({5, 1});
       }, false), -2385, "incomplete compress raw raster. W4ch Reverse"},
      {"compression 2 cut", Job([](PrintFileBuilder& j) {
         // Mode 2 is accepted by the compress command and its data are skipped undrawn, yet they
         // must still be present in full, hence the raw raster code -80 behind -1080.
         j.PlatenInches(1, 1).GraphicsStartRecord({}).Compress(2).RecordHeader(kCodeRasterC, 14).Zeros(6);
       }, false), -1080, "incomplete raw raster. C"},
  };
  AddFixed(cases, "platen", kCodePlaten, 32, -37, "illegal platen command", -38, "incomplete platen command");
  AddFixed(cases, "print count", kCodePrintCount, 8, -40, "illegal print count command", -41,
           "incomplete print count command");
  // The code -44 is also used for an illegal raster direction above, so a code alone does not
  // identify a failure and the text has to be compared too.
  AddFixed(cases, "head move", kCodeHeadMoveMode, 8, -43, "illegal head move mode command", -44,
           "incomplete head move mode command");
  AddFixed(cases, "compress", kCodeCompress, 8, -49, "illegal compress command", -50, "incomplete compress command");
  AddFixed(cases, "settings", kCodeDriverSettings, 32, -92, "illegal driver settings command", -93,
           "incomplete driver settings command");
  // Shares its texts with the settings command before it; only the codes tell the two apart.
  AddFixed(cases, "settings 0x33", kCodeDriverSettingsB, 32, -100, "illegal driver settings command", -101,
           "incomplete driver settings command");
  AddFixed(cases, "graphics start", kCodeGraphicsStart, 16, -89, "illegal graphics start command", -48,
           "incomplete graphics start command");
  AddFixed(cases, "graphics end", kCodeGraphicsEnd, 16, -52, "illegal graphics end command", -53,
           "incomplete graphics end command");
  AddFixed(cases, "dot count", kCodeDotCount, 64, -86, "illegal dot count command", -87,
           "incomplete dot count command");
  AddFixed(cases, "LF", kCodeLf, 8, -46, "illegal LF command", -47, "incomplete LF command");
  return cases;
}

TEST(Zk5Commands, EveryFailureWithItsCodeAndText) {
  for (const Case& c : Cases()) {
    const Outcome outcome = ParseBytes(c.bytes);
    // Expectations rather than assertions, so one bad case does not hide those after it. AddFixed
    // gives both of its cases the same name; the expected code in the message shows which one
    // failed.
    EXPECT_EQ(outcome.result, c.result) << c.name;
    EXPECT_EQ(outcome.text, c.text) << c.name;
  }
}

TEST(Zk5Commands, SettingsTheCommandsLeave) {
  // The ink byte 16 selects plane mode 1, which is checked below.
  PrintFileBuilder job = Zub5Job(16);
  printfile::test::DriverSettings settings;
  settings.JobTime(1700000000).Set(22, 2).Set(30, 9);
  // The width is one unit short of 14 inches, to show that the division truncates. The
  // 200-character name is far longer than its field, so the stored text must be cut to 31
  // characters and still be terminated.
  job.Platen(8399, 9600).PrintCount(7).HeadMoveMode(1).JobName(std::string(200, 'n'));
  job.Record(kCodeJobComment, std::vector<uint8_t>(200, 'c')).PlatenName("ABCDEFGHIJKL");
  // The second settings record is filled with 0xFF. The checks on the print time and on bytes 22
  // and 30 therefore also show that it does not overwrite what the first one stored.
  job.DriverSettingsRecord(settings).Record(kCodeDriverSettingsB, std::vector<uint8_t>(32, 0xFF));
  GraphicsStart start;
  // The two resolutions differ on purpose: the expected flags value of 2 can only come from the
  // horizontal 1200, as the vertical 600 would have given 1.
  start.xResolution = 1200;
  start.yResolution = 600;
  start.multiPass = 10;
  start.byte11 = 11;
  job.GraphicsStartRecord(start).GraphicsEnd().End();
  const Outcome outcome = ParseBytes(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const Zk5JobState& s = outcome.reader->State();
  EXPECT_EQ(s.planeMode, 1);
  EXPECT_EQ(s.platenWidth, 13);  // 8399 / 600
  EXPECT_EQ(s.platenHeight, 16);
  EXPECT_EQ(s.printCount, 7);
  EXPECT_EQ(s.headMoveMode, 1);
  EXPECT_EQ(std::string(s.jobName), std::string(31, 'n'));
  EXPECT_EQ(std::string(s.jobComment), std::string(31, 'c'));
  EXPECT_EQ(std::string(s.platenName), "ABCDEFG");
  EXPECT_TRUE(s.hasPrintTime);
  EXPECT_EQ(s.printTime, 1700000000u);
  EXPECT_EQ(s.driverSettings[22], 2);
  EXPECT_EQ(s.driverSettings[30], 9);
  EXPECT_EQ(s.xResolution, 1200);
  EXPECT_EQ(s.yResolution, 600);
  EXPECT_EQ(s.resolutionFlags, 2);
  EXPECT_EQ(s.graphicsByte10, 10);
  EXPECT_EQ(s.graphicsByte11, 11);
  // The graphics end moved the count on from slot 0.
  EXPECT_EQ(s.pageCount, 1);

  PrintFileBuilder wide = Zub5Job();
  // Exactly 14 inches, the other side of the truncation checked above with 8399.
  wide.Platen(8400, 600).End();
  EXPECT_EQ(ParseBytes(wide.bytes).reader->State().platenWidth, 14);
}

TEST(Zk5Commands, ResetBetweenParses) {
  // One reader serves both parses, since a fresh one would have nothing left over to find.
  CZk5File reader("job.zk5");
  PrintFileBuilder job = SmallPage();
  // SmallPage leaves its page open, so the graphics end has to be added here.
  job.JobName("first").GraphicsEnd().End();
  printfile::MemoryFile first(job.bytes);
  printfile::ErrorText none;
  ASSERT_EQ(reader.Parse(first, none), 0);
  // Composing fills a further slot and lengthens the page list, which gives the second parse more
  // to clear.
  ASSERT_EQ(reader.ComposePages(none), 0);
  // This job has no page and no name, so whatever the checks below still find must come from the
  // first.
  PrintFileBuilder bare = Zub5Job();
  bare.End();
  printfile::MemoryFile second(bare.bytes);
  ASSERT_EQ(reader.Parse(second, none), 0);
  EXPECT_EQ(reader.State().jobName[0], '\0');
  EXPECT_EQ(reader.State().pageCount, 0);
  // Back to the default that holds before any graphics start.
  EXPECT_EQ(reader.State().xResolution, 600);
  EXPECT_TRUE(reader.PageList().empty());
  EXPECT_EQ(reader.PlaneSlots().preview, nullptr);
  // The budget count must return to zero along with the buffers, or repeated parses would run out
  // of it.
  EXPECT_EQ(reader.PlaneSlots().BytesUsed(), 0u);
}

}  // namespace
}  // namespace zub5::test

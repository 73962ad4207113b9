// The three CSV texts of saved logs made by the builder: every line kind, every maintenance code,
// the print-history columns and the time range.
#include <gtest/gtest.h>

#include "LogTestSupport.h"

namespace printerlog_test {
namespace {

using duviduapi_test::kKindError;
using duviduapi_test::kKindNotLogged;
using duviduapi_test::kKindWarning;
using printerlog::kWholeRangeEnd;
using printerlog::LogFile;

// Each test builds a printer log in memory with PrinterLogBuilder, parses it into a LogFile and
// compares the CSV text with literal expected lines. The parameterized suites put one changed job
// or one single record through the same path and check one column or one line. They share this
// fixture because the expected clocks are literals that hold only in UTC. Records carry seconds
// counted from 01/01/2000 00:00:00, so a record at 100 shows as 00:01:40. Settings and name
// records must come before the start record that lists their job, and a job reaches the history
// only once its end record has been read.
class LogCsv : public ::testing::Test {
 protected:
  void SetUp() override { UseUtc(); }
};

// Compared byte for byte, so the spelling of each name here has to match the writer's output
// exactly. It holds 34 names, the number the column tests expect, and leaves out the line end,
// which the header test adds as CR LF.
const std::string kHistoryHeader =
    "#clock,name,time,purgeK,purgeMCY,purgeW1,purgeW234,inkCMYK,inkW,inkAll,machine,print method,platen,select ink,"
    "winkver,resoltion,quality,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,saturation,"
    "brightness,constrast,volume,double,uni-direction,temperture,humidity,create";

// Each range misses the records by one second or more: 301 starts just after the last records at
// 300, and 0 to 99 ends before the first one at 100. The header line must still be written, so an
// empty result is one line and not an empty text.
TEST_F(LogCsv, HeadersAloneWhenNothingIsInRange) {
  PrinterLogBuilder builder;
  AddJob(builder, JobPayloads(), 100, 200);
  builder.Record(300, 0x0100).Record(300, 0x0013);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  EXPECT_EQ(log.HistoryCsv(301, kWholeRangeEnd), kHistoryHeader + "\r\n");
  EXPECT_EQ(log.EventCsv(301, kWholeRangeEnd), "#clock,status,parameter\r\n");
  EXPECT_EQ(log.MaintenanceCsv(0, 99), "#clock,status,parameter1,parameter2\r\n");
}

TEST_F(LogCsv, FullyFilledJobGivesEveryHistoryColumn) {
  PrinterLogBuilder builder;
  // 3725 seconds are 1 h 2 min 5 s, which gives 01:02:05 in the time column. The end at 3825 gives
  // 01:03:45 in the first column, so a history line is stamped with the end of the job, while its
  // Print event carries the start.
  AddJob(builder, JobPayloads(), 100, 100 + 3725);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  const auto lines = Lines(log.HistoryCsv(0, kWholeRangeEnd));
  // An assertion that stops the test, since the next lines index into the vector.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], kHistoryHeader);
  // The third ink amount is the sum of the two before it: 1.25 + 2.5 = 3.75.
  EXPECT_EQ(lines[1],
            "01/01/2000 01:03:45,\"Shirt A\",01:02:05,2,1,1,1,1.250000,2.500000,3.750000,Vok-222,DTF-Roll,PLT16x20,"
            "Color+White,3,1200,High-Quality,3,2,ON,ON,5,0x123456,7,ON,8,9,10,11,2,ON,25,40,14/11/2023 22:13:20");
  EXPECT_EQ(Columns(lines[1]).size(), 34u);
}

// One history column of a job whose payloads are changed by `edit`.
struct ColumnCase {
  const char* name;
  // Runs on a fresh JobPayloads, so one case can't affect another and a case lists only what
  // differs from the fully filled job.
  std::function<void(JobPayloads&)> edit;
  // Counted from zero, in the order of kHistoryHeader.
  size_t column;
  const char* expected;
};

// The parameter comes in through WithParamInterface and not TestWithParam, because LogCsv already
// derives from Test and a second Test base would be ambiguous. SetUp is inherited from LogCsv.
class HistoryColumn : public LogCsv, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(HistoryColumn, Shows) {
  JobPayloads job;
  // The edit has to come before AddJob, which puts the payloads into the log.
  GetParam().edit(job);
  PrinterLogBuilder builder;
  AddJob(builder, job, 100, 200);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  const auto lines = Lines(log.HistoryCsv(0, kWholeRangeEnd));
  ASSERT_EQ(lines.size(), 2u);
  const auto columns = Columns(lines[1]);
  // Checked before indexing, and the whole line is printed on failure because a wrong count
  // usually means a field was split or lost.
  ASSERT_EQ(columns.size(), 34u) << lines[1];
  EXPECT_EQ(columns[GetParam().column], GetParam().expected) << lines[1];
}

// A 0x1190 record shorter than 196 bytes: ink amounts from the dot counts.
void DotCounts(JobPayloads& job, uint16_t resolution) {
  // The direct colour ink value is the four bytes at offset 192, so a record of 192 bytes ends
  // just before it and the amounts have to be worked out from the dots.
  job.settingsLength = 192;
  // Four big-endian counters at offsets 60, 64, 68 and 72. The white ones below are at 108, 112,
  // 116 and 120.
  for (int i = 0; i < 4; ++i) job.settings.BE32(60 + 4 * i, 100000000);   // colour: 4e8 dots
  for (int i = 0; i < 4; ++i) job.settings.BE32(108 + 4 * i, 95000000);   // white: 3.8e8 dots
  // Resolution matters for the colour amount only: the same 4e8 dots give 6.46 at 1200 and 15.26
  // at 600, while the white dots add 8.2 at either, as 6.46 + 8.2 = 14.66 in the AllDots case
  // shows.
  job.page.BE16(16, resolution);
}

// Positions in kHistoryHeader counted from zero. Inserting a column there shifts the ones after
// it, and these constants have to follow.
constexpr size_t kInkCmyk = 7, kInkW = 8, kInkAll = 9, kMachine = 10, kMethod = 11, kSelectInk = 13,
                 kWinkver = 14, kQuality = 16, kBlackInk = 19, kMultiPass = 20, kTransColor = 22, kPause = 24,
                 kDouble = 29, kUni = 30;

// The double column depends on the pause switch and on limits that include their upper end: byte
// 22 gives 1 at 25, 2 at 45, 3 at 70 and 4 at 71, but 0 whenever byte 21 turns the pause off.
// Quality depends on the method too: byte 21 set to 2 shows none once byte 20 is 0. In SecondGroup
// the index 2 at offset 4 selects the group at 2 * 16 = 32, so multipass is read from byte 36 and
// not from byte 20.
const ColumnCase kColumnCases[] = {
    {"Cmyk1200", [](JobPayloads& j) { DotCounts(j, 1200); }, kInkCmyk, "6.460000"},
    {"Cmyk600", [](JobPayloads& j) { DotCounts(j, 600); }, kInkCmyk, "15.260000"},
    {"WhiteDots", [](JobPayloads& j) { DotCounts(j, 600); }, kInkW, "8.200000"},
    {"AllDots", [](JobPayloads& j) { DotCounts(j, 1200); }, kInkAll, "14.660000"},
    {"NoDots", [](JobPayloads& j) { j.settingsLength = 192; }, kInkAll, "0.000000"},
    {"Machine211", [](JobPayloads& j) { j.settings.Byte(178, 1); }, kMachine, "Vok-211"},
    {"MachineOther", [](JobPayloads& j) { j.settings.Byte(178, 3); }, kMachine, "unknown"},
    {"CutSheet", [](JobPayloads& j) { j.machine.Byte(18, 2); }, kMethod, "DTF Cut Sheet"},
    {"CutSheetStar", [](JobPayloads& j) { j.machine.Byte(18, 1); }, kMethod, "DTF Cut Sheet*"},
    {"RollStar", [](JobPayloads& j) { j.machine.Byte(20, 1); }, kMethod, "DTF-Roll*"},
    {"Dtg", [](JobPayloads& j) { j.machine.Byte(20, 0); }, kMethod, "DTG"},
    {"ColorOnly", [](JobPayloads& j) { j.settings.Byte(11, 0); }, kSelectInk, "Color Only"},
    {"WhiteOnly", [](JobPayloads& j) { j.settings.Byte(10, 0); }, kSelectInk, "White Only"},
    {"WinkverFE", [](JobPayloads& j) { j.machine.Byte(25, 0xFE); }, kWinkver, "0"},
    {"QualityNone", [](JobPayloads& j) { j.machine.Byte(20, 0).Byte(21, 2); }, kQuality, "none"},
    {"Normal", [](JobPayloads& j) { j.machine.Byte(21, 0); }, kQuality, "Normal"},
    {"HighSpeed", [](JobPayloads& j) { j.machine.Byte(21, 1); }, kQuality, "High-Speed"},
    {"Enhanced", [](JobPayloads& j) { j.machine.Byte(21, 3); }, kQuality, "Enhanced-Quality"},
    {"Premium", [](JobPayloads& j) { j.machine.Byte(21, 4); }, kQuality, "Premium-Quality"},
    {"QualityOther", [](JobPayloads& j) { j.machine.Byte(21, 5); }, kQuality, "unknown"},
    {"BlackInkOff", [](JobPayloads& j) { j.settings.Byte(167, 1); }, kBlackInk, "OFF"},
    {"MultiPassOff", [](JobPayloads& j) { j.page.Byte(20, 0); }, kMultiPass, "OFF"},
    {"TransOff", [](JobPayloads& j) { j.settings.Byte(172, 0); }, kTransColor, "OFF"},
    {"PauseOff", [](JobPayloads& j) { j.page.Byte(21, 0); }, kPause, "OFF"},
    {"DoubleNoPause", [](JobPayloads& j) { j.page.Byte(21, 0); }, kDouble, "0"},
    {"Double25", [](JobPayloads& j) { j.page.Byte(22, 25); }, kDouble, "1"},
    {"Double45", [](JobPayloads& j) { j.page.Byte(22, 45); }, kDouble, "2"},
    {"Double70", [](JobPayloads& j) { j.page.Byte(22, 70); }, kDouble, "3"},
    {"Double71", [](JobPayloads& j) { j.page.Byte(22, 71); }, kDouble, "4"},
    {"UniOff", [](JobPayloads& j) { j.settings.Byte(166, 0); }, kUni, "OFF"},
    // The page settings of the second 16-byte group.
    {"SecondGroup",
     [](JobPayloads& j) { j.page = Payload(40).BE32(4, 2).BE16(16, 1200).BE16(32, 600).Byte(36, 0); },
     kMultiPass, "OFF"},
};
// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HistoryColumn, ::testing::ValuesIn(kColumnCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One record placed after a complete job, and the event line it should give.
struct EventCase {
  const char* name;
  uint32_t code;
  // Decides between Error, Warning and no line when the code has no event text of its own.
  uint8_t kind;
  // The two ids go into the payload of every case, but they change the result only for code
  // 0x0091, where they select the job whose name is shown.
  uint32_t idA;
  uint32_t idB;
  const char* expected;  // after the clock, "" for no line
};

// Built like HistoryColumn, so the clocks of these lines are in UTC too.
class EventLine : public LogCsv, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventLine, Shows) {
  const EventCase& c = GetParam();
  PrinterLogBuilder builder;
  // Gives the log a known job, so a later 0x0091 record with the same ids can be resolved to its
  // name.
  AddJob(builder, JobPayloads(), 100, 200);
  builder.Record(500, c.code, JobIdsPayload(c.idA, c.idB, 16), c.kind);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  // A range of one second leaves out the job's own events at 100 and 200, and also relies on both
  // ends being inclusive.
  const auto lines = Lines(log.EventCsv(500, 500));
  ASSERT_GE(lines.size(), 1u);
  EXPECT_EQ(lines[0], "#clock,status,parameter");
  // An empty expectation stands for a record that gives no line, so only the header may remain.
  if (c.expected[0] == '\0') {
    EXPECT_EQ(lines.size(), 1u);
  } else {
    ASSERT_EQ(lines.size(), 2u);
    // 500 seconds are 8 min 20 s.
    EXPECT_EQ(lines[1], std::string("01/01/2000 00:08:20,") + c.expected);
  }
}

// An error or warning shows the four code bytes lowest first: 0x89ABCDEF is printed as EFCDAB89
// and 0x00001234 as 34120000. A code with its own text wins over the kind, which is why 0x1400
// gives Idle,Init even as an error. For 0x0091 both ids must match a listed job: changing either
// one of them turns the line into Test Print without a name.
const EventCase kEventCases[] = {
    {"Error0", 0x00001234, 0, 0, 0, "Error,34120000"},
    {"Error2", 0x89ABCDEF, 2, 0, 0, "Error,EFCDAB89"},
    {"Warning", 0x00005678, kKindWarning, 0, 0, "Warning,78560000"},
    {"NotLogged", 0x00005678, kKindNotLogged, 0, 0, ""},
    {"Print", 0x0091, kKindNotLogged, kJobIdA, kJobIdB, "Print,\"Shirt A\""},
    {"PrintUnknownJob", 0x0091, kKindNotLogged, kJobIdA, 7, "Test Print,-"},
    {"TestPrint", 0x0091, kKindNotLogged, 0, kJobIdB, "Test Print,-"},
    {"PowerOn", 0x0100, kKindNotLogged, 0, 0, "Power ON,-"},
    {"IdleEnd", 0x0191, kKindNotLogged, 0, 0, "Idle,End"},
    {"PowerOff", 0x0200, kKindNotLogged, 0, 0, "Power OFF,-"},
    {"IdleStop", 0x0291, kKindNotLogged, 0, 0, "Idle,Stop"},
    {"IdleInit", 0x1400, kKindError, 0, 0, "Idle,Init"},
};
INSTANTIATE_TEST_SUITE_P(Cases, EventLine, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One maintenance record alone in a log, with the two parameters its line is made from.
struct MaintenanceCase {
  uint32_t code;
  // p and q are the two big-endian payload words the code uses. They stand at offsets 0 and 4,
  // except for 0x6620.
  uint32_t p;
  uint32_t q;
  const char* expected;  // after the clock, "" for no line
};

// Shares the UTC setup, which the RTC Date case needs for its parameter as well as for the clock.
class MaintenanceLine : public LogCsv, public ::testing::WithParamInterface<MaintenanceCase> {};

TEST_P(MaintenanceLine, Shows) {
  const MaintenanceCase& c = GetParam();
  Payload payload(16);
  // This code has its values one word later, at offsets 4 and 8. Written at 0 and 4, they would be
  // read shifted by one.
  if (c.code == 0x6620) payload.BE32(4, c.p).BE32(8, c.q);
  else payload.BE32(0, c.p).BE32(4, c.q);
  PrinterLogBuilder builder;
  // 60 seconds give the 00:01:00 that each expected line starts with.
  builder.Record(60, c.code, payload);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  const auto lines = Lines(log.MaintenanceCsv(0, kWholeRangeEnd));
  ASSERT_GE(lines.size(), 1u);
  if (c.expected[0] == '\0') {
    // When a line appears where none is expected, back() is that line and is shown in the failure.
    EXPECT_EQ(lines.size(), 1u) << lines.back();
  } else {
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], std::string("01/01/2000 00:01:00,") + c.expected);
  }
}

// Some codes pack several values into a word. For 0x6020 the top byte of p picks 600 or 1200, the
// next one Color or White, and the third one Reset; the top byte of q is signed, so 0xFD is -3.
// For 0x6320 the low bytes FE and 03 are -2 and 3. The address 0xC0A80105 reads byte by byte as
// 192.168.1.5. A 0x3020 value of 86400 + 3661 is one day, 1 h, 1 min and 1 s after the start of
// 2000. Unlisted values give either "unknown" or no line, depending on the code.
const MaintenanceCase kMaintenanceCases[] = {
    {0x0013, 0, 0, "Temperture,Fahr,-"},
    {0x0113, 0, 0, "Temperture,Centi,-"},
    {0x0030, 0x20000, 0, "Print Enable,OFF,-"},
    {0x0030, 0x30000, 0, "Print Enable,ON,-"},
    {0x0030, 0x40000, 0, "Menu Enable,OFF,-"},
    {0x0030, 0x50000, 0, "Menu Enable,ON,-"},
    {0x0030, 0x60000, 0, ""},
    {0x0112, 0, 0, "Head Replacement,Color,Done"},
    {0x0412, 0, 0, "Head Replacement,White,Done"},
    {0x1112, 0, 0, "Head Replacement,Color,Cancel"},
    {0x1412, 0, 0, "Head Replacement,White,Cancel"},
    {0x0192, 1, 1, "Normal Cleaning,All Heads,-"},
    {0x0192, 2, 2, "Powerful Cleaning,All Color,-"},
    {0x0192, 3, 3, "Super Cleaning,All White,-"},
    {0x0192, 4, 4, "Auto Cleaning,K,-"},
    {0x0192, 5, 5, "White Ink Refilling (Normal),MCY,-"},
    {0x0192, 6, 6, "White Ink Refilling (Powerful),W1,-"},
    {0x0192, 7, 7, "Closure Cleaning (Normal),W2W3W4,-"},
    {0x0192, 8, 8, "Install Ink (Initial),unknown,-"},
    {0x0192, 9, 0, "White Head Cleaning,unknown,-"},
    {0x0192, 10, 1, "Install White Ink (Cleaning),All Heads,-"},
    {0x0192, 11, 1, "Tube Cleaning,All Heads,-"},
    {0x0192, 12, 1, "Exhaust Cleaning (Small),All Heads,-"},
    {0x0192, 13, 1, "Exhaust Cleaning (Normal),All Heads,-"},
    {0x0192, 14, 1, "White Ink Circulation,All Heads,-"},
    {0x0192, 15, 1, "Install Ink (Replacing Head),All Heads,-"},
    {0x0192, 16, 1, ""},
    {0x0192, 19, 1, "Closure Cleaning (Cleaning Solution),All Heads,-"},
    {0x0192, 20, 1, "Install White Ink (Pause),All Heads,-"},
    {0x0192, 0, 1, ""},
    {0x1020, 0, 0, "Firmware Update (PC),-,-"},
    {0x2013, 0, 0, "Auto Job Delete,OFF,-"},
    {0x2113, 0, 0, "Auto Job Delete,ON,-"},
    {0x3013, 7, 0, "Speaker Volume,7,-"},
    {0x3020, 86400 + 3661, 0, "RTC Date,02/01/2000 01:01:01,-"},
    {0x3313, 0, 0, "Auto Screen Erase Time,Not,-"},
    {0x3413, 0, 0, "Auto Screen Erase Time,5,-"},
    {0x3513, 0, 0, "Auto Screen Erase Time,10,-"},
    {0x3613, 0, 0, "Auto Screen Erase Time,15,-"},
    {0x3713, 0, 0, "Auto Screen Erase Time,30,-"},
    {0x4013, 12, 0, "AutoCleaning Interval,12,-"},
    {0x4113, 13, 0, "Flushing Interval,13,-"},
    {0x4213, 1, 0, "Flushing Volume,less,-"},
    {0x4213, 2, 0, "Flushing Volume,normal,-"},
    {0x4213, 3, 0, "Flushing Volume,more,-"},
    {0x4213, 4, 0, "Flushing Volume,unknown,-"},
    {0x4312, 0xFFFFFFFE, 0, "Print Position X,-2,-"},
    {0x4412, 14, 0, "Print Position Y,14,-"},
    {0x4413, 0, 0, "AutoCleaning Timing,Before,-"},
    {0x4513, 0, 0, "AutoCleaning Timing,After,-"},
    {0x5412, 0xAB, 0x12345678, "Maintenance Part,000000AB,12345678"},
    {0x5513, 0, 0, "Menu TimeOut,1,-"},
    {0x5613, 0, 0, "Menu TimeOut,3,-"},
    {0x5713, 0, 0, "Menu TimeOut,5,-"},
    {0x6013, 0, 0, "Low Temperture Mode,ON,-"},
    {0x6113, 0, 0, "Low Temperture Mode,OFF,-"},
    {0x6014, 0xC0A80105, 0, "IP Address (Menu),192.168.1.5,-"},
    {0x6520, 0x0A000001, 0, "IP Address (PC),10.0.0.1,-"},
    {0x6020, 0x00000000, 0x03000000, "Firing adjusted,Color600,3"},
    {0x6020, 0x01010000, 0xFD000000, "Firing adjusted,White1200,-3"},
    {0x6020, 0x01000000, 0x05000000, "Firing adjusted,Color1200,5"},
    {0x6020, 0x00010100, 0x05000000, "Firing adjusted,White600,Reset"},
    {0x6120, 0, 0, "CR Speed adjusted,-,-"},
    {0x6320, 0x01000000, 0, ""},
    {0x6320, 0x00010000, 0, "White/Color Aligned,Reset,-"},
    {0x6320, 0x0000FE03, 0, "White/Color Aligned,-2,3"},
    {0x6620, 0, 4, "V-rating assigned,Color,4"},
    {0x6620, 1, 5, "V-rating assigned,White,5"},
    {0x6620, 2, 6, "V-rating assigned,unknown,6"},
    {0x7013, 0, 0, "Reciving Print,OFF,-"},
    {0x7113, 0, 0, "Reciving Print,ON,-"},
    {0x7114, 8, 0, "Back Light,8,-"},
    {0x8014, 0, 0, "Setting info Restore,-,-"},
    {0x9012, 0, 0, "Print Direction,Auto,-"},
    {0x9112, 0, 0, "Print Direction,BI-Dir,-"},
    {0x9212, 0, 0, "Print Direction,Forward,-"},
    {0x9312, 0, 0, "Print Direction,Backward,-"},
    {0x9020, 3, 0xFFFFFFFF, "Belt&Head corrented,3,-1"},
    {0x9013, 0, 0, "Install Ink (Filter),Black,-"},
    {0x9113, 0, 0, "Install Ink (Filter),Yellow,-"},
    {0x9213, 0, 0, "Install Ink (Filter),Cyan,-"},
    {0x9313, 0, 0, "Install Ink (Filter),Magenta,-"},
    {0x9413, 0, 0, "Install Ink (Filter),White1,-"},
    {0x9513, 0, 0, "Install Ink (Filter),White2,-"},
    {0x9613, 0, 0, "Install Ink (Filter),White3,-"},
    {0x9713, 0, 0, "Install Ink (Filter),White4,-"},
    {0x1234, 0, 0, ""},
};
// No name generator here: many rows share a code, so names made from it would collide, and the
// test framework numbers the cases instead.
INSTANTIATE_TEST_SUITE_P(Codes, MaintenanceLine, ::testing::ValuesIn(kMaintenanceCases));

// The text ends at the zero byte at offset 5, so the "xx" after it must not show. Time 0 with the
// range 0 to 0 also covers the earliest clock and a range of a single second.
TEST_F(LogCsv, FirmwareUpdateFromUsbShowsItsText) {
  PrinterLogBuilder builder;
  builder.Record(0, 0x6212, Payload(12).Text(0, "V1.23").Byte(5, 0).Text(6, "xx"));
  LogFile log;
  ParseBytes(log, builder.Bytes());
  // at() throws when the line is absent, where an index would read past the end of the vector.
  EXPECT_EQ(Lines(log.MaintenanceCsv(0, 0)).at(1), "01/01/2000 00:00:00,Firmware Update (USB),V1.23,-");
}

// Records are written in the order 30, 10, 20, so a result in file order fails the first case.
TEST_F(LogCsv, RangeEndsAreInclusiveAndLinesSortedByTime) {
  PrinterLogBuilder builder;
  builder.Record(30, 0x0200).Record(10, 0x0100).Record(20, 0x1400);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  // The range 11 to 29 drops both outer records, which proves that the limits are exact to the
  // second. A negative start is accepted and simply selects nothing before 0.
  const struct {
    int64_t from, to;
    std::vector<std::string> clocks;
  } cases[] = {
      {10, 30, {"00:00:10", "00:00:20", "00:00:30"}},
      {10, 20, {"00:00:10", "00:00:20"}},
      {11, 29, {"00:00:20"}},
      {31, kWholeRangeEnd, {}},
      {-5, 9, {}},
  };
  for (const auto& c : cases) {
    const auto lines = Lines(log.EventCsv(c.from, c.to));
    ASSERT_EQ(lines.size(), c.clocks.size() + 1) << c.from << ".." << c.to;
    for (size_t i = 0; i < c.clocks.size(); ++i) {
      // The date and the space after it take 11 characters, so the 8 from there are the time of
      // day.
      EXPECT_EQ(lines[i + 1].substr(11, 8), c.clocks[i]) << c.from << ".." << c.to;
    }
  }
}

// Lines are sorted by time with a stable order. The codes written at 40 are neither rising nor
// falling, so ordering ties by code in either direction would be noticed. The record at 5 stands
// last in the file and must come first, which shows that sorting did take place.
TEST_F(LogCsv, EqualTimesKeepTheirFileOrder) {
  PrinterLogBuilder builder;
  builder.Record(40, 0x9313).Record(40, 0x9013).Record(40, 0x9213).Record(5, 0x9113);
  builder.Record(40, 0x0200).Record(40, 0x0100).Record(40, 0x1400);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  const auto maintenance = Lines(log.MaintenanceCsv(0, kWholeRangeEnd));
  ASSERT_EQ(maintenance.size(), 5u);
  EXPECT_NE(maintenance[1].find("Yellow"), std::string::npos);
  EXPECT_NE(maintenance[2].find("Magenta"), std::string::npos);
  EXPECT_NE(maintenance[3].find("Black"), std::string::npos);
  EXPECT_NE(maintenance[4].find("Cyan"), std::string::npos);
  const auto events = Lines(log.EventCsv(0, kWholeRangeEnd));
  ASSERT_EQ(events.size(), 4u);
  EXPECT_NE(events[1].find("Power OFF"), std::string::npos);
  EXPECT_NE(events[2].find("Power ON"), std::string::npos);
  EXPECT_NE(events[3].find("Idle,Init"), std::string::npos);
}

// The stop record at 150 closes the job without a history entry. The end record at 160 then finds
// nothing open, so it adds an Idle,End event but no history line.
TEST_F(LogCsv, CancelledJobIsStopInEventsAndAbsentFromHistory) {
  PrinterLogBuilder builder;
  JobPayloads job;
  // The settings record creates the job, the name is attached to it, and the start record lists it
  // under its ids. With the name first there would be no job to attach it to.
  builder.Record(99, 0x1190, job.settings).Record(99, 0x0890, job.name).Record(100, 0x0091, JobIdsPayload());
  builder.Record(150, 0x0291).Record(160, 0x0191, Payload(16).BE32(8, 25));
  LogFile log;
  ParseBytes(log, builder.Bytes());
  EXPECT_EQ(Lines(log.HistoryCsv(0, kWholeRangeEnd)).size(), 1u);
  const auto events = Lines(log.EventCsv(0, kWholeRangeEnd));
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1], "01/01/2000 00:01:40,Print,\"Shirt A\"");
  EXPECT_EQ(events[2], "01/01/2000 00:02:30,Idle,Stop");
  EXPECT_EQ(events[3], "01/01/2000 00:02:40,Idle,End");
}

// A CSV line split as a CSV reader does: a field that starts with a quote runs to the quote that
// is not doubled, and a doubled quote inside it is one quote of the text.
std::vector<std::string> ReadCsvFields(const std::string& line) {
  // Starts with one empty field, so an empty line gives one field, and a comma at the end of a
  // line gives an empty last one.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') fields.back() += c;
      else if (i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
      else quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  // An expectation and not an assertion, because a function that returns a value can't use the
  // asserting form. The fields are still returned.
  EXPECT_FALSE(quoted) << "unterminated quoted field: " << line;
  return fields;
}

// A job name holding quotes and commas stays one field of the history and event lines; a name
// without quotes is written as it is.
TEST_F(LogCsv, QuotesInAJobNameAreDoubledSoTheRowStaysWhole) {
  // The name made of quote, comma, quote is the hardest one: it is written as three quotes, a
  // comma and three quotes. Read back, the first quote opens the field, each doubled pair gives
  // one quote, the comma is text and the last quote closes.
  const char* const names[] = {"Shirt \"A\", front", "\"", "a\"\"b", "\",\"", "Shirt A"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    PrinterLogBuilder builder;
    JobPayloads job;
    // The text of a name record starts at offset 4.
    job.name = Payload(36).Text(4, name);
    AddJob(builder, job, 100, 200);
    LogFile log;
    ParseBytes(log, builder.Bytes());
    const auto history = Lines(log.HistoryCsv(0, kWholeRangeEnd));
    ASSERT_EQ(history.size(), 2u);
    const auto fields = ReadCsvFields(history[1]);
    ASSERT_EQ(fields.size(), 34u);
    EXPECT_EQ(fields[1], name);
    // The column after the name proves that the row did not shift: 200 - 100 = 100 seconds, or
    // 00:01:40.
    EXPECT_EQ(fields[2], "00:01:40");
    const auto events = Lines(log.EventCsv(0, kWholeRangeEnd));
    // The header, the Print line at 100 and the Idle,End line at 200.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(ReadCsvFields(events[1]), (std::vector<std::string>{"01/01/2000 00:01:40", "Print", name}));
  }
  // The quotes around a name without quotes are the only ones.
  PrinterLogBuilder builder;
  AddJob(builder, JobPayloads(), 100, 200);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  // Compared as raw text, because ReadCsvFields removes the enclosing quotes and would accept a
  // name written without them.
  EXPECT_EQ(Lines(log.EventCsv(0, kWholeRangeEnd))[1], "01/01/2000 00:01:40,Print,\"Shirt A\"");
}

// A job is selected only when it lies wholly inside the range, with both ends inclusive: 100 to
// 200 fits exactly, and moving either end by one second drops it. Overlapping the range is not
// enough.
TEST_F(LogCsv, HistorySelectsByStartAndEnd) {
  PrinterLogBuilder builder;
  AddJob(builder, JobPayloads(), 100, 200);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  EXPECT_EQ(Lines(log.HistoryCsv(100, 200)).size(), 2u);
  EXPECT_EQ(Lines(log.HistoryCsv(101, 200)).size(), 1u);  // started before the range
  EXPECT_EQ(Lines(log.HistoryCsv(100, 199)).size(), 1u);  // ended after it
}

}  // namespace
}  // namespace printerlog_test

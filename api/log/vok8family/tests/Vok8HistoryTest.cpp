// The print history of the three builds for one builder log: golden lines, and the columns that
// the builds tell apart.
#include <gtest/gtest.h>

#include <functional>

#include "Vok8LogTestSupport.h"

namespace vok8log_test {
namespace {

using printerlog::kWholeRangeEnd;
using printerlog_test::Columns;
using printerlog_test::Lines;
using vok8log::Vok8LogBuild;
using vok8log::Vok8LogFile;

// The tests compare headers byte for byte, so the spellings in these strings are part of the
// expected output. Column numbers in the tests count from 0 along these names: in this header
// "time" is 2, "machine" is 8 and "create" is 31.
const std::string kVok8Header =
    "#clock,name,time,purgeColor,purgeWhite,inkColor,inkWhite,inkAll,machine,print method,platen,select ink,"
    "winkver,resoltion,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,saturation,brightness,"
    "constrast,volume,double,ecomode,uni-direction,temperture,humidity,create";
// Against the Vok8 header this one gains purgeORGR, subink, colormode and nonbleed. There is a
// purge counter for the extra colour but no ink column, so "inkAll" moves by one place only, from
// 7 to 8.
const std::string kVok8SPHeader =
    "#clock,name,time,purgeColor,purgeWhite,purgeORGR,inkColor,inkWhite,inkAll,machine,print method,platen,"
    "select ink,subink,winkver,resoltion,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,"
    "saturation,brightness,constrast,volume,double,colormode,ecomode,nonbleed,uni-direction,temperture,humidity,"
    "create";
// This build has a "cutsheet" column near the end instead of "print method", and puts the
// resolution before the ink columns. An index taken from another build's header therefore can't be
// reused here.
const std::string kVok8eHeader =
    "#clock,name,time,purgeColor,purgeWhite,purgeFF,inkColor,inkWhite,inkFF,inkAll,machine,platen,finishing,"
    "resoltion,select ink,subink,winkver,highlight,mask,whiteenhance,we_nonbleed,blackink,multipass,minwhite,"
    "transcolor,choke,pause,saturation,brightness,constrast,volume,double,colormode,ecomode,nonbleed,"
    "uni-direction,cutsheet,temperture,humidity,create";

// Builds each log in memory and reads back the CSV text, so no test here touches the disk. A case
// starts from the fully filled default job and changes just the bytes it is about.
class Vok8History : public ::testing::Test {
 protected:
  // The creation time is expected as 22:13:20, which is its UTC reading; in another time zone the
  // golden lines would differ.
  void SetUp() override { printerlog_test::UseUtc(); }

  // Each call parses the bytes into a new log object, so one builder can be run through several
  // builds without records carrying over. The default bounds let every time stamp through.
  static std::string History(Vok8LogBuild build, const PrinterLogBuilder& builder, int64_t from = 0,
                             int64_t to = kWholeRangeEnd) {
    Vok8LogFile log(build);
    Read(log, builder.Bytes());
    return log.HistoryCsv(from, to);
  }
  // The columns of the one history line of a job changed by `edit`.
  static std::vector<std::string> LineOf(Vok8LogBuild build, const std::function<void(Vok8Job&)>& edit) {
    // The edit has to run before AddJob, which hands the payloads to the builder.
    Vok8Job job;
    edit(job);
    PrinterLogBuilder builder;
    AddJob(builder, job, 100, 200);
    const auto lines = Lines(History(build, builder));
    // ADD_FAILURE is used because the fatal ASSERT macros can't return from a function that yields
    // a value. The empty result then trips the caller's size check.
    if (lines.size() != 2) {
      ADD_FAILURE() << "expected one line, got " << lines.size() - 1;
      return {};
    }
    return Columns(lines[1]);
  }
};

// The clock column is the end record's stamp in seconds from the start of 2000: 100 + 3725 = 3825
// gives 01:03:45. The run time is end minus start, 3725 seconds or 01:02:05. The creation time
// counts from 1970 instead.
TEST_F(Vok8History, GoldenLineOfEachBuild) {
  PrinterLogBuilder builder;
  AddJob(builder, Vok8Job(), 100, 100 + 3725);
  // The ink volumes are stored in hundredths: 125 gives 1.25, 250 gives 2.50, and "inkAll" is
  // their sum, 3.75.
  EXPECT_EQ(History(Vok8LogBuild::Vok8, builder),
            kVok8Header +
                "\r\n01/01/2000 01:03:45,\"Shirt A\",01:02:05,1,1,1.250000,2.500000,3.750000,Vok-822,DTF Cut Sheet,"
                "PLT16x20,Color+White,0,1200,3,2,ON,ON,5,0x123456,7,ON,8,9,10,11,2,ON,ON,25,40,14/11/2023 22:13:20\r\n");
  EXPECT_EQ(History(Vok8LogBuild::Vok8SP, builder),
            kVok8SPHeader +
                "\r\n01/01/2000 01:03:45,\"Shirt A\",01:02:05,1,1,2,1.250000,2.500000,3.750000,Vok-822,DTF Cut Sheet,"
                "PLT16x20,Color+White,ORGR,0,1200,3,2,ON,ON,5,0x123456,7,ON,8,9,10,11,2,Natural,ON,ON,ON,25,40,"
                "14/11/2023 22:13:20\r\n");
  // Here the stored 50 hundredths of FF join the sum, 1.25 + 2.50 + 0.50 = 4.25, while the same
  // log gives 3.75 in the other two builds.
  EXPECT_EQ(History(Vok8LogBuild::Vok8e, builder),
            kVok8eHeader +
                "\r\n01/01/2000 01:03:45,\"Shirt A\",01:02:05,1,1,2,1.250000,2.500000,0.500000,4.250000,Vok-822,"
                "PLT16x20,3,1200,Color+White,ORGR,W0,3,2,5,4,ON,ON,5,0x123456,7,ON,8,9,10,11,2,Natural,ON,ON,ON,ON,"
                "25,40,14/11/2023 22:13:20\r\n");
}

// Payload and record code must change together, since the fields from the creation time on lie 24
// bytes further along in this form. Comparing with the first form is enough, as the golden lines
// already fix that output.
TEST_F(Vok8History, SecondSettingsFormGivesTheSameLine) {
  PrinterLogBuilder first, second;
  AddJob(first, Vok8Job(), 100, 200);
  Vok8Job job;
  job.settings = Settings(true);
  job.settingsCode = codes::kSettingsSecondForm;
  AddJob(second, job, 100, 200);
  for (Vok8LogBuild build : {Vok8LogBuild::Vok8, Vok8LogBuild::Vok8SP, Vok8LogBuild::Vok8e}) {
    EXPECT_EQ(History(build, second), History(build, first));
  }
}

// Each case changes one job and looks at one column by its number in that build's header; the
// white-ink version, for example, is 12 in Vok8 and 16 in Vok8e. An empty edit tests the default
// job's own value.
TEST_F(Vok8History, Columns) {
  const struct {
    const char* name;
    Vok8LogBuild build;
    std::function<void(Vok8Job&)> edit;
    size_t column;
    const char* expected;
  } cases[] = {
      {"8-character platen", Vok8LogBuild::Vok8, [](Vok8Job&) {}, 10, "PLT16x20"},
      {"white-ink version 254", Vok8LogBuild::Vok8, [](Vok8Job&) {}, 12, "0"},
      {"white-ink version 3", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.method.Byte(0x19, 3); }, 12, "3"},
      {"white-ink version 254 (Vok8e)", Vok8LogBuild::Vok8e, [](Vok8Job&) {}, 16, "W0"},
      {"white-ink version 1 (Vok8e)", Vok8LogBuild::Vok8e, [](Vok8Job& j) { j.method.Byte(0x19, 1); }, 16, "W1"},
      {"method 1", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.method.Byte(0x12, 1); }, 9, "DTF Cut Sheet*"},
      {"method 254", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.method.Byte(0x12, 254); }, 9, "DTG"},
      {"cut sheet 254 (Vok8e)", Vok8LogBuild::Vok8e, [](Vok8Job& j) { j.method.Byte(0x12, 254); }, 36, "OFF"},
      {"colour mode 254", Vok8LogBuild::Vok8SP, [](Vok8Job& j) { j.method.Byte(0x13, 254); }, 29, "-"},
      {"colour mode 0", Vok8LogBuild::Vok8SP, [](Vok8Job& j) { j.method.Byte(0x13, 0); }, 29, "Vibrant"},
      {"colour mode 1", Vok8LogBuild::Vok8SP, [](Vok8Job&) {}, 29, "Natural"},
      {"subink after a first-form end", Vok8LogBuild::Vok8SP,
       [](Vok8Job& j) { j.endCode = codes::kJobEnd; }, 13, "-"},
      {"subink 1 (Vok8e)", Vok8LogBuild::Vok8e, [](Vok8Job& j) { j.end.BE32(0xa8, 1); }, 15, "FF"},
      {"subink 1 (extra colour)", Vok8LogBuild::Vok8SP, [](Vok8Job& j) { j.end.BE32(0xa8, 1); }, 13, "unknown"},
      {"ended by 91 05 (Vok8e)", Vok8LogBuild::Vok8e, [](Vok8Job& j) { j.endCode = codes::kJobEndThirdForm; }, 15, "-"},
      {"no FF usage: inkFF", Vok8LogBuild::Vok8e, [](Vok8Job& j) { j.ffUsage = false; }, 8, "0.000000"},
      {"no FF usage: inkAll", Vok8LogBuild::Vok8e, [](Vok8Job& j) { j.ffUsage = false; }, 9, "3.750000"},
      {"FF from dots", Vok8LogBuild::Vok8e, [](Vok8Job& j) { j.ff.BE32(0x20, 0); }, 8, "0.076000"},
      {"colour from dots at 600 dpi", Vok8LogBuild::Vok8, [](Vok8Job& j) {
         // A stored volume of 0 makes the reader work from the dot counts. The default pass entry
         // holds 1200 dpi, so the resolution is lowered as well to reach the 600 dpi result.
         j.settings.BE32(0xc0, 0).BE32(0x3c, 50000000).BE32(0x48, 50000000);
         j.pass.BE16(0x10, 600);
       }, 5, "3.860000"},
      {"white from dots", Vok8LogBuild::Vok8, [](Vok8Job& j) {
         // The stored 250 is cleared for the same reason; the resolution stays at 1200 dpi, and
         // the two counts of 19,000,000 come out as 1.00.
         j.settings.BE32(0xbc, 0).BE32(0x6c, 19000000).BE32(0x78, 19000000);
       }, 6, "1.000000"},
      {"no eco mode", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.settings.Byte(0xba, 0x04); }, 27, "OFF"},
      {"non-bleed off", Vok8LogBuild::Vok8SP, [](Vok8Job& j) { j.settings.Byte(0xba, 0x02); }, 31, "OFF"},
      {"black ink set", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.settings.Byte(0xa7, 1); }, 16, "OFF"},
      {"machine 1", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.settings.Byte(0xb2, 1); }, 8, "Vok-811"},
      {"white only", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.settings.Byte(0x0a, 0); }, 11, "White Only"},
      {"colour only", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.settings.Byte(0x0b, 0); }, 11, "Color Only"},
      {"transparent colour off", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.settings.Byte(0xac, 0); }, 19, "OFF"},
      {"pass entry past the payload", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.pass.BE32(4, 2); }, 13, "0"},
      {"pass entry 0x10000001", Vok8LogBuild::Vok8, [](Vok8Job& j) { j.pass.BE32(4, 0x10000001); }, 13, "0"},
  };
  // The last two cases above name pass entries outside the 0x20-byte table, where entries are 16
  // bytes long. Entry 2 would start at 0x20, just past the end. Entry 0x10000001 times 16 is
  // 0x100000010, which cut to 32 bits is 0x10, the offset of the real entry 1; the expected 0
  // shows that no such wrap takes place.
  for (const auto& c : cases) {
    const auto columns = LineOf(c.build, c.edit);
    // Must be fatal, because the next line indexes the vector and LineOf may have returned an
    // empty one.
    ASSERT_GT(columns.size(), c.column) << c.name;
    EXPECT_EQ(columns[c.column], c.expected) << c.name;
  }
}

// The run time is an unsigned 32-bit difference: 100 - 200 wraps to 4294967196 seconds. That is
// 1193046 full hours with 1596 seconds left, or 26:36, and the hours are printed without a limit
// of two digits.
TEST_F(Vok8History, EndBeforeStartIsAVeryLongRun) {
  PrinterLogBuilder builder;
  AddJob(builder, Vok8Job(), 200, 100);
  const auto lines = Lines(History(Vok8LogBuild::Vok8, builder));
  ASSERT_EQ(lines.size(), 2u);
  // 2^32 - 100 seconds.
  EXPECT_EQ(Columns(lines[1])[2], "1193046:26:36");
}

TEST_F(Vok8History, JoinRangeAndPurges) {
  PrinterLogBuilder builder;
  AddJob(builder, Vok8Job(), 100, 200);
  // A second job of the same ids: its line takes the first job's settings and name.
  Vok8Job twin;
  // The twin writes its own name record, yet the checks below expect "Shirt A" on both lines: for
  // equal ids the first record found wins.
  twin.name = Payload(0x24).Text(4, "Twin");
  AddJob(builder, twin, 300, 400);
  // A test print: no history line.
  Vok8Job test;
  // A first id of 0 is what marks the job as a test print.
  test.start = Ids(0, kIdB);
  AddJob(builder, test, 500, 600);
  // A job whose settings are missing from the file.
  builder.Record(700, codes::kJobStart, Ids(7, 7)).Record(800, codes::kJobEnd, Payload(0x10));

  const auto all = Lines(History(Vok8LogBuild::Vok8, builder));
  // Header plus two lines: the test print and the job without settings add none.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(Columns(all[1])[1], "\"Shirt A\"");
  EXPECT_EQ(Columns(all[2])[1], "\"Shirt A\"");
  // A purge of all heads counts in all three counters; target 20 in the third only.
  const auto sp = Lines(History(Vok8LogBuild::Vok8SP, builder));
  // The columns are strings, so this joins "1", "1" and "2" into "112" rather than adding them up.
  EXPECT_EQ(Columns(sp[1])[3] + Columns(sp[1])[4] + Columns(sp[1])[5], "112");

  // Both bounds are inclusive, and a job must lie inside them with its start and its end. From 101
  // drops the first job although it ends at 200; up to 399 drops the second, which ends at 400.
  const struct {
    int64_t from, to;
    size_t lines;
  } ranges[] = {{100, 400, 2}, {101, 400, 1}, {100, 399, 1}, {-5, 0x7FFFFFFF, 2}, {300, kWholeRangeEnd, 1}};
  for (const auto& r : ranges) {
    // The extra 1 is the header line, which is present whatever the range.
    EXPECT_EQ(Lines(History(Vok8LogBuild::Vok8, builder, r.from, r.to)).size(), r.lines + 1) << r.from << " " << r.to;
  }
}

}  // namespace
}  // namespace vok8log_test

// The Vok500 library's saved logs: its job settings and print-history columns, the three
// maintenance codes of its own, and the bounds of its settings records.
#include <gtest/gtest.h>

#include <functional>

#include "LogTestSupport.h"
#include "printerlog/LogProfile.h"

namespace printerlog_test {
namespace {

using duviduapi_test::kKindError;
using duviduapi_test::kKindWarning;
using printerlog::kWholeRangeEnd;
using printerlog::LogFile;
using printerlog::Vok500LogProfile;

const std::string kVok500Header =
    "#clock,name,time,purgeK,purgeMCY,purgeW1,purgeW234,inkCMYK,inkW,inkAll,print method, platen, select ink,"
    "ecomode, resoltion,highlight,mask,whiteenhance,we_nonbleed,blackink,multipass,minwhite,transcolor,choke,"
    "bleedreduce,pause,saturation,brightness,constrast,volume,double,uni-direction,temperture,humidity,create";

// A full job with the Vok500 settings set: eco mode bit 1, white enhance 5, without bleed 4,
// bleed reduction 6.
JobPayloads Vok500Job() {
  JobPayloads job;
  job.settings.Byte(186, 0x02);
  job.machine.Byte(23, 4).Byte(24, 5).Byte(27, 6);
  return job;
}

std::vector<std::string> HistoryColumns(const PrinterLogBuilder& builder) {
  LogFile log(Vok500LogProfile());
  ParseBytes(log, builder.Bytes());
  const auto lines = Lines(log.HistoryCsv(0, kWholeRangeEnd));
  if (lines.size() != 2) {
    ADD_FAILURE() << "expected one history line, got " << lines.size() - 1;
    return {};
  }
  return Columns(lines[1]);
}

class Vok500Log : public LogFolderTest {};

TEST_F(Vok500Log, GoldenFilesOfTheThreeOutputs) {
  PrinterLogBuilder builder;
  builder.Record(50, 0x0100);
  AddJob(builder, Vok500Job(), 100, 100 + 3725);
  builder.Record(4000, 0x0000A105, Payload(4), kKindWarning)
      .Record(4100, 0x6030, Payload(8).BE32(0, 0x01010000).BE32(4, 0xFB000000))
      .Record(4200, 0x6630, Payload(12).BE32(0, 9).BE32(4, 1).BE32(8, 7))
      .Record(4300, 0x9130, Payload(12).BE32(0, 9).BE32(4, 3).BE32(8, 0xFFFFFFFE))
      .Record(4400, 0x6020, Payload(8).BE32(0, 0x01010000).BE32(4, 0xFB000000))
      .Record(4500, 0x6620, Payload(12).BE32(4, 1).BE32(8, 7))
      .Record(4600, 0x9020, Payload(12).BE32(0, 3).BE32(4, 4))
      .Record(4700, 0x0013)
      .Record(4800, 0x0200);
  const auto log = Save(builder);
  ASSERT_EQ(printerlog::PickLogImpl(Vok500LogProfile(), log.c_str(), Path("h.csv").c_str(), Path("e.csv").c_str(),
                                    Path("m.csv").c_str(), 0, 0),
            0);
  EXPECT_EQ(Read("h.csv"),
            kVok500Header +
                "\r\n"
                "01/01/2000 01:03:45,\"Shirt A\",01:02:05,2,1,1,1,1.250000,2.500000,3.750000,DTF-Roll,PLT16x20,"
                "Color+White,ON,1200,3,2,5,4,ON,ON,5,0x123456,7,6,ON,8,9,10,11,2,ON,25,40,14/11/2023 22:13:20\r\n");
  EXPECT_EQ(Read("e.csv"),
            "#clock,status,parameter\r\n"
            "01/01/2000 00:00:50,Power ON,-\r\n"
            "01/01/2000 00:01:40,Print,\"Shirt A\"\r\n"
            "01/01/2000 01:03:45,Idle,End\r\n"
            "01/01/2000 01:06:40,Warning,05A10000\r\n"
            "01/01/2000 01:20:00,Power OFF,-\r\n");
  // The Vok pro codes of the three lines (at 4400, 4500 and 4600) write nothing in this build.
  EXPECT_EQ(Read("m.csv"),
            "#clock,status,parameter1,parameter2\r\n"
            "01/01/2000 01:08:20,Firing adjusted,White1200,-5\r\n"
            "01/01/2000 01:10:00,V-rating assigned,White,7\r\n"
            "01/01/2000 01:11:40,Belt&Head corrented,3,-2\r\n"
            "01/01/2000 01:18:20,Temperture,Fahr,-\r\n");
}

TEST_F(Vok500Log, HistoryColumns) {
  const struct {
    const char* name;
    std::function<void(JobPayloads&)> edit;
    size_t column;
    const char* expected;
  } cases[] = {
      {"195 bytes: ink from the dots", [](JobPayloads& j) {
         j.settingsLength = 195;
         j.settings.BE32(60, 100000000);
       }, 7, "1.660000"},
      {"196 bytes: the used ink", [](JobPayloads& j) { j.settings.BE32(192, 1234); }, 7, "12.340000"},
      {"black ink 0", [](JobPayloads& j) { j.settings.Byte(167, 0); }, 19, "ON"},
      {"black ink 1", [](JobPayloads& j) { j.settings.Byte(167, 1); }, 19, "OFF"},
      {"transparent colour", [](JobPayloads& j) { j.settings.Byte(172, 1); }, 22, "0x123456"},
      {"transparent colour off", [](JobPayloads& j) { j.settings.Byte(172, 0); }, 22, "OFF"},
      {"eco mode bit 0 only", [](JobPayloads& j) { j.settings.Byte(186, 0x01); }, 13, "OFF"},
      {"cut sheet 2", [](JobPayloads& j) { j.machine.Byte(18, 2); }, 10, "DTF Cut Sheet"},
      {"cut sheet 1", [](JobPayloads& j) { j.machine.Byte(18, 1); }, 10, "DTF Cut Sheet*"},
      {"roll 2", [](JobPayloads& j) { j.machine.Byte(20, 2); }, 10, "DTF-Roll"},
      {"roll 1", [](JobPayloads& j) { j.machine.Byte(20, 1); }, 10, "DTF-Roll*"},
      {"neither", [](JobPayloads& j) { j.machine.Byte(20, 0); }, 10, "DTG"},
      {"select white only", [](JobPayloads& j) { j.settings.Byte(10, 0); }, 12, "White Only"},
  };
  for (const auto& c : cases) {
    JobPayloads job = Vok500Job();
    c.edit(job);
    PrinterLogBuilder builder;
    AddJob(builder, job, 100, 200);
    const auto columns = HistoryColumns(builder);
    ASSERT_EQ(columns.size(), 35u) << c.name;
    EXPECT_EQ(columns[c.column], c.expected) << c.name;
  }

  PrinterLogBuilder hundredHours;
  AddJob(hundredHours, Vok500Job(), 100, 100 + 100 * 3600);
  EXPECT_EQ(HistoryColumns(hundredHours).at(2), "100:00:00");
}

TEST_F(Vok500Log, PassItemOutsideItsRecordChangesNothing) {
  const struct {
    const char* name;
    Payload page;
    const char* resolution;
  } cases[] = {
      {"item 1 inside", Payload(24).BE32(4, 1).BE16(16, 600), "600"},
      {"item 2 of a 24-byte record", Payload(24).BE32(4, 2).BE16(16, 600), "0"},
      {"item 1 one byte short", Payload(23).BE32(4, 1).BE16(16, 600), "0"},
      {"item 0", Payload(24).BE32(4, 0).BE16(0, 600), "0"},
      {"item 0x10000000", Payload(24).BE32(4, 0x10000000).BE16(16, 600), "0"},
      {"item 0xFFFFFFFF", Payload(24).BE32(4, 0xFFFFFFFF).BE16(16, 600), "0"},
  };
  for (const auto& c : cases) {
    JobPayloads job = Vok500Job();
    job.page = c.page;
    PrinterLogBuilder builder;
    AddJob(builder, job, 100, 200);
    EXPECT_EQ(HistoryColumns(builder).at(14), c.resolution) << c.name;
  }
}

TEST_F(Vok500Log, ShortSettingsRecordReadsZeroBeyondItsData) {
  JobPayloads job = Vok500Job();
  job.settings = Payload(20).BE32(0, kJobIdA).BE32(4, kJobIdB).Byte(10, 1).Byte(11, 1);
  PrinterLogBuilder builder;
  // A record of other bytes first, so a read past the short one would show them.
  builder.Record(10, 0x0100, Payload(200).Text(0, std::string(200, '\x7F')));
  AddJob(builder, job, 100, 200);
  const auto columns = HistoryColumns(builder);
  ASSERT_EQ(columns.size(), 35u);
  EXPECT_EQ(columns[7], "0.000000");
  EXPECT_EQ(columns[11], "");  // platen
  EXPECT_EQ(columns[12], "Color+White");
  EXPECT_EQ(columns[13], "OFF");
  EXPECT_EQ(columns[34], "01/01/1970 00:00:00");
}

TEST_F(Vok500Log, UnlistedEntriesAreDiscardedOrFreed) {
  PrinterLogBuilder builder;
  JobPayloads replaced = Vok500Job();
  replaced.name = Payload(36).Text(4, "Replaced");
  builder.Record(10, 0x1190, replaced.settings).Record(11, 0x0890, replaced.name);
  AddJob(builder, Vok500Job(), 100, 200);
  // Settings that no print start lists: freed with the lists.
  builder.Record(300, 0x1190, Vok500Job().settings).Record(301, 0x0890, replaced.name);
  LogFile log(Vok500LogProfile());
  ParseBytes(log, builder.Bytes());
  ASSERT_EQ(log.Jobs().size(), 1u);
  EXPECT_EQ(log.Jobs()[0].name, "Shirt A");
  log.Clear();
  EXPECT_TRUE(log.Jobs().empty());
}

}  // namespace
}  // namespace printerlog_test

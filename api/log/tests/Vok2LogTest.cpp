// The Vok2 library's saved logs: the print history without the print-method and quality columns,
// the white-ink version of the machine record, the ink amounts, and the pick into files.
#include <gtest/gtest.h>

#include <filesystem>

#include "LogTestSupport.h"
#include "printerlog/LogProfile.h"

namespace printerlog_test {
namespace {

using printerlog::kWholeRangeEnd;
using printerlog::LogFile;
using printerlog::Vok2LogProfile;

const std::string kVok2Header =
    "#clock,name,time,purgeK,purgeMCY,purgeW1,purgeW234,inkCMYK,inkW,inkAll,machine,platen,select ink,winkver,"
    "resoltion,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,saturation,brightness,constrast,"
    "volume,double,uni-direction,temperture,humidity,create";

// Settings of 195 bytes (no used-ink amounts) whose dot counts give the ink.
JobPayloads DotsJob(uint32_t idA, uint16_t resolution) {
  JobPayloads job;
  job.settings.BE32(0, idA).BE32(188, 0).BE32(192, 0);
  for (size_t i = 0; i < 4; ++i) job.settings.BE32(60 + 4 * i, 25000000);
  for (size_t at : {108, 112, 116, 120}) job.settings.BE32(at, 9500000);
  job.settingsLength = 195;
  job.page.BE16(16, resolution);
  job.name = Payload(36).Text(4, "Dots");
  return job;
}

class Vok2Log : public LogFolderTest {};

TEST_F(Vok2Log, HistoryOfThreeJobsLeavesOutTheOneWithoutSettings) {
  PrinterLogBuilder builder;
  JobPayloads first;
  first.machine.Byte(25, 254);  // the white-ink version 254 reads as 0
  AddJob(builder, first, 100, 100 + 3725);
  AddJob(builder, DotsJob(0x11, 600), 5000, 5060, JobIdsPayload(0x11));
  // A job whose print start has ids but no settings record before it.
  builder.Record(8000, 0x0091, JobIdsPayload(0x22)).Record(8100, 0x0191, Payload(16));

  EXPECT_EQ(printerlog::PickLogImpl(Vok2LogProfile(), Save(builder).c_str(), Path("h.csv").c_str(), nullptr, nullptr,
                                    0, 0),
            0);
  EXPECT_EQ(Read("h.csv"),
            kVok2Header +
                "\r\n"
                "01/01/2000 01:03:45,\"Shirt A\",01:02:05,2,1,1,1,1.250000,2.500000,3.750000,Vok-222,PLT16x20,"
                "Color+White,0,1200,3,2,ON,ON,5,0x123456,7,ON,8,9,10,11,2,ON,25,40,14/11/2023 22:13:20\r\n"
                "01/01/2000 01:24:20,\"Dots\",00:01:00,2,1,1,1,3.860000,1.000000,4.860000,Vok-222,PLT16x20,"
                "Color+White,3,600,3,2,ON,ON,5,0x123456,7,ON,8,9,10,11,2,ON,25,40,14/11/2023 22:13:20\r\n");
}

TEST_F(Vok2Log, InkAmounts) {
  const struct {
    const char* name;
    JobPayloads job;
    const char* colour;
    const char* white;
  } cases[] = {
      {"stored amounts", JobPayloads(), "1.250000", "2.500000"},
      {"dots at 600 dpi", DotsJob(kJobIdA, 600), "3.860000", "1.000000"},
      {"dots at 1200 dpi", DotsJob(kJobIdA, 1200), "1.660000", "1.000000"},
      {"no dots", [] {
         JobPayloads job = DotsJob(kJobIdA, 1200);
         for (size_t at = 60; at < 124; at += 4) job.settings.BE32(at, 0);
         return job;
       }(), "0.000000", "0.000000"},
  };
  for (const auto& c : cases) {
    PrinterLogBuilder builder;
    AddJob(builder, c.job, 100, 200);
    LogFile log(Vok2LogProfile());
    ParseBytes(log, builder.Bytes());
    const auto lines = Lines(log.HistoryCsv(0, kWholeRangeEnd));
    ASSERT_EQ(lines.size(), 2u) << c.name;
    const auto columns = Columns(lines[1]);
    ASSERT_EQ(columns.size(), 32u) << c.name;
    EXPECT_EQ(columns[7], c.colour) << c.name;
    EXPECT_EQ(columns[8], c.white) << c.name;
  }
}

TEST_F(Vok2Log, PickCodesAndRange) {
  PrinterLogBuilder builder;
  AddJob(builder, JobPayloads(), 100, 200);
  AddJob(builder, DotsJob(0x11, 600), 5000, 5060, JobIdsPayload(0x11));
  const auto log = Save(builder);
  const auto profile = [](auto... args) { return printerlog::PickLogImpl(Vok2LogProfile(), args...); };

  // to = 0 takes every entry from `from` on.
  EXPECT_EQ(profile(log.c_str(), Path("late.csv").c_str(), nullptr, nullptr, int64_t{150}, int64_t{0}), 0);
  const auto late = Lines(Read("late.csv"));
  ASSERT_EQ(late.size(), 2u);
  EXPECT_EQ(Columns(late[1])[1], "\"Dots\"");

  const auto noMarker = Save(PrinterLogBuilder().Filler(16), "no-marker.log");
  EXPECT_EQ(profile(noMarker.c_str(), Path("none.csv").c_str(), nullptr, nullptr, int64_t{0}, int64_t{0}), -2602);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "none.csv"));
  EXPECT_EQ(profile(log.c_str(), Path("missing/h.csv").c_str(), Path("e.csv").c_str(), nullptr, int64_t{0},
                    int64_t{0}),
            -2603);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "e.csv"));
  // Events and maintenance are the Vok pro ones.
  EXPECT_EQ(profile(log.c_str(), nullptr, Path("e.csv").c_str(), nullptr, int64_t{0}, int64_t{0}), 0);
  EXPECT_EQ(Lines(Read("e.csv"))[1], "01/01/2000 00:01:40,Print,\"Shirt A\"");
}

}  // namespace
}  // namespace printerlog_test

// The record scan and the collectors: markers, cut-off files, oversized and short records, the
// page-settings index, and PickLogImpl's files and codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "HostilePaths.h"
#include "LogTestSupport.h"

namespace printerlog_test {
namespace {

using duviduapi_test::kKindNotLogged;
using printerlog::kWholeRangeEnd;
using printerlog::LogFile;

// Byte sequences are parsed into a LogFile and the collected events, jobs, maintenance entries and
// history are checked directly, without going through CSV text. The later tests run PickLogImpl on
// files in a temporary folder and check its return codes and what it leaves on disk. Collecting
// depends on record order: 0x1190 starts a pending job, the other settings records change it,
// 0x0091 lists it and opens a history entry, and 0x0191 completes that entry.
TEST(LogParse, RecordsAreFoundOnlyOnWordBoundaries) {
  PrinterLogBuilder builder;
  builder.Filler(3).Record(1, 0x0100);
  // A marker that starts two bytes into a word is not a record.
  builder.Raw({0, 0, 'E', 'd', 'G', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x02, 0, 0, 0, 0});
  // The raw block is 20 bytes, five whole words, so the records after it are aligned again.
  builder.Filler(1, 0).Record(2, 0x0200);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  // Accepting the shifted marker would have given a third event.
  ASSERT_EQ(log.Events().size(), 2u);
  EXPECT_EQ(log.Events()[0].code, 0x0100u);
  EXPECT_EQ(log.Events()[1].code, 0x0200u);
}

// In turn: an empty file, data without a marker, a head that ends after 6 of its 12 bytes, and a
// payload that ends early. The last two do have a valid marker, so finding a marker is not enough
// for success.
TEST(LogParse, NoRecordIsAFailedParse) {
  const std::vector<std::vector<uint8_t>> logs = {
      {},
      PrinterLogBuilder().Filler(40).Bytes(),
      {'E', 'd', 'G', 'e', 0, 0, 0, 1, 0, 0},                  // head cut off
      {'E', 'd', 'G', 'e', 0, 0, 0, 1, 0, 0, 8, 4, 0, 1, 0, 0, 1, 2},  // payload cut off
  };
  for (const auto& bytes : logs) {
    // A new LogFile for each case, so the emptiness check can't be affected by an earlier one.
    LogFile log;
    ParseBytes(log, bytes, false);
    EXPECT_TRUE(log.Events().empty());
  }
}

// The parse still succeeds because one whole record came first. The cut-off record has a complete
// head with code 0x0200, so it would show up as a second event if it were handed on.
TEST(LogParse, CutOffRecordEndsTheScanAfterTheWholeOnes) {
  PrinterLogBuilder builder;
  builder.Record(1, 0x0100).Raw({'E', 'd', 'G', 'e', 0, 0, 0, 2, 0, 0, 16, 4, 0x00, 0x02, 0, 0, 1, 2, 3, 4});
  LogFile log;
  ParseBytes(log, builder.Bytes());
  ASSERT_EQ(log.Events().size(), 1u);
}

TEST(LogParse, OversizedPayloadIsReadWholeAndCutToTheArea) {
  PrinterLogBuilder builder;
  // The head announces 250 bytes, which take up 252 in the file, or 63 words. Moving on by only
  // 250 would leave the word reads two bytes off, and they would miss the next marker.
  builder.Record(1, 0x6212, Payload(252).Text(0, std::string(250, 'A')), kKindNotLogged, 250);
  builder.Record(2, 0x0100);
  LogFile log;
  ParseBytes(log, builder.Bytes());
  ASSERT_EQ(log.Maintenance().size(), 1u);
  // The payload has 250 letters but only 244 bytes are held, and the text ends there although no
  // zero byte follows in the area.
  EXPECT_EQ(log.Maintenance()[0].text, std::string(244, 'A'));
  ASSERT_EQ(log.Events().size(), 1u);  // the next record was found where it starts
  EXPECT_EQ(log.Events()[0].code, 0x0100u);
}

// The second settings record has 64 bytes, and the fields checked here lie beyond that. They must
// read as zero or empty, not as the values of the full record before it.
TEST(LogParse, ShortRecordShowsNoBytesOfTheOneBefore) {
  PrinterLogBuilder builder;
  builder.Record(1, 0x1190, FullJobSettings()).Record(2, 0x0091, JobIdsPayload());
  builder.Record(3, 0x1190, JobIdsPayload(5, 6, 64)).Record(4, 0x0091, JobIdsPayload(5, 6));
  LogFile log;
  ParseBytes(log, builder.Bytes());
  ASSERT_EQ(log.Jobs().size(), 2u);
  const auto& shortJob = log.Jobs()[1];
  EXPECT_EQ(shortJob.machine, 0);
  EXPECT_EQ(shortJob.created, 0u);
  EXPECT_EQ(shortJob.colourInk, 0u);
  EXPECT_EQ(shortJob.whiteInk, 0u);
  EXPECT_EQ(shortJob.selectInk, 0);
  EXPECT_TRUE(shortJob.platen.empty());
  // Shows that the first job did have a machine value that could have leaked, and that it kept it.
  EXPECT_EQ(log.Jobs()[0].machine, 2);
}

// A group starts at 16 times the index, so index 1 is at 16 and index 2 at 32. In the index 0 case
// a resolution is also placed at offset 0, where a plain multiplication would find it. The huge
// index must be refused before the product can wrap around in 32 bits. A payload of 36 bytes does
// contain the resolution at 32, but not the whole group, and is ignored as a unit.
TEST(LogParse, PageSettingsIndexOutsideThePayloadChangesNothing) {
  const struct {
    const char* name;
    Payload page;
    uint16_t resolution;
  } cases[] = {
      {"first group", Payload(24).BE32(4, 1).BE16(16, 600), 600},
      {"second group", Payload(40).BE32(4, 2).BE16(16, 600).BE16(32, 300), 300},
      {"index 0", Payload(24).BE32(4, 0).BE16(16, 600).BE16(0, 600), 1200},
      {"index beyond payload", Payload(24).BE32(4, 2).BE16(16, 600), 1200},
      {"huge index", Payload(24).BE32(4, 0xFFFFFFFF).BE16(16, 600), 1200},
      {"group cut short", Payload(36).BE32(4, 2).BE16(32, 600), 1200},
  };
  for (const auto& c : cases) {
    PrinterLogBuilder builder;
    // Sets a known 1200 first, so that a refused page record is visible as an unchanged value.
    builder.Record(1, 0x1190, FullJobSettings()).Record(1, 0x1290, Payload(24).BE32(4, 1).BE16(16, 1200));
    builder.Record(1, 0x1290, c.page).Record(2, 0x0091, JobIdsPayload());
    LogFile log;
    ParseBytes(log, builder.Bytes());
    ASSERT_EQ(log.Jobs().size(), 1u) << c.name;
    EXPECT_EQ(log.Jobs()[0].resolution, c.resolution) << c.name;
  }
}

// The name and the 0x1490 record at time 1 come before any job and are dropped, and the later job
// must not inherit them. The job called "first" has no start record before the next 0x1190, so it
// is replaced. Starting the same ids twice lists the job once.
TEST(LogParse, SettingsWithoutAJobAreIgnoredAndALaterJobReplacesAnUnlistedOne) {
  PrinterLogBuilder builder;
  builder.Record(1, 0x0890, Payload(36).Text(4, "orphan")).Record(1, 0x1490, Payload(28).Byte(20, 2));
  builder.Record(2, 0x1190, JobIdsPayload(1, 1, 196)).Record(2, 0x0890, Payload(36).Text(4, "first"));
  builder.Record(3, 0x1190, JobIdsPayload(2, 2, 196)).Record(3, 0x0890, Payload(36).Text(4, "second"));
  builder.Record(4, 0x0091, JobIdsPayload(2, 2)).Record(5, 0x0091, JobIdsPayload(2, 2));
  LogFile log;
  ParseBytes(log, builder.Bytes());
  ASSERT_EQ(log.Jobs().size(), 1u);
  EXPECT_EQ(log.Jobs()[0].name, "second");
  EXPECT_EQ(log.Jobs()[0].rollMode, 0);
}

TEST(LogParse, PurgesCountByHeadGroup) {
  PrinterLogBuilder builder;
  builder.Record(1, 0x0091, JobIdsPayload());
  // The nine groups add 3 to each counter. With the head names of the 0x0192 maintenance lines, K
  // is counted by 1, 2 and 4, MCY by 1, 2 and 5, W1 by 1, 3 and 6, and W234 by 1, 3 and 7. Groups
  // 0 and 8 count for nothing.
  for (uint32_t group = 0; group <= 8; ++group) builder.Record(2, 0x0092, Payload(8).BE32(0, 4).BE32(4, group));
  builder.Record(2, 0x0092, Payload(8).BE32(0, 3).BE32(4, 1));  // not a purge
  // The temperature is signed, so 0xFFFFFFF6 is -10. This record also completes the entry, so the
  // purge after it has nothing to be added to.
  builder.Record(3, 0x0191, Payload(16).BE32(8, 0xFFFFFFF6).BE32(12, 55));
  builder.Record(4, 0x0092, Payload(8).BE32(0, 4).BE32(4, 1));  // no open entry
  LogFile log;
  ParseBytes(log, builder.Bytes());
  // The start record has no settings before it, and a history entry is opened all the same.
  ASSERT_EQ(log.History().size(), 1u);
  const auto& h = log.History()[0];
  EXPECT_EQ(h.purgeK, 3);
  EXPECT_EQ(h.purgeMcy, 3);
  EXPECT_EQ(h.purgeW1, 3);
  EXPECT_EQ(h.purgeW234, 3);
  EXPECT_EQ(h.temperature, -10);
  EXPECT_EQ(h.humidity, 55);
}

// PickLogImpl on files.
class PickLog : public LogFolderTest {
 protected:
  // The job gives one history line and two events, and the record at 300 gives one maintenance
  // line, so each output file has content to check.
  std::u16string SaveLog() const {
    PrinterLogBuilder builder;
    AddJob(builder, JobPayloads(), 100, 200);
    builder.Record(300, 0x0013);
    builder.Save((folder_ / "printer.log").string());
    return Path("printer.log");
  }
};

TEST_F(PickLog, WritesTheThreeFilesAndToZeroTakesEverything) {
  const auto log = SaveLog();
  // With 0 taken literally as the end, the range would be the single second 0 and the three files
  // would hold only their headers.
  EXPECT_EQ(printerlog::PickLogImpl(log.c_str(), Path("h.csv").c_str(), Path("e.csv").c_str(),
                                    Path("m.csv").c_str(), 0, 0),
            0);
  EXPECT_EQ(Lines(Read("h.csv")).size(), 2u);
  EXPECT_EQ(Read("e.csv"),
            "#clock,status,parameter\r\n01/01/2000 00:01:40,Print,\"Shirt A\"\r\n01/01/2000 00:03:20,Idle,End\r\n");
  EXPECT_EQ(Read("m.csv"), "#clock,status,parameter1,parameter2\r\n01/01/2000 00:05:00,Temperture,Fahr,-\r\n");
}

// The codes separate three stages: -2601 when the log can't be opened, -2602 when it holds no
// record, and -2603 to -2605 for the history, event and maintenance file that can't be written. An
// empty output path skips that file and is not an error.
TEST_F(PickLog, Codes) {
  const auto log = SaveLog();
  PrinterLogBuilder().Filler(10).Save((folder_ / "empty.log").string());
  // The parent folders don't exist, so creating the file fails.
  const auto missing = Path("no/such/folder/out.csv");
  const auto ok = Path("ok.csv");
  const struct {
    std::u16string log, history, events, maintenance;
    int expected;
  } cases[] = {
      {Path("absent.log"), ok, ok, ok, -2601},
      {u"", ok, ok, ok, -2601},
      {Path("."), ok, ok, ok, -2601},
      {Path("empty.log"), ok, ok, ok, -2602},
      {log, missing, ok, ok, -2603},
      {log, ok, missing, ok, -2604},
      {log, ok, ok, missing, -2605},
      {log, u"", u"", u"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printerlog::PickLogImpl(c.log.c_str(), c.history.c_str(), c.events.c_str(), c.maintenance.c_str(),
                                      0, 0),
              c.expected);
  }
  EXPECT_EQ(printerlog::PickLogImpl(nullptr, ok.c_str(), nullptr, nullptr, 0, 0), -2601);
  // Earlier cases wrote this file. It is removed so that the last check proves that null paths
  // write nothing.
  std::filesystem::remove(folder_ / "ok.csv");
  EXPECT_EQ(printerlog::PickLogImpl(log.c_str(), nullptr, nullptr, nullptr, 0, 0), 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "ok.csv"));
}

// A device, FIFO, socket, folder or symbolic link named as any of the three CSV files is refused
// with that file's code and left exactly as it was, with nothing written beside it.
TEST_F(PickLog, NeverReplacesAnOutputThatIsNotARegularFile) {
  const auto log = SaveLog();
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(folder_)) {
    SCOPED_TRACE(output.kind);
    const std::u16string hostile = Path(output.path.filename().string());
    const struct {
      std::u16string history, events, maintenance;
      int expected;
    } cases[] = {{hostile, u"", u"", -2603}, {u"", hostile, u"", -2604}, {u"", u"", hostile, -2605}};
    for (const auto& c : cases) {
      // Taken again before each call, so a leftover from one case isn't blamed on the next.
      const std::string before = test_support::DescribeFolder(folder_);
      EXPECT_EQ(printerlog::PickLogImpl(log.c_str(), c.history.c_str(), c.events.c_str(), c.maintenance.c_str(), 0, 0),
                c.expected);
      EXPECT_EQ(test_support::DescribeFolder(folder_), before);
    }
  }
}

TEST_F(PickLog, NonAsciiPaths) {
  // The file is created under its UTF-8 name, where C3 BC is U+00FC, and then opened through a
  // UTF-16 path. Both spell the same name only if the conversion is right.
  PrinterLogBuilder().Record(5, 0x0100).Save((folder_ / "Protokoll-\xC3\xBC.log").string());
  const std::u16string log = Path("Protokoll-") + u"\u00FC.log";
  const std::u16string csv = Path("") + u"\u65E5\u672C.csv";
  EXPECT_EQ(printerlog::PickLogImpl(log.c_str(), nullptr, csv.c_str(), nullptr, 0, 0), 0);
  EXPECT_EQ(Read("\xE6\x97\xA5\xE6\x9C\xAC.csv"), "#clock,status,parameter\r\n01/01/2000 00:00:05,Power ON,-\r\n");
}

}  // namespace
}  // namespace printerlog_test

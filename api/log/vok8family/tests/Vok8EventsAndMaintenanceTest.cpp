// The event and maintenance logs of the three builds: every line kind, what the Vok8e changes,
// the records that write nothing, and reads that stay inside the record.
#include <gtest/gtest.h>

#include <string>

#include "Vok8LogTestSupport.h"

namespace vok8log_test {
namespace {

using duviduapi_test::kKindError;
using duviduapi_test::kKindWarning;
using printerlog::kWholeRangeEnd;
using printerlog_test::Lines;
using vok8log::Vok8LogBuild;
using vok8log::Vok8LogFile;

// Turns a built log into the CSV text of one build, so that a test can compare whole texts. Each
// helper makes a fresh Vok8LogFile, reads the builder's bytes into it and returns the text over
// the whole range. No entries are shared between calls, so one builder can be read again for each
// build.
class Vok8Logs : public ::testing::Test {
 protected:
  // The expected lines hold fixed clock texts, so they must not depend on the time zone of the
  // machine that runs the tests.
  void SetUp() override { printerlog_test::UseUtc(); }

  static std::string Events(Vok8LogBuild build, const PrinterLogBuilder& builder) {
    Vok8LogFile log(build);
    Read(log, builder.Bytes());
    return log.EventCsv(-1, kWholeRangeEnd);
  }
  static std::string Maintenance(Vok8LogBuild build, const PrinterLogBuilder& builder) {
    Vok8LogFile log(build);
    Read(log, builder.Bytes());
    return log.MaintenanceCsv(0, kWholeRangeEnd);
  }
};

// One file holds every kind of event, and all three builds read it. The expected text is cut in
// two so that the single line only the Vok8e writes can be put between the halves.
TEST_F(Vok8Logs, EventLines) {
  PrinterLogBuilder builder;
  builder.Record(50, codes::kPowerOn).Record(60, codes::kIdleInit);
  // Gives the "Shirt A" job a start at 100 and an end at 200, which become the lines at 00:01:40
  // and 00:03:20.
  AddJob(builder, Vok8Job(), 100, 200);
  // Two ways to get "Test Print": a start with a zero id, and a start whose ids, 9 and 9, belong
  // to no listed job. The later records cover the kinds: 2 is written as an error even for a
  // maintenance code such as 30 66, and 5 writes nothing.
  builder.Record(300, codes::kJobStart, Ids(0, kIdB))
      .Record(310, codes::kJobAbort)
      .Record(400, codes::kJobStart, Ids(9, 9))
      .Record(410, codes::kJobAbortSecondForm)
      .Record(420, codes::kJobEnd, Payload(0x10))
      .Record(430, codes::kJobEndThirdForm, Payload(0x10))
      .Record(500, 0x78563412, Payload(4), kKindError)
      .Record(510, codes::FileOrder(0x30, 0x66), Payload(12), 2)
      .Record(520, 0x00000AB1, Payload(4), kKindWarning)
      .Record(530, 0x00000AB2, Payload(4), 5)
      .Record(600, codes::kPowerOff);
  // The end at 420 has no start left to close, since the abort at 410 came first, yet it is still
  // written: events are listed record by record and need no matching start.
  const std::string common =
      "#clock,status,parameter\r\n"
      "01/01/2000 00:00:50,Power ON,-\r\n"
      "01/01/2000 00:01:00,Idle,Init\r\n"
      "01/01/2000 00:01:40,Print,\"Shirt A\"\r\n"
      "01/01/2000 00:03:20,Idle,End\r\n"
      "01/01/2000 00:05:00,Test Print,-\r\n"
      "01/01/2000 00:05:10,Idle,Stop\r\n"
      "01/01/2000 00:06:40,Test Print,-\r\n"
      "01/01/2000 00:06:50,Idle,Stop\r\n"
      "01/01/2000 00:07:00,Idle,End\r\n";
  // Error codes are printed in file order, lowest byte first, so 0x78563412 reads 12345678 and
  // 0x00000AB1 reads B10A0000. Nothing stands at 00:08:50, the record of kind 5.
  const std::string tail =
      "01/01/2000 00:08:20,Error,12345678\r\n"
      "01/01/2000 00:08:30,Error,30660000\r\n"
      "01/01/2000 00:08:40,Warning,B10A0000\r\n"
      "01/01/2000 00:10:00,Power OFF,-\r\n";
  EXPECT_EQ(Events(Vok8LogBuild::Vok8, builder), common + tail);
  EXPECT_EQ(Events(Vok8LogBuild::Vok8SP, builder), common + tail);
  // Only the Vok8e knows 91 05.
  EXPECT_EQ(Events(Vok8LogBuild::Vok8e, builder), common + "01/01/2000 00:07:10,Idle,End\r\n" + tail);
}

// One record and the line expected from it. The vok8 text holds for the Vok8SP too, and also for
// the Vok8e when vok8e is null.
struct MaintenanceCase {
  const char* name;
  // Given as the full number, so a case can also set the upper two bytes, which FileOrder leaves
  // at zero.
  uint32_t code;
  Payload payload;
  const char* vok8;   // the line after the clock; empty: no line
  const char* vok8e;  // null: as vok8
};

TEST_F(Vok8Logs, MaintenanceLines) {
  using codes::FileOrder;
  // Several rows stand at the edge of a range: 12 09 is the last finished head and 12 0A already
  // writes nothing, while targets 4 and 22 come just after named ones. Targets 48 and 89 have a
  // name only on the Vok8e. In the 30 66 row the 7 at offset 0 must not show up, because that
  // code's values start at offset 4.
  const MaintenanceCase cases[] = {
      {"12 01", FileOrder(0x12, 0x01), Payload(8), "Head Replacement,Color All,Done", nullptr},
      {"12 03", FileOrder(0x12, 0x03), Payload(8), "Head Replacement,Color B,Done", nullptr},
      {"12 05", FileOrder(0x12, 0x05), Payload(8), "Head Replacement,White A,Done", nullptr},
      {"12 07", FileOrder(0x12, 0x07), Payload(8), "Head Replacement,ORGR All,Done", "Head Replacement,FF All,Done"},
      {"12 08", FileOrder(0x12, 0x08), Payload(8), "Head Replacement,ORGR A,Done", "Head Replacement,FF A,Done"},
      {"12 09", FileOrder(0x12, 0x09), Payload(8), "Head Replacement,ORGR B,Done", "Head Replacement,FF B,Done"},
      {"12 14", FileOrder(0x12, 0x14), Payload(8), "Head Replacement,White All,Cancel", nullptr},
      {"12 18", FileOrder(0x12, 0x18), Payload(8), "Head Replacement,ORGR A,Cancel", "Head Replacement,FF A,Cancel"},
      {"12 19", FileOrder(0x12, 0x19), Payload(8), "Head Replacement,ORGR B,Cancel", "Head Replacement,FF B,Cancel"},
      {"12 0A", FileOrder(0x12, 0x0A), Payload(8), "", nullptr},
      {"12 43", FileOrder(0x12, 0x43), Payload(8).BE32(0, 0xFFFFFFFD), "Print Position X,-3,-", nullptr},
      {"12 44", FileOrder(0x12, 0x44), Payload(8).BE32(0, 12), "Print Position Y,12,-", nullptr},
      {"12 54", FileOrder(0x12, 0x54), Payload(8).BE32(0, 0xAB).BE32(4, 0xCD12), "Maintenance Part,000000AB,0000CD12",
       nullptr},
      {"12 62", FileOrder(0x12, 0x62), Payload(12).Text(0, "V1.02"), "Firmware Update (USB),V1.02,-", nullptr},
      {"12 90", FileOrder(0x12, 0x90), Payload(8), "Print Direction,Auto,-", nullptr},
      {"12 93", FileOrder(0x12, 0x93), Payload(8), "Print Direction,Backward,-", nullptr},
      {"13 00", FileOrder(0x13, 0x00), Payload(8), "Temperture,Fahr,-", nullptr},
      {"13 01", FileOrder(0x13, 0x01), Payload(8), "Temperture,Centi,-", nullptr},
      {"13 20", FileOrder(0x13, 0x20), Payload(8), "Auto Job Delete,OFF,-", nullptr},
      {"13 21", FileOrder(0x13, 0x21), Payload(8), "Auto Job Delete,ON,-", nullptr},
      {"13 30", FileOrder(0x13, 0x30), Payload(8).BE32(0, 4), "Speaker Volume,4,-", nullptr},
      {"13 33", FileOrder(0x13, 0x33), Payload(8), "Auto Screen Erase Time,Not,-", nullptr},
      {"13 37", FileOrder(0x13, 0x37), Payload(8), "Auto Screen Erase Time,30,-", nullptr},
      {"13 40", FileOrder(0x13, 0x40), Payload(8).BE32(0, 20), "AutoCleaning Interval,20,-", nullptr},
      {"13 41", FileOrder(0x13, 0x41), Payload(8).BE32(0, 5), "Flushing Interval,5,-", nullptr},
      {"13 42 more", FileOrder(0x13, 0x42), Payload(8).BE32(0, 3), "Flushing Volume,more,-", nullptr},
      {"13 42 other", FileOrder(0x13, 0x42), Payload(8).BE32(0, 9), "Flushing Volume,unknown,-", nullptr},
      {"13 45", FileOrder(0x13, 0x45), Payload(8), "AutoCleaning Timing,After,-", nullptr},
      {"13 56", FileOrder(0x13, 0x56), Payload(8), "Menu TimeOut,3,-", nullptr},
      {"13 61", FileOrder(0x13, 0x61), Payload(8), "Low Temperture Mode,OFF,-", nullptr},
      {"13 70", FileOrder(0x13, 0x70), Payload(8), "Reciving Print,OFF,-", nullptr},
      {"13 97", FileOrder(0x13, 0x97), Payload(8), "Install Ink (Filter),White4,-", nullptr},
      {"14 60", FileOrder(0x14, 0x60), Payload(8).BE32(0, 0xC0A80102), "IP Address (Menu),192.168.1.2,-", nullptr},
      {"14 71", FileOrder(0x14, 0x71), Payload(8).BE32(0, 3), "Back Light,3,-", nullptr},
      {"14 80", FileOrder(0x14, 0x80), Payload(8), "Setting info Restore,-,-", nullptr},
      {"30 00 print off", FileOrder(0x30, 0x00), Payload(8).BE32(0, 0x00020000), "Print Enable,OFF,-", nullptr},
      {"30 00 menu on", FileOrder(0x30, 0x00), Payload(8).BE32(0, 0x00050000), "Menu Enable,ON,-", nullptr},
      {"30 00 other", FileOrder(0x30, 0x00), Payload(8).BE32(0, 0x00060000), "", nullptr},
      {"30 10", FileOrder(0x30, 0x10), Payload(8), "Firmware Update (PC),-,-", nullptr},
      {"30 30", FileOrder(0x30, 0x30), Payload(8).BE32(0, 86400), "RTC Date,02/01/2000 00:00:00,-", nullptr},
      {"30 60 value", FileOrder(0x30, 0x60), Payload(8).BE32(0, 0x01010000).BE32(4, 0xFB000000),
       "Firing adjusted,White1200,-5", nullptr},
      {"30 60 reset", FileOrder(0x30, 0x60), Payload(8).BE32(0, 0x00000100), "Firing adjusted,Color600,Reset",
       nullptr},
      {"30 61", FileOrder(0x30, 0x61), Payload(8), "CR Speed adjusted,-,-", nullptr},
      {"30 63 values", FileOrder(0x30, 0x63), Payload(8).BE32(0, 0x0000FE03), "White/Color Aligned,-2,3", nullptr},
      {"30 63 reset", FileOrder(0x30, 0x63), Payload(8).BE32(0, 0x00010000), "White/Color Aligned,Reset,-", nullptr},
      {"30 63 bit 0 of b0", FileOrder(0x30, 0x63), Payload(8).BE32(0, 0x01000000), "", nullptr},
      {"30 65", FileOrder(0x30, 0x65), Payload(8).BE32(0, 0x0A000001), "IP Address (PC),10.0.0.1,-", nullptr},
      {"30 66", FileOrder(0x30, 0x66), Payload(12).BE32(0, 7).BE32(4, 1).BE32(8, 0xFFFFFFFF),
       "V-rating assigned,White,-1", nullptr},
      {"30 90", FileOrder(0x30, 0x90), Payload(8).BE32(0, 3).BE32(4, 0xFFFFFFFE), "Belt&Head corrented,3,-2", nullptr},
      {"92 01 op 1 all heads", FileOrder(0x92, 0x01), Payload(8).BE32(0, 1).BE32(4, 1), "Normal Cleaning,All Heads,-",
       nullptr},
      {"92 01 op 20 target 20", FileOrder(0x92, 0x01), Payload(8).BE32(0, 20).BE32(4, 20),
       "Install White Ink (Pause),ORGR,-", "Install White Ink (Pause),All FF,-"},
      {"92 01 target 21", FileOrder(0x92, 0x01), Payload(8).BE32(0, 19).BE32(4, 21),
       "Closure Cleaning (Cleaning Solution),All Color+ORGR,-", "Closure Cleaning (Cleaning Solution),All Color+FF,-"},
      {"92 01 target 4", FileOrder(0x92, 0x01), Payload(8).BE32(0, 2).BE32(4, 4), "Powerful Cleaning,unknown,-",
       "Powerful Cleaning,Unknown,-"},
      {"92 01 target 22", FileOrder(0x92, 0x01), Payload(8).BE32(0, 2).BE32(4, 22), "Powerful Cleaning,unknown,-",
       "Powerful Cleaning,Unknown,-"},
      {"92 01 target 89", FileOrder(0x92, 0x01), Payload(8).BE32(0, 11).BE32(4, 89), "Tube Cleaning,unknown,-",
       "Tube Cleaning,FF B1,-"},
      {"92 01 target 48", FileOrder(0x92, 0x01), Payload(8).BE32(0, 14).BE32(4, 48), "White Ink Circulation,unknown,-",
       "White Ink Circulation,Color A,-"},
      {"92 01 op 16", FileOrder(0x92, 0x01), Payload(8).BE32(0, 16).BE32(4, 1), "", nullptr},
      {"92 01 op 18", FileOrder(0x92, 0x01), Payload(8).BE32(0, 18).BE32(4, 1), "", nullptr},
      {"20 60 (a Vok pro code)", FileOrder(0x20, 0x60), Payload(8), "", nullptr},
      {"12 01 with more code bytes", 0x00010112, Payload(8), "", nullptr},
  };
  for (Vok8LogBuild build : {Vok8LogBuild::Vok8, Vok8LogBuild::Vok8SP, Vok8LogBuild::Vok8e}) {
    for (const MaintenanceCase& c : cases) {
      // A new builder for each case keeps its record alone in the file, so a line too many or too
      // few shows up against that case.
      PrinterLogBuilder builder;
      builder.Record(100, c.code, c.payload);
      // The Vok8e's own text is taken only where a row gives one; a null there falls back to the
      // shared text.
      const char* expected = build == Vok8LogBuild::Vok8e && c.vok8e != nullptr ? c.vok8e : c.vok8;
      std::string text = "#clock,status,parameter1,parameter2\r\n";
      // The header is expected even when the record writes no line, so an empty expected text
      // still checks that nothing follows it.
      if (expected[0] != '\0') text += std::string("01/01/2000 00:01:40,") + expected + "\r\n";
      // The row's name and the build's number are added because the same comparison runs for every
      // pair of the two.
      EXPECT_EQ(Maintenance(build, builder), text) << c.name << " build " << static_cast<int>(build);
    }
  }
}

TEST_F(Vok8Logs, ReadsStayInsideTheRecord) {
  // A firmware text of 252 bytes without a NUL: cut at the bytes the parser holds.
  PrinterLogBuilder builder;
  // With no NUL in the payload, only the parser's own limit can end the text.
  builder.Record(100, codes::FileOrder(0x12, 0x62), Payload(252).Text(0, std::string(252, 'V')));
  const auto lines = Lines(Maintenance(Vok8LogBuild::Vok8, builder));
  // The header and one line. This has to be an ASSERT, since the next check indexes lines[1].
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "01/01/2000 00:01:40,Firmware Update (USB)," + std::string(printerlog::kHeldPayloadSize, 'V') +
                          ",-");

  // Payload lengths 0 and 5: nothing read from a record of none; 8 bytes carried by one of 5.
  PrinterLogBuilder lengths;
  // Power ON is listed although its payload is empty and its kind is the not-logged one, because
  // the event collector knows this record by its code alone.
  lengths.Record(100, codes::kPowerOn, Payload(), duviduapi_test::kKindNotLogged, 0);
  AddJob(lengths, Vok8Job(), 200, 300);
  // The stated length of 5 ends inside the second id, yet the line at 00:06:40 must still name the
  // job. That works only if both ids were read whole, as the job is looked up by the pair.
  lengths.Record(400, codes::kJobStart, Ids(), duviduapi_test::kKindNotLogged, 5);
  const auto events = Lines(Events(Vok8LogBuild::Vok8, lengths));
  // The header, Power ON, the job's start and end, and the second start.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[1], "01/01/2000 00:01:40,Power ON,-");
  EXPECT_EQ(events[4], "01/01/2000 00:06:40,Print,\"Shirt A\"");

  // A file that ends inside a record head: the records before it stay, it does not count.
  PrinterLogBuilder cut;
  // The raw bytes begin a second record but stop after ten, so two lines remain: the header and
  // the Power ON.
  cut.Record(100, codes::kPowerOn).Raw({'E', 'd', 'G', 'e', 0, 0, 0, 50, 0, 0});
  EXPECT_EQ(Lines(Events(Vok8LogBuild::Vok8, cut)).size(), 2u);
  // The same beginning with no whole record in front of it, so there is nothing to read from this
  // file.
  Vok8LogFile onlyCut;
  Read(onlyCut, PrinterLogBuilder().Raw({'E', 'd', 'G', 'e', 0, 0, 0, 50}).Bytes(), false);
  // One zero byte in front moves the record mark to offset 1, and the scan must not pick it up
  // there.
  Vok8LogFile unaligned;
  Read(unaligned, PrinterLogBuilder().Raw({0, 'E', 'd', 'G', 'e', 0, 0, 0, 50, 0, 0, 0, 0, 0, 1, 0, 0}).Bytes(), false);
}

// A job reaches its list only through a start, and an ink use only through an end. The file leaves
// one of each unfinished, and neither may appear in Jobs() or InkUse().
TEST_F(Vok8Logs, PendingEntriesNeverReachTheLists) {
  PrinterLogBuilder builder;
  // Settings without a start are replaced by the next settings; an ink use without an end is
  // dropped by the next start; both left pending at the end are freed by Clear.
  builder.Record(10, codes::kSettings, Settings(false, 5, 5));
  AddJob(builder, Vok8Job(), 100, 200);
  // The start at 300 lists no second job, because the start at 100 already used up the pending
  // settings. It does open an ink use, and the purge counts in it, but no end follows.
  builder.Record(300, codes::kJobStart, Ids(6, 6)).Record(310, codes::kPurge, Payload(8).BE32(0, 4).BE32(4, 1));
  // Settings leave a pending ink use alone, so from here on a job and an ink use are pending
  // together until Clear.
  builder.Record(400, codes::kSettings, Settings());
  Vok8LogFile log;
  Read(log, builder.Bytes());
  ASSERT_EQ(log.Jobs().size(), 1u);
  // The id shows that the job kept is the one that was started and not the replaced one with id 5.
  EXPECT_EQ(log.Jobs()[0].ids.first, kIdA);
  // Only the run from 100 to 200 has both a start and an end.
  EXPECT_EQ(log.InkUse().size(), 1u);
  log.Clear();
  EXPECT_TRUE(log.Jobs().empty() && log.InkUse().empty() && log.Events().empty() && log.Maintenance().empty());
}

}  // namespace
}  // namespace vok8log_test

// Vok500GetStatus against the simulated Vok500 printer: over the control port (by address and
// through a spooler printer on a TCP/IP port) and through the communication library (a printer
// on a simulated USB device). The expected texts are written out here from the state the test
// gives the printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "HostilePaths.h"
#include "Vok500Api.h"
#include "Vok500OnSimulator.h"
#include "Vok500StatusQuery.h"
#include "printer_sim/Vok500StatusReplies.h"
#include "printerquery/StatusFields.h"

namespace vok500_query_test {
namespace {

using Bytes = std::vector<uint8_t>;

// The first two codes go over the control port and the last two through the library, so the codes
// found in the logs show which route a query took.
constexpr uint16_t kStatusRecordRequest = 0x21;
constexpr uint16_t kInkVersionRequest = 0x19;
constexpr uint16_t kLibraryStatusRequest = 0xAC;
constexpr uint16_t kLibraryInkVersionRequest = 0xA8;

// The values are spread so that a misplaced read shows in the texts. Error word [0][0] has to come
// out first on the "Fatal Error" line and [5][19] last on "Warning", the two ends of a table of
// six rows by twenty words, and the sixteen panel settings all differ. The host name and the other
// firmware versions are not set here: the expected texts take them from the simulator's own state,
// so a change there breaks these tests too.
void GiveKnownValues(printer_sim::PrinterState& s) {
  s.status.printerStatusBits = 0x05;
  s.status.platenStatusBits = 0x00010002;
  s.status.errorWords[0][0] = 0x1234;
  s.status.errorWords[5][19] = 0xFFFF;
  s.status.currentJobName = "job-500.zkp";
  s.status.currentJobId = 0x00ABCDEF;
  for (uint8_t i = 0; i < 16; ++i) s.status.panelSettings[i] = static_cast<uint8_t>(i + 1);
  s.status.ipAddress = {10, 0, 0, 5};
  s.status.subnetMask = {255, 255, 255, 0};
  s.status.defaultGateway = {10, 0, 0, 1};
  s.status.totalPrints = 1234;
  s.status.versions[0] = {5, 0, 1};
  // The first four levels are K, Y, C and M; the -1 that follows is W and prints as "-". The
  // "Cleaning Solution" line expects the 70 set below, not the sixth level.
  s.status.inkLevels = {80, 72, 65, 77, -1, 0};
  s.vok500.commonFpgaWords = {0x0102, 0x0A0B};
  s.vok500.cleaningSolution = 70;
  // Cleared first, so that a word not set below is zero: a date line then shows the first moment
  // of its range and a number line shows 0.
  s.status.maintenanceWords = {};
  s.status.maintenanceWords[0] = 11;
  // Date words count seconds from the start of 2000. 86400 is one whole day and turns 01/01 into
  // 02/01, so the day is printed before the month; the 3600 in word 18 gives 01:00:00 on the first
  // day.
  s.status.maintenanceWords[2] = 86400;
  // This is 837177179 seconds, or 9689 days and 47579 seconds; the remainder gives the 13:12:59 on
  // the "White Ink Refilling" line.
  s.status.maintenanceWords[3] = 0x31E64F5B;
  s.status.maintenanceWords[5] = 5;
  // Word 12 feeds the eleventh maintenance line, so a line's position does not tell which word it
  // reads.
  s.status.maintenanceWords[12] = 77;
  s.status.maintenanceWords[18] = 3600;
  s.inkVersions = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

// Every value brings its own leading comma, so the result can directly follow a label or another
// value; a count of 0 gives an empty text.
std::string Zeros(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += ",0000";
  return text;
}

// Kept as one entry per output line, so that a test can expect just the leading lines of a text
// that a short record cuts off. Status words and the job ID print as eight hex digits, error words
// as four.
const std::vector<std::string> kStatusLines = {
    "\"Printer Status\",00000005\n",
    "\"Platen Status\",00010002\n",
    "\"Fatal Error\",1234" + Zeros(19) + "\n",
    "\"Fatal Error2\"" + Zeros(20) + "\n",
    "\"Usal Error\"" + Zeros(20) + "\n",
    "\"Wait OK\"" + Zeros(20) + "\n",
    "\"Wait OK2\"" + Zeros(20) + "\n",
    "\"Warning\"" + Zeros(19) + ",FFFF\n",
    "\"Current File\",\"job-500.zkp\"\n",
    "\"Current JobID\",00ABCDEF\n",
};

// The count must not exceed kStatusLines.size(), since the index is not checked.
std::string StatusLines(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += kStatusLines[i];
  return text;
}

const std::string kSettingsText =
    "\"Print Direction\",1\n\"Back Light\",2\n\"Auto Screen Erase Time\",3\n\"Menu TimeOut Setting\",4\n"
    "\"Speaker Volume\",5\n\"Temperature\",6\n\"Low Temperature Mode\",7\n\"Auto Cleaning Setting\",8\n"
    "\"Auto Cleaning Start Timing\",9\n\"Flushing Interval Setting\",10\n\"Flushing Volume Setting\",11\n"
    "\"Auto Job Delete\",12\n\"Rcvng Prnt Setting\",13\n\"Print Button Disable\",14\n\"Menu Lock\",15\n"
    "\"DHCP\",16\n\"Host Name\",\"PRNSIM\"\n\"IP Address\",10.0.0.5\n\"Subnet Mask\",255.255.255.0\n"
    "\"Default Gateway\",10.0.0.1\n";

// Versions print their last two parts in hex, padded to two and four digits: {5, 0, 1} becomes
// 5.00.0001. The common FPGA entry is instead two four-digit words, 0x0102 and 0x0A0B. The total
// of 1234 prints are decimal.
const std::string kCounterText =
    "\"Total Print\",1234\n"
    "\"Firm Version (Main PCB)\",5.00.0001\n"
    "\"Firm Version (Common FPGA (Maintenance, Ink))\",0102.0A0B\n"
    "\"Firm Version (LCD)\",1.02.0007\n"
    "\"Firm Version (Head)\",1.0A.0078\n"
    "\"Firm Version (Message data)\",1.00.0003\n"
    "\"Firm Version (Font data)\",1.00.0001\n"
    "\"Firm Version (Test print data)\",1.00.0002\n"
    "\"Firm Version (Carriage)\",1.03.000B\n"
    "\"Firm Version (Platen)\",1.04.000C\n"
    "\"Remaining Ink (K)\",80\n\"Remaining Ink (Y)\",72\n\"Remaining Ink (C)\",65\n\"Remaining Ink (M)\",77\n"
    "\"Remaining Ink (W)\",-\n\"Cleaning Solution\",70\n"
    "\"Auto Cleaning (Start Timing)\",11\n"
    "\"Auto Cleaning (Last Date)\",01/01/2000 00:00:00\n"
    "\"White Ink Circulation\",02/01/2000 00:00:00\n"
    "\"White Ink Refilling\",12/07/2026 13:12:59\n"
    "\"Cap/Wiper Cleaning (Last Date)\",01/01/2000 00:00:00\n"
    "\"Cap/Wiper Cleaning (Start Timing)\",5\n"
    "\"Nozzle Guards Cleaning (Last Date)\",01/01/2000 00:00:00\n"
    "\"Nozzle Guards Cleaning (Start Timing)\",0\n"
    "\"Replace Maintenance Unit (Last Date)\",01/01/2000 00:00:00\n"
    "\"Replace Maintenance Unit (Start Timing)\",0\n"
    "\"Replace Mist Fun Filter (Total prints)\",77\n"
    "\"V-rating's settings (Last Date)\",01/01/2000 00:00:00\n"
    "\"Firing Adjustment (Last Date)\",01/01/2000 00:00:00\n"
    "\"Platen-rolling adjustment (Last Date)\",01/01/2000 00:00:00\n"
    "\"White/Color Alignment (Last Date)\",01/01/2000 01:00:00\n";

// Takes the first five bytes in order, one per line and in decimal, so v must hold at least five.
std::string InkLines(const Bytes& v) {
  return "\"ICStickVerK\"," + std::to_string(v[0]) + "\n\"ICStickVerY\"," + std::to_string(v[1]) +
         "\n\"ICStickVerC\"," + std::to_string(v[2]) + "\n\"ICStickVerM\"," + std::to_string(v[3]) +
         "\n\"ICStickVerW\"," + std::to_string(v[4]) + "\n";
}
// Over the control port the five lines read the reply's first bytes: the result byte, three
// unused bytes and the first byte of the (kind, version) pairs.
const std::string kInkLinesByAddress = InkLines({0, 0, 0, 0, 7});
// The communication library hands on the pairs alone.
const std::string kInkLinesByName = InkLines({7, 8, 9, 10, 11});

class Vok500StatusTexts : public Vok500OnSimulator {
 protected:
  // The base goes first because it starts the simulator and writes the printer list. tz_ has
  // already set TZ when the fixture was constructed; tzset makes the C library take it up.
  void SetUp() override {
    Vok500OnSimulator::SetUp();
    tzset();
    simulator_.Update(GiveKnownValues);
  }
  // Runs after the last test's fixture, and tz_ with it, is destroyed, so the C library reads TZ
  // as it stands then and not as the tests had it.
  static void TearDownTestSuite() { tzset(); }

  int32_t Run(const std::u16string& printer) {
    const auto status = OutputPath("status.txt"), settings = OutputPath("settings.txt");
    const auto counter = OutputPath("counter.txt");
    return Vok500GetStatus(printer.c_str(), status.c_str(), settings.c_str(), counter.c_str());
  }
  std::string Status() const { return ReadFile(folder_ / "status.txt"); }
  void ClearLogs() {
    simulator_.Update([](printer_sim::PrinterState& s) {
      s.controlLog.clear();
      s.commandLog.clear();
    });
  }
  // Encodes the state as it is at the time of the call, then cuts the record or pads it with zeros
  // to the length. State changed afterwards does not reach the preset reply.
  void PresetLibraryRecord(size_t length) {
    simulator_.Update([length](printer_sim::PrinterState& s) {
      Bytes record = printer_sim::EncodeVok500StatusRecord(s);
      record.resize(length, 0);
      s.presetReplies[kLibraryStatusRequest] = record;
    });
  }

  // Fixes the time zone so that the expected times of day do not depend on the machine running the
  // test.
  ScopedVariable tz_{"TZ", "UTC"};
};

TEST_F(Vok500StatusTexts, ThreeTextsThroughTheControlPortAndTheLibrary) {
  const struct {
    std::u16string printer;
    const std::string& inkLines;
    std::vector<uint16_t> controlLog;
    std::vector<uint16_t> requestLog;
  } cases[] = {
      {AddressName(), kInkLinesByAddress, {kStatusRecordRequest, kInkVersionRequest}, {}},
      {u"press.invalid", kInkLinesByAddress, {kStatusRecordRequest, kInkVersionRequest}, {}},
      {u"usbsim.invalid", kInkLinesByName, {}, {kLibraryStatusRequest, kLibraryInkVersionRequest}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::Utf16ToUtf8Lossy(c.printer));
    // The cases share one simulator, so the log of the case before would otherwise be counted in
    // this one.
    ClearLogs();
    // Stops the test on failure, because the files of the previous case are still in the folder
    // and could pass for this one's.
    ASSERT_EQ(Run(c.printer), 0);
    EXPECT_EQ(Status(), StatusLines(kStatusLines.size()));
    EXPECT_EQ(ReadFile(folder_ / "settings.txt"), kSettingsText);
    EXPECT_EQ(ReadFile(folder_ / "counter.txt"), kCounterText + c.inkLines);
    EXPECT_EQ(ControlLog(), c.controlLog);
    auto requests = RequestLog();
    // The library also sends other commands, such as the opening one; dropping them leaves the
    // order of the two that matter. For the control port cases the list must end up empty.
    std::erase_if(requests, [](uint16_t code) { return code != kLibraryStatusRequest && code != kLibraryInkVersionRequest; });
    EXPECT_EQ(requests, c.requestLog);
  }
}

// The ink versions are asked for on every query, with or without the third text.
TEST_F(Vok500StatusTexts, InkVersionsAreAlwaysReadOnANewConnection) {
  const auto status = OutputPath("status.txt");
  ASSERT_EQ(Vok500GetStatus(AddressName().c_str(), status.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{kStatusRecordRequest, kInkVersionRequest}));
  // Each control exchange is its own packet on its own connection.
  EXPECT_EQ(simulator_.Snapshot().controlPackets, 2u);
  // A failing ink-version read fails the query, third text or not.
  simulator_.Update([](printer_sim::PrinterState& s) { s.controlPayloads[kInkVersionRequest] = Bytes(10, 0); });
  // The result byte, three unused bytes and ten bytes of pairs make 14, so the ten preset here are
  // too few.
  EXPECT_EQ(Vok500GetStatus(AddressName().c_str(), status.c_str(), nullptr, nullptr), -2703);
}

// On the control port a bad record and a bad ink-version reply share -2703. Through the library a
// refused status gives -2702, and only the ink versions give -2703.
TEST_F(Vok500StatusTexts, ReadFailuresAndTheirCodes) {
  Bytes refused = printer_sim::EncodeVok500StatusRecord(simulator_.Snapshot());
  // The payload starts at byte 8 of the reply, hence index 3 for byte 11.
  refused[3] = 1;  // byte 11 of the reply
  const struct {
    const char* what;
    std::function<void(printer_sim::PrinterState&)> edit;
    printer_sim::Fault fault;
    std::u16string printer;
    int32_t expected;
  } cases[] = {
      {"wrong reply code", nullptr, printer_sim::Fault::WrongControlReplyCode, AddressName(), -2703},
      {"byte 11 is 1", [&](auto& s) { s.controlPayloads[kStatusRecordRequest] = refused; }, printer_sim::Fault::None,
       AddressName(), -2703},
      {"short record reply", [](auto& s) { s.controlPayloads[kStatusRecordRequest] = Bytes(700, 0); },
       printer_sim::Fault::None, AddressName(), -2703},
      {"no such printer", nullptr, printer_sim::Fault::None, u"nothing.invalid", -2701},
      {"library status refused", [](auto& s) { s.resultCode = 3; }, printer_sim::Fault::None, u"usbsim.invalid", -2702},
      {"library ink versions unreadable", [](auto& s) { s.presetReplies[kLibraryInkVersionRequest] = Bytes(3, 0); },
       printer_sim::Fault::None, u"usbsim.invalid", -2703},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    simulator_.Update([&](printer_sim::PrinterState& s) {
      GiveKnownValues(s);
      s.controlPayloads.clear();
      s.presetReplies.clear();
      s.resultCode = 0;
      // The edit comes last, since the clearing above would undo it; a case without one holds an
      // empty function, which must not be called.
      if (c.edit) c.edit(s);
    });
    simulator_.SetFault(c.fault);
    EXPECT_EQ(Run(c.printer), c.expected);
    simulator_.SetFault(printer_sim::Fault::None);
    // Nothing is written when the read failed.
    EXPECT_FALSE(fs::exists(folder_ / "status.txt"));
  }
}

// A record read through the library keeps its length: each table stops at its first line past
// the record's end, and a longer record is read as far as the tables go.
TEST_F(Vok500StatusTexts, LibraryRecordsOfOtherLengths) {
  const struct {
    size_t length;
    size_t statusLines;
    int32_t expected;
  } cases[] = {
      {568, 9, -2704},  // up to "Current File"
      {571, 9, -2704},
      {430, 1, -2704},  // "Printer Status" only
      {1000, kStatusLines.size(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    PresetLibraryRecord(c.length);
    EXPECT_EQ(Run(u"usbsim.invalid"), c.expected);
    // Checked for failing cases too: the lines before the cut stay in the file although the query
    // returns -2704.
    EXPECT_EQ(Status(), StatusLines(c.statusLines));
    if (c.expected == 0) {
      EXPECT_EQ(ReadFile(folder_ / "settings.txt"), kSettingsText);
      EXPECT_EQ(ReadFile(folder_ / "counter.txt"), kCounterText + kInkLinesByName);
    }
  }
}

TEST_F(Vok500StatusTexts, OutputFailuresStopAtTheFirst) {
  const auto good = OutputPath("good.txt");
  const auto bad = MissingFolderPath();
  const std::u16string printer = AddressName();
  // The missing folder moves from the first path to the third, and the code follows it: -2704,
  // -2705, -2706.
  EXPECT_EQ(Vok500GetStatus(printer.c_str(), bad.c_str(), good.c_str(), good.c_str()), -2704);
  EXPECT_EQ(Vok500GetStatus(printer.c_str(), good.c_str(), bad.c_str(), good.c_str()), -2705);
  EXPECT_EQ(Vok500GetStatus(printer.c_str(), good.c_str(), good.c_str(), bad.c_str()), -2706);
  // Only the paths given are written; the empty one is the standard output.
  ::testing::internal::CaptureStdout();
  // The result is kept and checked after the capture ends, so that a failure message is not
  // swallowed by it.
  const int32_t result = Vok500GetStatus(printer.c_str(), nullptr, u"", nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), kSettingsText);
  EXPECT_EQ(result, 0);
}

// The Vok500 tables' rules: a pair of words, a kind no formatter knows and a size a kind does
// not list.
TEST(Vok500StatusFields, WordPairsUnknownKindsAndUnlistedSizes) {
  using printerquery::FieldKind;
  // Words are read high byte first, so the first four bytes give 0102.0A0B. As ink levels, the
  // words from offset 4 are FFFF, which is -1 and prints "-", and 7. An unknown kind prints "-"
  // for each value, while an unlisted size leaves the label alone.
  const Bytes record{0x01, 0x02, 0x0A, 0x0B, 0xFF, 0xFF, 0x00, 0x07};
  const struct {
    printerquery::StatusField field;
    const char* line;
  } cases[] = {
      {{"pair", 0, FieldKind::WordPair, 4, 1}, "\"pair\",0102.0A0B\n"},
      {{"pairs", 0, FieldKind::WordPair, 4, 2}, "\"pairs\",0102.0A0B,FFFF.0007\n"},
      {{"unknown", 0, static_cast<FieldKind>(99), 4, 2}, "\"unknown\",-,-\n"},
      {{"pair of 2", 0, FieldKind::WordPair, 2, 2}, "\"pair of 2\"\n"},
      {{"ink of 4", 4, FieldKind::Ink, 4, 1}, "\"ink of 4\"\n"},
      {{"dec of 3", 0, FieldKind::Dec, 3, 1}, "\"dec of 3\"\n"},
      {{"ink", 4, FieldKind::Ink, 2, 2}, "\"ink\",-,7\n"},
  };
  test_support::ScratchFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field.name);
    // The same path serves every case, so each write has to replace the earlier line for the
    // comparison to hold.
    const auto path = Wide((folder.Path() / "fields.txt").string());
    EXPECT_EQ(printerquery::WriteStatusFieldsCsv(path, false, record, std::span(&c.field, 1),
                                                 vok500::kStatusFieldRules),
              0);
    EXPECT_EQ(ReadFile(folder.Path() / "fields.txt"), c.line);
  }
}

}  // namespace
}  // namespace vok500_query_test

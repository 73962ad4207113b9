// DuviduGetStatus against the simulated Vok pro printer: over the control port (by address and
// through a spooler printer on a TCP/IP port) and through the communication library (a printer on
// a simulated USB device). The expected texts are written out here from the state the test gives
// the printer.
#include <gtest/gtest.h>

#include <algorithm>

#include "DuviduApi.h"
#include "HostilePaths.h"
#include "VokProOnUsbSimulator.h"

namespace printerquery_test {
namespace {

// The state every test starts from, on top of the Vok pro shape.
void GiveKnownValues(printer_sim::PrinterState& s) {
  s.status.printerStatusBits = 0x05;
  s.status.platenStatusBits = 0x00010002;
  s.status.errorWords[0][0] = 0x1234;
  s.status.errorWords[5][19] = 0xFFFF;
  s.status.currentJobName = "job-42.zkp";
  s.status.currentJobId = 0x00ABCDEF;
  for (uint8_t i = 0; i < 16; ++i) s.status.panelSettings[i] = static_cast<uint8_t>(i + 1);
  s.status.ipAddress = {10, 0, 0, 5};
  s.status.subnetMask = {255, 255, 255, 0};
  s.status.defaultGateway = {10, 0, 0, 1};
  s.status.totalPrints = 1234;
  s.status.inkLevels = {80, 72, 65, 77, 58, -1};
  s.status.maintenanceWords = {};
  s.status.maintenanceWords[0] = 11;
  s.status.maintenanceWords[2] = 86400;
  s.status.maintenanceWords[3] = 0x31E64F5B;
  s.status.maintenanceWords[5] = 5;
  s.status.maintenanceWords[18] = 3600;
}

std::string Zeros(int count, const char* zero) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(",") + zero;
  return text;
}

const std::string kStatusText =
    "\"Printer Status\",00000005\n"
    "\"Platen Status\",00010002\n"
    "\"Fatal Error\",1234" + Zeros(19, "0000") + "\n"
    "\"Fatal Error2\"" + Zeros(20, "0000") + "\n"
    "\"Usal Error\"" + Zeros(20, "0000") + "\n"
    "\"Wait OK\"" + Zeros(20, "0000") + "\n"
    "\"Wait OK2\"" + Zeros(20, "0000") + "\n"
    "\"Warning\"" + Zeros(19, "0000") + ",FFFF\n"
    "\"Current File\",\"job-42.zkp\"\n"
    "\"Current JobID\",00ABCDEF\n"
    "\"End Status\",02\n";

const std::string kSettingsText =
    "\"Print Direction\",1\n\"Back Light\",2\n\"Auto Screen Erase Time\",3\n\"Menu TimeOut Setting\",4\n"
    "\"Speaker Volume\",5\n\"Temperature\",6\n\"Low Temperature Mode\",7\n\"Auto Cleaning Setting\",8\n"
    "\"Auto Cleaning Start Timing\",9\n\"Flushing Interval Setting\",10\n\"Flushing Volume Setting\",11\n"
    "\"Auto Job Delete\",12\n\"Rcvng Prnt Setting\",13\n\"Print Button Disable\",14\n\"Menu Lock\",15\n"
    "\"DHCP\",16\n\"Host Name\",\"PRNSIM\"\n\"IP Address\",10.0.0.5\n\"Subnet Mask\",255.255.255.0\n"
    "\"Default Gateway\",10.0.0.1\n\"Roll Attaching\",1\n";

std::string CounterText(const char* mainFirmware, const char* totalPrint = "1234") {
  return std::string("\"Total Print\",") + totalPrint + "\n" +
         "\"Firm Version (Main PCB)\"," + mainFirmware + "\n" +
         "\"Firm Version (Maintenance PCB)\",1.05.002A\n"
         "\"Firm Version (LCD)\",1.02.0007\n"
         "\"Firm Version (Head)\",1.0A.0078\n"
         "\"Firm Version (Message data)\",1.00.0003\n"
         "\"Firm Version (Font data)\",1.00.0001\n"
         "\"Firm Version (Test print data)\",1.00.0002\n"
         "\"Remaining Ink (K)\",80\n\"Remaining Ink (Y)\",72\n\"Remaining Ink (C)\",65\n"
         "\"Remaining Ink (M)\",77\n\"Remaining Ink (W12)\",58\n\"Remaining Ink (W34)\",-\n"
         "\"Auto Cleaning (Start Timing)\",11\n"
         "\"Auto Cleaning (Last Date)\",01/01/2000 00:00:00\n"
         "\"White Ink Circulation\",02/01/2000 00:00:00\n"
         "\"White Ink Refilling\",12/07/2026 13:12:59\n"
         "\"Cap/Wiper Cleaning (Last Date)\",01/01/2000 00:00:00\n"
         "\"Cap/Wiper Cleaning (Start Timing)\",5\n"
         "\"Nozzle Guards Cleaning (Last Date)\",01/01/2000 00:00:00\n"
         "\"Nozzle Guards Cleaning (Start Timing)\",0\n"
         "\"Replace Wiper Cleaner for Color (Last Date)\",01/01/2000 00:00:00\n"
         "\"Replace Wiper Cleaner for Color (Start Timing)\",0\n"
         "\"Replace Wiper Cleaner for White (Last Date)\",01/01/2000 00:00:00\n"
         "\"Replace Wiper Cleaner for White (Start Timing)\",0\n"
         "\"Replace Flushing Foam for Color\",0\n"
         "\"Replace Flushing Foam for White\",0\n"
         "\"CR Speed Adjustment (Last Date)\",01/01/2000 00:00:00\n"
         "\"V-rating's settings (Last Date)\",01/01/2000 00:00:00\n"
         "\"Firing Adjustment (Last Date)\",01/01/2000 00:00:00\n"
         "\"Platen-rolling adjustment (Last Date)\",01/01/2000 00:00:00\n"
         "\"White/Color Alignment (Last Date)\",01/01/2000 01:00:00\n";
}

// The six pairs of the Vok pro shape.
const std::string kInkText =
    "\"ICStickVerK\",3\n\"ICStickVerY\",4\n\"ICStickVerC\",5\n\"ICStickVerM\",6\n\"ICStickVerW12\",7\n"
    "\"ICStickVerW34\",8\n";
const std::string kZeroInkText =
    "\"ICStickVerK\",0\n\"ICStickVerY\",0\n\"ICStickVerC\",0\n\"ICStickVerM\",0\n\"ICStickVerW12\",0\n"
    "\"ICStickVerW34\",0\n";

constexpr uint16_t kStatusRequest = 0x0A;
constexpr uint16_t kInkVersionRequest = 0x19;

class GetStatus : public VokProOnUsbSimulator {
 protected:
  void SetUp() override {
    VokProOnUsbSimulator::SetUp();
    tzset();
    simulator_.Update(GiveKnownValues);
  }
  static void TearDownTestSuite() { tzset(); }

  int32_t Run(const std::u16string& printer, const char16_t* status, const char16_t* settings, const char16_t* counter) {
    return DuviduGetStatus(printer.c_str(), status, settings, counter);
  }
  std::vector<uint16_t> ControlLog() const { return simulator_.Snapshot().controlLog; }

  ScopedVariable tz_{"TZ", "UTC"};
};

TEST_F(GetStatus, ThreeTextsThroughTheControlPortAndTheLibrary) {
  const std::u16string printers[] = {AddressName(), u"press.invalid", u"usbsim.invalid"};
  for (const auto& printer : printers) {
    SCOPED_TRACE(platform::Utf16ToUtf8Lossy(printer));
    const auto status = OutputPath("status.txt"), settings = OutputPath("settings.txt");
    const auto counter = OutputPath("counter.txt");
    ASSERT_EQ(Run(printer, status.c_str(), settings.c_str(), counter.c_str()), 0);
    EXPECT_EQ(ReadFile(folder_ / "status.txt"), kStatusText);
    EXPECT_EQ(ReadFile(folder_ / "settings.txt"), kSettingsText);
    EXPECT_EQ(ReadFile(folder_ / "counter.txt"), CounterText("5.00.0001") + kInkText);
  }
  // The two control-port reads each asked for the record, then the ink versions.
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{kStatusRequest, kInkVersionRequest, kStatusRequest,
                                                 kInkVersionRequest}));
}

TEST_F(GetStatus, AStatusPathAloneWritesElevenLinesAndAsksNoInkVersions) {
  const auto status = OutputPath("status.txt");
  ASSERT_EQ(Run(AddressName(), status.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), kStatusText);
  EXPECT_EQ(ControlLog(), std::vector<uint16_t>{kStatusRequest});
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(GetStatus, MainFirmwareBelowFiveGivesZeroInkLinesWithoutAsking) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.versions[0] = {4, 0xFF, 0xFFFF}; });
  for (const std::u16string& printer : {AddressName(), std::u16string(u"usbsim.invalid")}) {
    const auto counter = OutputPath("counter.txt");
    ASSERT_EQ(Run(printer, nullptr, nullptr, counter.c_str()), 0);
    EXPECT_EQ(ReadFile(folder_ / "counter.txt"), CounterText("4.FF.FFFF") + kZeroInkText);
  }
  EXPECT_EQ(ControlLog(), std::vector<uint16_t>{kStatusRequest});
  for (const auto& command : simulator_.Snapshot().commandLog) EXPECT_NE(command.command.code, 0xA8);
}

TEST_F(GetStatus, AnEmptyCounterPathWritesCountersThenInkLinesToStandardOutput) {
  ::testing::internal::CaptureStdout();
  const int32_t result = Run(AddressName(), nullptr, nullptr, u"");
  const std::string output = ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(result, 0);
  EXPECT_EQ(output, CounterText("5.00.0001") + kInkText);
}

TEST_F(GetStatus, RepliesInOneByteSegmentsAreReadWhole) {
  simulator_.SetFault(printer_sim::Fault::OneByteSegments);
  const auto status = OutputPath("status.txt"), counter = OutputPath("counter.txt");
  ASSERT_EQ(Run(AddressName(), status.c_str(), nullptr, counter.c_str()), 0);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), kStatusText);
  EXPECT_EQ(ReadFile(folder_ / "counter.txt"), CounterText("5.00.0001") + kInkText);
}

TEST_F(GetStatus, AnOutputInAMissingFolderGivesItsCode) {
  const auto good = OutputPath("good.txt");
  const auto bad = MissingFolderPath();
  struct Case {
    const char16_t* status;
    const char16_t* settings;
    const char16_t* counter;
    int32_t code;
  };
  const Case cases[] = {{bad.c_str(), good.c_str(), good.c_str(), -2704},
                        {good.c_str(), bad.c_str(), good.c_str(), -2705},
                        {good.c_str(), good.c_str(), bad.c_str(), -2706}};
  for (const Case& c : cases) EXPECT_EQ(Run(AddressName(), c.status, c.settings, c.counter), c.code);
}

// A device, FIFO, socket, folder or symbolic link named as any of the three texts is refused with
// that text's code and left exactly as it was (the counter text's ink lines are appended only to
// the file the counter text was written to).
TEST_F(GetStatus, NeverWritesIntoAnOutputThatIsNotARegularFile) {
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(folder_)) {
    SCOPED_TRACE(output.kind);
    const std::u16string hostile = OutputPath(output.path.filename().string());
    const std::string before = test_support::DescribeFolder(folder_);
    EXPECT_EQ(Run(AddressName(), hostile.c_str(), nullptr, nullptr), -2704);
    EXPECT_EQ(Run(AddressName(), nullptr, hostile.c_str(), nullptr), -2705);
    EXPECT_EQ(Run(AddressName(), nullptr, nullptr, hostile.c_str()), -2706);
    EXPECT_EQ(test_support::DescribeFolder(folder_), before);
  }
}

TEST_F(GetStatus, ReadFailuresOfTheControlPort) {
  const auto status = OutputPath("status.txt");
  // Without the Vok pro tail the record is 696 bytes: the reply's length field is not 708.
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.vokProTail = false; });
  EXPECT_EQ(Run(AddressName(), status.c_str(), nullptr, nullptr), -2703);
  // Nothing listens on an address of this process's own that no simulator took.
  const std::u16string closed = Wide(platform::UniqueLoopbackAddress().ToText());
  EXPECT_EQ(Run(closed, status.c_str(), nullptr, nullptr), -2701);
  EXPECT_FALSE(fs::exists(folder_ / "status.txt"));
}

TEST_F(GetStatus, TheLibraryPathFillsTheStartOfItsRecordFromAShorterOne) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.vokProTail = false; });
  const auto status = OutputPath("status.txt"), settings = OutputPath("settings.txt");
  ASSERT_EQ(Run(u"usbsim.invalid", status.c_str(), settings.c_str(), nullptr), 0);
  std::string expectedStatus = kStatusText;
  expectedStatus.replace(expectedStatus.find("\"End Status\",02"), 15, "\"End Status\",00");
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), expectedStatus);
  std::string expectedSettings = kSettingsText;
  expectedSettings.replace(expectedSettings.find("\"Roll Attaching\",1"), 18, "\"Roll Attaching\",0");
  EXPECT_EQ(ReadFile(folder_ / "settings.txt"), expectedSettings);
}

TEST_F(GetStatus, AFailingLibraryReadGivesItsCode) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 3; });
  const auto status = OutputPath("status.txt");
  EXPECT_EQ(Run(u"usbsim.invalid", status.c_str(), nullptr, nullptr), -2702);
  EXPECT_EQ(Run(u"nothing.invalid", status.c_str(), nullptr, nullptr), -2701);
}

}  // namespace
}  // namespace printerquery_test

// DuviduGetStatus against the simulated Vok pro printer: over the control port (by address and
// through a spooler printer on a TCP/IP port) and through the communication library (a printer on
// a simulated USB device). The expected texts are written out here from the state the test gives
// the printer.
#include <gtest/gtest.h>

#include <algorithm>

#include "DuviduApi.h"
#include "HostilePaths.h"
#include "StatusTexts.h"
#include "VokProOnUsbSimulator.h"

namespace printerquery_test {
namespace {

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

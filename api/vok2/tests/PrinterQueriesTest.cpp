// The Vok2 printer queries against the simulated printer in its base shape (the 696-byte record
// of request 0x0A, main firmware 4.x): control commands and the guard command, the status texts by
// address and through the communication library, identifiers and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "PrinterQueries.h"
#include "StatusTexts.h"
#include "Vok2Api.h"
#include "VokProOnUsbSimulator.h"
#include "platform/ByteOrder.h"
#include "platform/Registry.h"

namespace printerquery_test {
namespace {

constexpr char kToolsKey[] = "SOFTWARE\\Quorvel\\Vok-2 Tools";
constexpr uint16_t kStatusRequest = 0x0A;
constexpr uint16_t kInkVersionRequest = 0x19;
constexpr uint16_t kGuardRequest = 0x00FF;
constexpr uint16_t kStartPrintCode = 0x89;

// The text without its last line.
std::string WithoutLastLine(const std::string& text) {
  const size_t end = text.rfind('\n', text.size() - 2);
  return text.substr(0, end + 1);
}

// The Vok2 printer: the base record without the Vok pro tail, main firmware 4.0.1.
void ShapeAsVok2(printer_sim::PrinterState& s) {
  GiveKnownValues(s);
  s.status.vokProTail = false;
  s.status.versions[0] = {4, 0, 1};
}

class Vok2Queries : public VokProOnUsbSimulator {
 protected:
  void SetUp() override {
    VokProOnUsbSimulator::SetUp();
    tzset();
    simulator_.Update(ShapeAsVok2);
  }
  static void TearDownTestSuite() { tzset(); }

  std::vector<uint16_t> ControlLog() const { return simulator_.Snapshot().controlLog; }
  void SetGuardWord(uint32_t word) { ASSERT_TRUE(platform::Registry().SetDword(kToolsKey, "ServiceGuardWord", word)); }
  // The result and what went to the standard output.
  std::pair<int32_t, std::string> Control(const std::u16string& printer, int32_t command) {
    ::testing::internal::CaptureStdout();
    const int32_t result = Vok2ControlPrinter(printer.c_str(), command);
    return {result, ::testing::internal::GetCapturedStdout()};
  }

  ScopedVariable tz_{"TZ", "UTC"};
};

TEST_F(Vok2Queries, CommandsGoToTheControlPortByIndex) {
  for (int32_t index = 0; index < 8; ++index) EXPECT_EQ(Control(AddressName(), index).first, 0) << index;
  // Index 6 reads its 436-byte reply.
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Control(AddressName(), 8).first, -2400);
  EXPECT_EQ(Control(AddressName(), -1).first, -2400);
  EXPECT_EQ(ControlLog().size(), 8u);
  EXPECT_EQ(Control(u"usb.invalid", 0).first, -2401);
  EXPECT_EQ(Control(u"nothing.invalid", 0).first, -2401);
  // A reply in one-byte segments is collected whole.
  simulator_.SetFault(printer_sim::Fault::OneByteSegments);
  EXPECT_EQ(Control(AddressName(), 6).first, 0);
  simulator_.SetFault(printer_sim::Fault::None);
  // A refusal (byte 11 of the reply) has a code of its own; another reply code does not confirm.
  simulator_.Update([](printer_sim::PrinterState& s) { s.controlPayloads[3] = {0, 0, 0, 1}; });
  EXPECT_EQ(Control(AddressName(), 2).first, -2404);
  simulator_.SetFault(printer_sim::Fault::WrongControlReplyCode);
  EXPECT_EQ(Control(AddressName(), 0).first, -2403);
}

TEST_F(Vok2Queries, TheGuardCommandAsksAPrinterWithAnAddressOverTheControlPort) {
  SetGuardWord(0x5A17C3E5);
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.controlPayloads[kGuardRequest] = {0, 0, 0, 0, 0x1A, 0x2B, 0x3C, 0x4D};
    s.controlRequestPayloads.clear();
  });
  EXPECT_EQ(Control(AddressName(), 0x5A17C3E5), std::make_pair(0, std::string("1A2B3C4D")));
  EXPECT_EQ(ControlLog(), std::vector<uint16_t>{kGuardRequest});
  EXPECT_EQ(simulator_.Snapshot().controlRequestPayloads, (std::vector<std::vector<uint8_t>>{{'D', 'C', 'D', 'I'}}));
  // Refused, then no answer of the expected form, then nobody there.
  simulator_.Update([](printer_sim::PrinterState& s) { s.controlPayloads[kGuardRequest] = {0, 0, 0, 1, 0, 0, 0, 0}; });
  EXPECT_EQ(Control(AddressName(), 0x5A17C3E5), std::make_pair(-2904, std::string()));
  simulator_.Update([](printer_sim::PrinterState& s) { s.controlPayloads[kGuardRequest] = {0, 0, 0, 0}; });
  EXPECT_EQ(Control(AddressName(), 0x5A17C3E5).first, -2903);
  EXPECT_EQ(Control(Wide(platform::UniqueLoopbackAddress().ToText()), 0x5A17C3E5).first, -2901);
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
}

TEST_F(Vok2Queries, TheGuardCommandAsksAPrinterWithoutAddressThroughTheLibrary) {
  SetGuardWord(7);
  simulator_.Update([](printer_sim::PrinterState& s) { s.printsStarted = 0x00C0FFEE; });
  const auto [result, output] = Control(u"usbsim.invalid", 7);
  EXPECT_EQ(result, 0);
  char expected[9];
  std::snprintf(expected, sizeof expected, "%08X", simulator_.Snapshot().printsStarted);
  EXPECT_EQ(output, expected);
  const auto log = simulator_.Snapshot().commandLog;
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const auto& r) {
                            return r.command.code == kStartPrintCode &&
                                   r.command.data == std::vector<uint8_t>{'D', 'C', 'D', 'I', 0, 0, 0, 0};
                          }),
            1);
  EXPECT_TRUE(ControlLog().empty());
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 1; });
  EXPECT_EQ(Control(u"usbsim.invalid", 7).first, -2904);
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 5; });
  EXPECT_EQ(Control(u"usbsim.invalid", 7).first, -2902);
  EXPECT_EQ(Control(u"nothing.invalid", 7).first, -2901);
}

TEST_F(Vok2Queries, WithoutTheGuardWordEveryCommandIsAnIndex) {
  // No setting: command 0 is index 0.
  EXPECT_EQ(Control(AddressName(), 0).first, 0);
  // A set word that the command does not match.
  SetGuardWord(0x5A17C3E5);
  EXPECT_EQ(Control(AddressName(), 0).first, 0);
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{1, 1}));
}

TEST_F(Vok2Queries, StatusTextsByAddressAndThroughTheLibrary) {
  const std::string status = WithoutLastLine(kStatusText);
  const std::string settings = WithoutLastLine(kSettingsText);
  const std::string counter = CounterText("4.00.0001") + kInkText;
  for (const std::u16string& printer : {AddressName(), std::u16string(u"usbsim.invalid")}) {
    SCOPED_TRACE(platform::Utf16ToUtf8Lossy(printer));
    const auto f1 = OutputPath("1.txt"), f2 = OutputPath("2.txt"), f3 = OutputPath("3.txt");
    ASSERT_EQ(Vok2GetStatus(printer.c_str(), f1.c_str(), f2.c_str(), f3.c_str()), 0);
    EXPECT_EQ(ReadFile(folder_ / "1.txt"), status);
    EXPECT_EQ(ReadFile(folder_ / "2.txt"), settings);
    EXPECT_EQ(ReadFile(folder_ / "3.txt"), counter);
  }
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{kStatusRequest, kInkVersionRequest}));
}

TEST_F(Vok2Queries, InkVersionsOnlyFromFirmware4AndForTheThirdFile) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.versions[0] = {3, 0xFF, 0xFFFF}; });
  const auto f3 = OutputPath("3.txt");
  ASSERT_EQ(Vok2GetStatus(AddressName().c_str(), nullptr, nullptr, f3.c_str()), 0);
  EXPECT_EQ(ReadFile(folder_ / "3.txt"), CounterText("3.FF.FFFF") + kZeroInkText);
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.versions[0] = {4, 0, 1}; });
  const auto f1 = OutputPath("1.txt");
  ASSERT_EQ(Vok2GetStatus(AddressName().c_str(), f1.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{kStatusRequest, kStatusRequest}));
  // An empty path is the standard output.
  ::testing::internal::CaptureStdout();
  const int32_t result = Vok2GetStatus(AddressName().c_str(), u"", nullptr, nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), WithoutLastLine(kStatusText));
  EXPECT_EQ(result, 0);
}

// Through the library the record is taken at the length it arrived with: a longer one fills every
// table, a shorter one fails the first table at its first field beyond it.
TEST_F(Vok2Queries, TheLibraryRecordKeepsItsLength) {
  constexpr uint16_t kRealtimeStatusEx = 0x8F;
  auto record = [](size_t length) {
    std::vector<uint8_t> bytes(length, 0);
    platform::StoreBe32(bytes.data() + 4, 0x00000005);
    if (length > 316) platform::StoreBe32(bytes.data() + 312, 0x03000000);
    return bytes;
  };
  const auto f1 = OutputPath("1.txt"), f2 = OutputPath("2.txt"), f3 = OutputPath("3.txt");
  simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[kRealtimeStatusEx] = record(864); });
  ASSERT_EQ(Vok2GetStatus(u"usbsim.invalid", f1.c_str(), f2.c_str(), f3.c_str()), 0);
  EXPECT_TRUE(ReadFile(folder_ / "1.txt").starts_with("\"Printer Status\",00000005\n\"Platen Status\""));
  EXPECT_NE(ReadFile(folder_ / "3.txt").find("\"ICStickVerW34\",0\n"), std::string::npos);
  simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[kRealtimeStatusEx] = record(400); });
  EXPECT_EQ(Vok2GetStatus(u"usbsim.invalid", f1.c_str(), f2.c_str(), f3.c_str()), -2704);
  EXPECT_EQ(ReadFile(folder_ / "1.txt"), "\"Printer Status\",00000005\n");
}

TEST_F(Vok2Queries, StatusReadFailures) {
  const auto f1 = OutputPath("1.txt");
  EXPECT_EQ(Vok2GetStatus(Wide(platform::UniqueLoopbackAddress().ToText()).c_str(), f1.c_str(), nullptr, nullptr),
            -2701);
  // The Vok pro record is 700 bytes: its reply's length is not the one expected.
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.vokProTail = true; });
  EXPECT_EQ(Vok2GetStatus(AddressName().c_str(), f1.c_str(), nullptr, nullptr), -2703);
  EXPECT_EQ(Vok2GetStatus(u"nothing.invalid", f1.c_str(), nullptr, nullptr), -2701);
  EXPECT_FALSE(fs::exists(folder_ / "1.txt"));
}

TEST_F(Vok2Queries, IdentifiersAndLog) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.serialNumber = "VK20042"; });
  const auto serial = OutputPath("serial.txt");
  ASSERT_EQ(Vok2GetNumber(AddressName().c_str(), nullptr, serial.c_str(), nullptr), 0);
  EXPECT_EQ(ReadFile(folder_ / "serial.txt"), "VK20042");
  EXPECT_EQ(Vok2GetNumber(u"nothing.invalid", nullptr, serial.c_str(), nullptr), -3201);

  simulator_.Update([](printer_sim::PrinterState& s) { s.printerLog = {{0, true, {'l', 'o', 'g'}}}; });
  const auto log = OutputPath("log.bin");
  ASSERT_EQ(Vok2GetLog(AddressName().c_str(), log.c_str()), 0);
  EXPECT_EQ(ReadFile(folder_ / "log.bin"), "log");
  EXPECT_EQ(Vok2GetLog(AddressName().c_str(), MissingFolderPath().c_str()), -2502);
}

}  // namespace
}  // namespace printerquery_test

// The sheet's printer operations through libzubbidi.so against the simulator: each call, the
// commands the printer receives (opening commands left out) and the code; failures; and
// demonstration mode, in which no request reaches the printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SheetFixture.h"

namespace maintenance {
namespace {

using Bytes = std::vector<uint8_t>;
using printer_sim::SimCommand;
using testing::SheetFixture;

// Sets TZ while it lives, so the host's local calendar is known.
class ScopedTimeZone {
 public:
  // The old value is copied into a string because setenv may invalidate the pointer from getenv.
  // tzset makes the C library take up the new zone. The variable belongs to the whole process, so
  // the change reaches other threads too.
  explicit ScopedTimeZone(const char* zone) {
    if (const char* current = std::getenv("TZ")) saved_ = current;
    setenv("TZ", zone, 1);
    tzset();
  }
  // A variable that was not set before is removed and not set to an empty text, since the C
  // library treats an empty TZ as UTC and not as the host's own zone.
  ~ScopedTimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set, which differs from a TZ that was set to an empty text.
  std::optional<std::string> saved_;
};

// The name goes into a field of 32 bytes whose rest stays zero. It must not be longer than 32
// bytes, as the copy does not check the field's end.
Bytes HostnameField(const std::string& name) {
  Bytes field(32, 0);
  std::copy(name.begin(), name.end(), field.begin());
  return field;
}

// One sheet call with the commands it must cause, in order. The three parameterized tests below
// share the rows, so a new row is checked for success, for a refusal and in demonstration mode.
struct OperationRow {
  const char* name;
  std::function<int32_t(CWukeSheet&)> call;
  std::vector<SimCommand> commands;
};

// googletest finds this function by its argument's type and shows the row's name in messages
// instead of the bytes of the struct.
void PrintTo(const OperationRow& row, std::ostream* os) { *os << row.name; }

// The minute plus 256 times the hour, which is 2078; the wire carries it as the two bytes 8 and
// 30.
const uint32_t kHalfPastEight = 30 + 256 * 8;
// The flag of a long circulation. The sheet's value 1 goes out as 2 in the command's fifth byte.
const uint32_t kLong = 1;

// Firing values 1, 2, 3, 4 go out in the order fourth, second, first, third: doubled as 8, 4, 2, 6
// in head modes 0 and 1, plain as 4, 2, 1, 3 in modes 2 and 3. The first byte is 1 for modes 0 and
// 1, and the second is 1 for odd modes. A reset sets the third byte and zeroes the values. White
// alignment 2, -3 makes two commands, the first with doubled values: -6 is 0xFA in two's
// complement, followed by 4.
const OperationRow kSetterRows[] = {
    {"FiringMode0", [](CWukeSheet& s) { s.SetHeadMode(0); return s.SetFiringAdjustment(1, 2, 3, 4); },
     {{0x2E, {1, 0, 0, 8, 4, 2, 6, 0}}}},
    {"FiringMode1", [](CWukeSheet& s) { s.SetHeadMode(1); return s.SetFiringAdjustment(1, 2, 3, 4); },
     {{0x2E, {1, 1, 0, 8, 4, 2, 6, 0}}}},
    {"FiringMode2", [](CWukeSheet& s) { s.SetHeadMode(2); return s.SetFiringAdjustment(1, 2, 3, 4); },
     {{0x2E, {0, 0, 0, 4, 2, 1, 3, 0}}}},
    {"FiringMode3", [](CWukeSheet& s) { s.SetHeadMode(3); return s.SetFiringAdjustment(1, 2, 3, 4); },
     {{0x2E, {0, 1, 0, 4, 2, 1, 3, 0}}}},
    {"ResetFiringWhite", [](CWukeSheet& s) { s.SetHeadMode(3); return s.ResetFiringAdjustment(); },
     {{0x2E, {1, 1, 1, 0, 0, 0, 0, 0}}}},
    {"ResetFiringColour", [](CWukeSheet& s) { s.SetHeadMode(2); return s.ResetFiringAdjustment(); },
     {{0x2E, {1, 0, 1, 0, 0, 0, 0, 0}}}},
    {"WhiteColorAlignment", [](CWukeSheet& s) { return s.SetWhiteColorAlignment(2, -3); },
     {{0x3F, {1, 0, 0xFA, 4, 0, 0, 0, 0}}, {0x3F, {0, 0, 0xFD, 2, 0, 0, 0, 0}}}},
    {"ResetWhiteColorAlignment", [](CWukeSheet& s) { return s.ResetWhiteColorAlignment(); },
     {{0x3F, {1, 1, 0, 0, 0, 0, 0, 0}}, {0x3F, {0, 1, 0, 0, 0, 0, 0, 0}}}},
    {"RoundTrip", [](CWukeSheet& s) { return s.SetCarriageRoundTripCorrection(4, -5); },
     {{0x6D, {0, 0xFB, 4, 0, 0, 0, 0, 0}}}},
    {"ResetRoundTrip", [](CWukeSheet& s) { return s.ResetCarriageRoundTripCorrection(); },
     {{0x6D, {1, 0, 0, 0, 0, 0, 0, 0}}}},
    {"BeltPitch", [](CWukeSheet& s) { return s.SetBeltPitch(1, 2, -3, 4); }, {{0x72, {1, 2, 0xFD, 4, 0, 0, 0, 0}}}},
    {"WhiteSerial", [](CWukeSheet& s) { s.SetSelectedHead(1); return s.SetPrintHeadSerialNumber(u"A12345"); },
     {{0x88, {0, 0, 0, 1, 'A', '1', '2', '3', '4', '5', 0, 0}}}},
    {"WhiteVRating", [](CWukeSheet& s) { s.SetSelectedHead(1); return s.SetVRating(17); },
     {{0x48, {0, 0, 0, 1, 0, 0, 0, 0x11}}}},
    // 2000-01-02 03:04:05 UTC is 05:04:05 two hours east: 104645 s after that clock's 2000-01-01.
    {"LocalTime", [](CWukeSheet& s) { ScopedTimeZone zone("UTC-2"); return s.SetLocalTime(946782245); },
     {{0x80, {0x00, 0x01, 0x98, 0xC5, 0, 0, 0, 0}}}},
    {"ScheduleCancelled", [](CWukeSheet& s) { return s.SetCirculationSchedule(0, nullptr, nullptr); },
     {{0x82, {1, 0, 0, 0, 1, 0, 0xFF, 0xFF}}}},  // the wire's form of "no schedule"
    {"ScheduleHalfPastEightLong", [](CWukeSheet& s) { return s.SetCirculationSchedule(1, &kHalfPastEight, &kLong); },
     {{0x82, {1, 0, 0, 0, 2, 0, 8, 30}}}},
    {"Ipv4", [](CWukeSheet& s) { return s.SetIpv4Address(0xC0A8000A, 0xFFFFFF00, 0xC0A80001); },
     {{0x41, {0xC0, 0xA8, 0x00, 0x0A, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x00, 0x01}}}},
    {"Hostname", [](CWukeSheet& s) { return s.SetHostname(u"press-1"); }, {{0x4A, HostnameField("press-1")}}},
    {"IpModeDhcp", [](CWukeSheet& s) { return s.SetIpAddressMode(1); }, {{0x4C, {0, 0, 0, 1, 0, 0, 0, 0}}}},
};

class SheetSetter : public SheetFixture, public ::testing::WithParamInterface<OperationRow> {};

TEST_P(SheetSetter, SendsItsCommandsAndAnswersTheCode) {
  EXPECT_EQ(GetParam().call(*sheet_), 0);
  // The commands are compared as a whole list, so an extra, missing or reordered command fails as
  // well as a wrong byte.
  EXPECT_EQ(Received(), GetParam().commands);
}

TEST_P(SheetSetter, ThePrintersRefusalIsTheResult) {
  // The simulator now answers with code 14, which the sheet has to hand on unchanged. That holds
  // for the rows with two commands too.
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 14; });
  EXPECT_EQ(GetParam().call(*sheet_), 14);
}

TEST_P(SheetSetter, DemonstrationSendsNothing) {
  app_.EnableDemoMode();
  EXPECT_EQ(GetParam().call(*sheet_), 0);
  // The full log is read here and not Received(), which leaves out opening commands: in
  // demonstration mode not even one of those may arrive.
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
  EXPECT_EQ(simulator_.Snapshot().requestJobs, 0u);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Rows, SheetSetter, ::testing::ValuesIn(kSetterRows),
                         [](const auto& info) { return std::string(info.param.name); });

using SheetOperations = SheetFixture;

TEST_F(SheetOperations, FetchesKeepWhatThePrinterReports) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.hostname = {'p', 'r', 'e', 's', 's', 0xFF};
    s.ipAddressConfiguration = 1;
    s.serialNumber = "A0001234";
    s.optionalEquipment = 1;
    auto& ip = s.eepromBlocks.at(0x8011).data;
    const Bytes stored = {10, 0, 0, 7, 255, 255, 0, 0, 10, 0, 0, 1};
    // Twelve bytes from offset 84 hold address, mask and gateway, four bytes each with the highest
    // first: 10, 0, 0, 7 is read as 0x0A000007.
    std::copy(stored.begin(), stored.end(), ip.begin() + 84);
    auto& alignment = s.eepromBlocks.at(0x8013).data;
    // Two signed 16-bit values, high byte first: 0x0005 at offset 42 is 5 and 0xFFFE at offset 50
    // is -2. The fetch gives the one at offset 50 as its first output and the one at 42 as its
    // second.
    alignment[42] = 0x00, alignment[43] = 0x05, alignment[50] = 0xFF, alignment[51] = 0xFE;
    auto& heads = s.eepromBlocks.at(0x8016).data;
    // The colour head's setting is at offset 432 and the white head's at 433; different values
    // show a mix-up of the two.
    heads[432] = 3, heads[433] = 9;
  });
  EXPECT_EQ(sheet_->FetchHostname(), 0);
  EXPECT_EQ(sheet_->GetHostname(), u"press\uFFFD") << "an invalid byte shows as U+FFFD";
  EXPECT_EQ(sheet_->FetchIpAddressMode(), 0);
  EXPECT_EQ(sheet_->GetIpAddressMode(), 1);

  std::u16string code, serial, mac;
  EXPECT_EQ(sheet_->FetchIdentifiers(code, serial, mac), 0);
  EXPECT_EQ(serial, u"A0001234");
  EXPECT_EQ(code, u"000000000000000001");
  EXPECT_FALSE(mac.empty());

  // The start value differs from the expected 1, so a fetch that returned 0 without filling its
  // output would fail.
  uint8_t equipment = 7;
  EXPECT_EQ(sheet_->FetchOptionalEquipment(equipment), 0);
  EXPECT_EQ(equipment, 1);

  EXPECT_EQ(sheet_->FetchStoredIpSettings(), 0);
  uint32_t address = 0, mask = 0, gateway = 0;
  sheet_->GetIpv4Settings(address, mask, gateway);
  EXPECT_EQ(address, 0x0A000007u);
  EXPECT_EQ(mask, 0xFFFF0000u);
  EXPECT_EQ(gateway, 0x0A000001u);

  int16_t first = 0, second = 0;
  EXPECT_EQ(sheet_->FetchCurrentAlignment(first, second), 0);
  EXPECT_EQ(first, -2);
  EXPECT_EQ(second, 5);

  uint8_t colour = 0, white = 0;
  EXPECT_EQ(sheet_->FetchHeadSettingState(colour, white), 0);
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(white, 9);
}

TEST_F(SheetOperations, WritesShowInTheBlocksTheProgramReadsBack) {
  EXPECT_EQ(sheet_->SetIpv4Address(0xC0A8010A, 0xFFFFFF00, 0xC0A80101), 0);
  // The rating is written for the selected head, so the selection comes first. Head 0 is the one
  // that the fetch below reports as colour.
  sheet_->SetSelectedHead(0);
  EXPECT_EQ(sheet_->SetVRating(12), 0);
  // A fresh sheet: the values come from the printer, not from what the first one stored.
  CWukeSheet other(app_, u"lumcare");
  // Each sheet keeps its own printer name, and the fixture has set only that of the first sheet.
  other.SetPrinterName(testing::kPrinterName);
  EXPECT_EQ(other.FetchStoredIpSettings(), 0);
  uint32_t address = 0, mask = 0, gateway = 0;
  other.GetIpv4Settings(address, mask, gateway);
  EXPECT_EQ(address, 0xC0A8010Au);
  EXPECT_EQ(gateway, 0xC0A80101u);
  uint8_t colour = 0, white = 0;
  EXPECT_EQ(other.FetchHeadSettingState(colour, white), 0);
  EXPECT_EQ(colour, 12);
}

// The long flag goes out as 2 in the wire's form and has to come back as 1, and the time as the
// same 2078 that was sent.
TEST_F(SheetOperations, ScheduleRoundTrip) {
  ASSERT_EQ(sheet_->SetCirculationSchedule(1, &kHalfPastEight, &kLong), 0);
  EXPECT_EQ(sheet_->FetchCirculationSchedule(), 0);
  uint32_t count = 0;
  std::array<uint32_t, 8> times{}, flags{};
  sheet_->GetCirculationSchedule(count, times, flags);
  // This stops the test before the first entry is read, as the entries carry meaning only up to
  // the count.
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(times[0], 2078u);
  EXPECT_EQ(flags[0], 1u);
}

TEST_F(SheetOperations, LogChunksArriveInOrder) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    // Each piece has its number, a mark that is set on the last one only, and its bytes.
    s.printerLog = {{0, false, {'a', 'b'}}, {1, false, {'c'}}, {2, true, {'d', 'e', 'f'}}};
  });
  std::vector<std::string> chunks;
  const int32_t code = sheet_->FetchLog(
      [](void* user, const uint8_t* data, size_t size) {
        // The callback is a plain function without captures, so the list reaches it through the
        // user pointer. The bytes are copied into a string, so the test does not depend on how
        // long the buffer lives.
        static_cast<std::vector<std::string>*>(user)->emplace_back(reinterpret_cast<const char*>(data), size);
        return true;
      },
      &chunks);
  EXPECT_EQ(code, 0);
  std::string joined;
  // Only the joined text is compared, so the test fixes the order of the bytes and not how they
  // are divided among the calls.
  for (const auto& chunk : chunks) joined += chunk;
  EXPECT_EQ(joined, "abcdef");
}

TEST_F(SheetOperations, FirstAlignmentRefusalIsReportedEvenWhenTheSecondCallSucceeds) {
  // The first of the two alignment commands is refused with 7 and the second succeeds; a sheet
  // that returned the last code would answer 0 and hide the refusal.
  simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {7, 0}; });
  EXPECT_EQ(sheet_->SetWhiteColorAlignment(2, -3), 7);
  // Counted before the reset below, whose own two commands would be added to the same log.
  EXPECT_EQ(Received().size(), 2u) << "both calls are made";
  simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {6, 0}; });
  EXPECT_EQ(sheet_->ResetWhiteColorAlignment(), 6);
}

TEST_F(SheetOperations, ShortBlocksAndUnreadableDocumentsAre1006AndChangeNothing) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    // Each block ends before the bytes its fetch needs: 40 bytes where offsets 432 and 433 are
    // read, 95 where the address settings end at 84 + 12 = 96, and 51 where the alignment needs
    // offsets 50 and 51. The last two are short by a single byte, which tests the exact limit.
    s.eepromBlocks[0x8016].data.assign(40, 1);
    s.eepromBlocks[0x8011].data.assign(95, 1);
    s.eepromBlocks[0x8013].data.assign(51, 1);
  });
  // The start values differ from the 1 that fills the blocks, so an output written before the
  // length check would show.
  uint8_t colour = 77, white = 78;
  EXPECT_EQ(sheet_->FetchHeadSettingState(colour, white), 1006);
  EXPECT_EQ(colour, 77);
  EXPECT_EQ(white, 78);
  EXPECT_EQ(sheet_->FetchStoredIpSettings(), 1006);
  uint32_t address = 0, mask = 0, gateway = 0;
  sheet_->GetIpv4Settings(address, mask, gateway);
  EXPECT_EQ(address, 0xC0A80000u) << "the sheet's start value stays";
  int16_t first = 11, second = 12;
  EXPECT_EQ(sheet_->FetchCurrentAlignment(first, second), 1006);
  EXPECT_EQ(first, 11);
}

// A setter fails on the unknown name and a fetch on the empty one, both with 1001 and before a
// command reaches the printer.
TEST_F(SheetOperations, AnUnknownOrEmptyPrinterNameFailsAt1001) {
  sheet_->SetPrinterName(u"No such press");
  EXPECT_EQ(sheet_->SetBeltPitch(1, 2, 3, 4), 1001);
  sheet_->SetPrinterName(u"");
  uint8_t equipment = 0;
  EXPECT_EQ(sheet_->FetchOptionalEquipment(equipment), 1001);
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
}

TEST_F(SheetOperations, DemonstrationStoresSettersAndGivesFixedIdentifiers) {
  app_.EnableDemoMode();
  EXPECT_EQ(sheet_->SetHostname(u"demo-host"), 0);
  EXPECT_EQ(sheet_->GetHostname(), u"demo-host");
  EXPECT_EQ(sheet_->SetIpv4Address(1, 2, 3), 0);
  uint32_t address = 0, mask = 0, gateway = 0;
  sheet_->GetIpv4Settings(address, mask, gateway);
  EXPECT_EQ(address, 1u);
  EXPECT_EQ(gateway, 3u);
  EXPECT_EQ(sheet_->SetIpAddressMode(1), 0);
  EXPECT_EQ(sheet_->GetIpAddressMode(), 1);
  // MarkFiringModeDone takes no mode and works on the current one, so the head mode is set first.
  sheet_->SetHeadMode(2);
  sheet_->MarkFiringModeDone();
  EXPECT_EQ(sheet_->ResetFiringAdjustment(), 0);
  EXPECT_FALSE(sheet_->IsFiringModeDone(2)) << "the reset clears the flag in demonstration mode too";
  std::u16string code, serial, mac;
  EXPECT_EQ(sheet_->FetchIdentifiers(code, serial, mac), 0);
  EXPECT_EQ(code, u"VTRN451K0000000");
  EXPECT_EQ(serial, u"A0000000");
  EXPECT_EQ(mac, u"00-00-00-00-00-00");
  // This fetch does write its output in demonstration mode, turning 9 into 0, unlike the alignment
  // and head setting fetches below.
  uint8_t equipment = 9;
  EXPECT_EQ(sheet_->FetchOptionalEquipment(equipment), 0);
  EXPECT_EQ(equipment, 0);
  int16_t first = 4, second = 5;
  EXPECT_EQ(sheet_->FetchCurrentAlignment(first, second), 0);
  EXPECT_EQ(first, 4) << "outputs stay as the caller set them";
  uint8_t colour = 6, white = 7;
  EXPECT_EQ(sheet_->FetchHeadSettingState(colour, white), 0);
  EXPECT_EQ(white, 7);
  EXPECT_EQ(sheet_->FetchHostname(), 0);
  EXPECT_EQ(sheet_->FetchStoredIpSettings(), 0);
  EXPECT_EQ(sheet_->FetchIpAddressMode(), 0);
  EXPECT_EQ(sheet_->FetchCirculationSchedule(), 0);
  // Demonstration mode answers 0 without calling the callback, so a null one is accepted here.
  EXPECT_EQ(sheet_->FetchLog(nullptr, nullptr), 0);
  // Checked after all the calls above, so a single job or command from one of them would fail the
  // test.
  EXPECT_EQ(simulator_.Snapshot().requestJobs, 0u);
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
}

}  // namespace
}  // namespace maintenance

// Vok8eGetStatus against the simulator's enhanced Vok8 model on its own address and as a USB
// printer of the local spooler: the three texts as golden texts written here from the printer's
// state, and the ink versions asked for on every query whatever the firmware.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FamilyStatusTexts.h"
#include "ScopedVariable.h"
#include "Vok8OnSimulator.h"
#include "Vok8eApi.h"
#include "printer_sim/SimulatedUsbDevice.h"

namespace vok8eapi_test {
namespace {

using namespace vok8api_test;

class Vok8eStatus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.empty());
    simulator_.Update([](printer_sim::PrinterState& s) {
      ArrangeFamilyStatus(s);
      // Main firmware 3.0: below every threshold the other builds know.
      s.status.versions[0] = {3, 0, 0};
      // The two extra-ink words are not shown; the finishing fluids are.
      s.vok8.extraInkLevels = {11, 12, 44, -1};
      // Eight (slot, value) pairs: the finishing fluids in slots 8 and 9.
      s.inkVersions = {0, 9, 1, 8, 2, 7, 3, 6, 4, 5, 7, 4, 8, 3, 9, 2};
    });
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }
  void TearDown() override {
    simulator_.Stop();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  int32_t Query(const std::u16string& printer, const char* status, const char* settings, const char* information) {
    auto path = [&](const char* name) { return name ? Wide(name[0] ? (folder_ / name).string() : "") : u""; };
    const std::u16string s = path(status), t = path(settings), i = path(information);
    return Vok8eGetStatus(printer.c_str(), status ? s.c_str() : nullptr, settings ? t.c_str() : nullptr,
                          information ? i.c_str() : nullptr);
  }
  int32_t QueryByAddress(const char* status, const char* settings, const char* information) {
    return Query(Wide(simulator_.Address().ToText()), status, settings, information);
  }
  size_t ControlRequests(uint16_t code) const {
    const auto log = simulator_.Snapshot().controlLog;
    return static_cast<size_t>(std::count(log.begin(), log.end(), code));
  }

  UtcZone utc_;
  fs::path folder_ = MakePrivateFolder("vok8estatus");
  platform::TestConfigDirectory config_;
  printer_sim::PrinterSimulator simulator_{
      {.address = platform::UniqueLoopbackAddress(), .model = printer_sim::PrinterModel::Vok8spEnhance}};
};

// The family's status text without the platen-height rows.
const std::string kVok8eStatusText = kStatusText.substr(0, kStatusText.find("\"Platen Height Notification\""));

const std::string kVok8eInformationText =
    "\"Total Print\",1234\n"
    "\"Firm Version (Main PCB)\",3.00.0000\n"
    "\"Firm Version (Actuator)\",1.05.002A\n"
    "\"Firm Version (LCD)\",1.02.0007\n"
    "\"Firm Version (Head)\",1.0A.0078\n"
    "\"Firm Version (Message data)\",1.00.0003\n"
    "\"Firm Version (Font data)\",1.00.0001\n"
    "\"Firm Version (Test print data)\",1.00.0002\n"
    "\"Remaining Ink (K)\",80\n\"Remaining Ink (Y)\",72\n\"Remaining Ink (C)\",65\n\"Remaining Ink (M)\",77\n"
    "\"Remaining Ink (W)\",-\n\"Remaining Ink (CS)\",61\n"
    "\"Remaining Ink (FF1)\",44\n\"Remaining Ink (FF2)\",-\n"
    "\"Auto Cleaning (Number of prints)\",5\n"
    "\"Auto Cleaning (Last Date)\"," + kEpoch + "\n"
    "\"White Ink Circulation\",02/01/2000 00:00:00\n"
    "\"White Ink Refilling\"," + kEpoch + "\n"
    "\"Cap/Wiper Cleaning (Last Date)\"," + kEpoch + "\n"
    "\"Cap/Wiper Cleaning (Number of prints)\",6\n"
    "\"Nozzle Guards Cleaning (Last Date)\"," + kEpoch + "\n"
    "\"Nozzle Guards Cleaning (Number of prints)\",7\n"
    "\"Replace Wiper Cleaner (Last Date)\"," + kEpoch + "\n"
    "\"Replace Wiper Cleaner (Number of prints)\",8\n"
    "\"Replace Mist Fan Filter (Number of prints)\",9\n"
    "\"V-rating's settings (Last Date)\"," + kEpoch + "\n"
    "\"Firing Adjustment (Last Date)\"," + kEpoch + "\n"
    "\"Platen-rolling adjustment (Last Date)\"," + kEpoch + "\n"
    "\"White/Color Alignment (Last Date)\",01/01/2000 01:00:00\n";

const std::string kInkText =
    "\"ICStickVerK\",9\n\"ICStickVerY\",8\n\"ICStickVerC\",7\n\"ICStickVerM\",6\n\"ICStickVerW\",5\n"
    "\"ICStickVerCS\",4\n\"ICStickVerFF1\",3\n\"ICStickVerFF2\",2\n";

TEST_F(Vok8eStatus, TheThreeTextsOfThePrintersRecordByAddress) {
  ASSERT_EQ(QueryByAddress("status.txt", "settings.txt", "information.txt"), 0);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), kVok8eStatusText);
  EXPECT_EQ(ReadFile(folder_ / "settings.txt"), kSettingsText);
  EXPECT_EQ(ReadFile(folder_ / "information.txt"), kVok8eInformationText + kInkText);
  // The record request, then the ink versions, at main firmware 3.0.
  EXPECT_EQ(simulator_.Snapshot().controlLog, (std::vector<uint16_t>{0x18, 0x19}));
}

// Whichever texts are asked for, and none at all, the ink versions are read too: a reply of
// another length fails the query.
TEST_F(Vok8eStatus, TheInkVersionsAreAskedForOnEveryQuery) {
  EXPECT_EQ(QueryByAddress(nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(QueryByAddress("status.txt", nullptr, nullptr), 0);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), kVok8eStatusText);
  EXPECT_EQ(ControlRequests(0x18), 2u);
  EXPECT_EQ(ControlRequests(0x19), 2u);
  simulator_.Update([](printer_sim::PrinterState& s) { s.inkVersions.resize(12); });
  EXPECT_EQ(QueryByAddress("again.txt", nullptr, nullptr), -2703);
  EXPECT_FALSE(fs::exists(folder_ / "again.txt"));
}

// The Vok8 model's shorter record is not this build's: its reply length refuses it.
TEST_F(Vok8eStatus, AnotherModelsRecordIsABadReply) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.controlPayloads[0x18] = std::vector<uint8_t>(720, 0);
  });
  EXPECT_EQ(QueryByAddress("status.txt", nullptr, nullptr), -2703);
  EXPECT_EQ(ControlRequests(0x19), 0u);
}

// The same printer as a simulated USB device of the local spooler: the communication library's
// two fetches, the ink versions at main firmware 3.0 too.
class Vok8eStatusByName : public Vok8eStatus {
 protected:
  void SetUp() override {
    Vok8eStatus::SetUp();
    std::string error;
    ASSERT_TRUE(device_.Plug(error)) << error;
    config_.WriteFile("printers.conf",
                      "[usb8e.invalid]\ndriver = Quorvel Vok-8e\nport = " + device_.NodePath().string() + "\n");
  }
  void TearDown() override {
    device_.Unplug();
    Vok8eStatus::TearDown();
  }
  std::vector<uint16_t> Commands() const {
    std::vector<uint16_t> codes;
    for (const auto& received : simulator_.Snapshot().commandLog) codes.push_back(received.command.code);
    return codes;
  }

  test_support::ScopedVariable sysfs_{"DUVIDU_SYSFS_ROOT", (folder_ / "sys").string()};
  test_support::ScopedVariable dev_{"DUVIDU_DEV_ROOT", (folder_ / "dev").string()};
  test_support::ScopedVariable runtime_{"XDG_RUNTIME_DIR", folder_.string()};
  printer_sim::SimulatedUsbDevice device_{simulator_, {.root = folder_}};
};

TEST_F(Vok8eStatusByName, BothFetchesAtAnyFirmware) {
  ASSERT_EQ(Query(u"usb8e.invalid", "status.txt", "settings.txt", "information.txt"), 0);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), kVok8eStatusText);
  EXPECT_EQ(ReadFile(folder_ / "settings.txt"), kSettingsText);
  EXPECT_EQ(ReadFile(folder_ / "information.txt"), kVok8eInformationText + kInkText);
  const std::vector<uint16_t> commands = Commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), 0x87), 1);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), 0xA8), 1);
  // Without an information text as well.
  ASSERT_EQ(Query(u"usb8e.invalid", nullptr, nullptr, nullptr), 0);
  const std::vector<uint16_t> again = Commands();
  EXPECT_EQ(std::count(again.begin(), again.end(), 0xA8), 2);
}

// A record cut short keeps its length: the status text stops at its first row past the end.
TEST_F(Vok8eStatusByName, ARecordCutShortEndsTheStatusText) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    std::vector<uint8_t> shortRecord(500, 0);
    shortRecord[7] = 0x05;
    s.presetReplies[0x87] = shortRecord;
  });
  EXPECT_EQ(Query(u"usb8e.invalid", "status.txt", nullptr, nullptr), -2704);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), "\"Printer Status\",00000005\n");
}

}  // namespace
}  // namespace vok8eapi_test

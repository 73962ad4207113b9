// Vok8SPGetStatus against the simulator's extra-colour model (control request 0x13, a 724-byte
// record): the texts as golden texts written from the printer's state, with the remaining orange
// and green ink and their ink versions, by address and by name on a simulated USB device.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FamilyStatusTexts.h"
#include "ScopedVariable.h"
#include "Vok8OnSimulator.h"
#include "Vok8SPApi.h"
#include "printer_sim/SimulatedUsbDevice.h"

namespace vok8spapi_test {
namespace {

using namespace vok8api_test;

// The Vok8 information text with the green and orange inks after the colour ink's.
const std::string kSpInformationText = [] {
  const std::string colourInk = "\"Remaining Ink (CS)\",61\n";
  std::string text = vok8api_test::kInformationText;
  const size_t at = text.find(colourInk);
  return text.insert(at + colourInk.size(), "\"Remaining Ink (GR)\",55\n\"Remaining Ink (OR)\",44\n");
}();

std::string InkLines(const std::vector<int>& values) {
  const char* names[] = {"K", "Y", "C", "M", "W", "Gr", "Or", "CS"};
  std::string text;
  for (size_t i = 0; i < std::size(names); ++i) {
    text += "\"ICStickVer" + std::string(names[i]) + "\"," + std::to_string(values[i]) + "\n";
  }
  return text;
}

// The ink reply's six (slot, version) pairs: no cyan or magenta, both extra inks.
const std::vector<int> kInkPairs = {0, 9, 1, 8, 4, 5, 5, 3, 6, 2, 7, 4};
const std::vector<int> kInkSlots = {9, 8, 0, 0, 5, 3, 2, 4};

class Vok8SPStatus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.empty());
    simulator_.Update([](printer_sim::PrinterState& s) {
      ArrangeFamilyStatus(s);
      s.vok8.extraInkLevels = {55, 44, 0, 0};
      s.inkVersions.assign(kInkPairs.begin(), kInkPairs.end());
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
    auto path = [&](const char* name) { return name ? Wide((folder_ / name).string()) : u""; };
    const std::u16string s = path(status), t = path(settings), i = path(information);
    return Vok8SPGetStatus(printer.c_str(), status ? s.c_str() : nullptr, settings ? t.c_str() : nullptr,
                           information ? i.c_str() : nullptr);
  }

  UtcZone utc_;
  fs::path folder_ = MakePrivateFolder("vok8spstatus");
  platform::TestConfigDirectory config_;
  printer_sim::PrinterSimulator simulator_{
      {.address = platform::UniqueLoopbackAddress(), .model = printer_sim::PrinterModel::Vok8sp}};
};

TEST_F(Vok8SPStatus, TheThreeTextsOfTheExtraColourRecord) {
  ASSERT_EQ(Query(Wide(simulator_.Address().ToText()), "status.txt", "settings.txt", "information.txt"), 0);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), kStatusText);
  EXPECT_EQ(ReadFile(folder_ / "settings.txt"), kSettingsText);
  EXPECT_EQ(ReadFile(folder_ / "information.txt"), kSpInformationText + InkLines(kInkSlots));
  // The record request 0x13, then the ink versions (main firmware 4.1).
  EXPECT_EQ(simulator_.Snapshot().controlLog, (std::vector<uint16_t>{0x13, 0x19}));
}

// A Vok8 printer's 720-byte record under request 0x0D is not this library's: it asks 0x13 and
// refuses a reply of another length.
TEST_F(Vok8SPStatus, AReplyOfTheVok8LengthIsRefused) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.controlPayloads[0x13] = std::vector<uint8_t>(720, 0); });
  EXPECT_EQ(Query(Wide(simulator_.Address().ToText()), "status.txt", nullptr, nullptr), -2703);
  EXPECT_FALSE(fs::exists(folder_ / "status.txt"));
}

// The same printer as a simulated USB device of the local spooler: the communication library's way,
// with the ink versions from main firmware 5.
class Vok8SPStatusByName : public Vok8SPStatus {
 protected:
  void SetUp() override {
    Vok8SPStatus::SetUp();
    std::string error;
    ASSERT_TRUE(device_.Plug(error)) << error;
    config_.WriteFile("printers.conf", "[usbsp.invalid]\ndriver = Quorvel Vok-8 Extra Colors ORGR\nport = " +
                                           device_.NodePath().string() + "\n");
    simulator_.Update([](printer_sim::PrinterState& s) { s.status.versions[0] = {5, 0, 0}; });
  }
  void TearDown() override {
    device_.Unplug();
    Vok8SPStatus::TearDown();
  }

  test_support::ScopedVariable sysfs_{"DUVIDU_SYSFS_ROOT", (folder_ / "sys").string()};
  test_support::ScopedVariable dev_{"DUVIDU_DEV_ROOT", (folder_ / "dev").string()};
  test_support::ScopedVariable runtime_{"XDG_RUNTIME_DIR", folder_.string()};
  printer_sim::SimulatedUsbDevice device_{simulator_, {.root = folder_}};
};

TEST_F(Vok8SPStatusByName, TheWholeRecordAndTheInkVersions) {
  ASSERT_EQ(Query(u"usbsp.invalid", "status.txt", "settings.txt", "information.txt"), 0);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), kStatusText);
  EXPECT_EQ(ReadFile(folder_ / "settings.txt"), kSettingsText);
  std::string information = kSpInformationText;
  const std::string mainFirmware = "\"Firm Version (Main PCB)\",4.01.002A\n";
  information.replace(information.find(mainFirmware), mainFirmware.size(), "\"Firm Version (Main PCB)\",5.00.0000\n");
  EXPECT_EQ(ReadFile(folder_ / "information.txt"), information + InkLines(kInkSlots));
}

}  // namespace
}  // namespace vok8spapi_test

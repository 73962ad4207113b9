// A simulated Vok500 printer on the test's own loopback address with its SNMP agent (which gives
// the device identifier every request of the Vok500 build asks first), also plugged in as a
// simulated USB device, the printers of a local spooler that reach it, and a folder for output
// files. The Vok500 build of the communication library is in force while the fixture lives.
// Every printer name lies under ".invalid", so trying a name as a host never leaves the machine.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../../printer/tests/VokProOnSimulator.h"
#include "commands/LibraryBuild.h"
#include "commands/Vok500Build.h"
#include "platform/SnmpClient.h"
#include "printer_sim/SimulatedUsbDevice.h"
#include "printer_sim/SnmpAgent.h"

namespace vok500_query_test {

using printerquery_test::MakePrivateFolder;
using printerquery_test::ReadFile;
using printerquery_test::ScopedVariable;
using printerquery_test::Wide;
namespace fs = std::filesystem;

inline constexpr const char* kVok500DeviceId = "MFG:Quorvel;MDL:Vok500;";

// Printers of the local spooler: "press.invalid" on a standard TCP/IP port at the simulator,
// "usbsim.invalid" on the simulated USB device, "file.invalid" printing to a file and
// "other.invalid", a Vok pro printer at the simulator.
class Vok500OnSimulator : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.empty());
    ASSERT_FALSE(usbRoot_.empty());
    ASSERT_FALSE(runtime_.empty());
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    ASSERT_TRUE(agent_.Start(error)) << error;
    platform::SetSnmpAgentPortForTesting(agent_.Port());
    ASSERT_TRUE(device_.Plug(error)) << error;
    const std::string at = simulator_.Address().ToText();
    config_.WriteFile("printers.conf", "[press.invalid]\ndriver = Quorvel Vok500\nport = socket://" + at +
                                           ":9100\n"
                                           "[usbsim.invalid]\ndriver = Quorvel Vok500\nport = " +
                                           device_.NodePath().string() +
                                           "\n"
                                           "[file.invalid]\ndriver = Quorvel Vok500\nport = FILE:\n"
                                           "[other.invalid]\ndriver = Quorvel Vok pro\nport = socket://" +
                                           at + ":9100\n");
  }
  void TearDown() override {
    platform::SetSnmpAgentPortForTesting(0);
    device_.Unplug();
    agent_.Stop();
    simulator_.Stop();
    std::error_code ignored;
    for (const fs::path& path : {folder_, usbRoot_, runtime_}) fs::remove_all(path, ignored);
  }

  std::u16string AddressName() const { return Wide(simulator_.Address().ToText()); }
  std::u16string OutputPath(const std::string& name) const { return Wide((folder_ / name).string()); }
  std::u16string MissingFolderPath() const { return Wide((folder_ / "missing" / "out.txt").string()); }
  std::vector<uint16_t> ControlLog() const { return simulator_.Snapshot().controlLog; }
  std::vector<uint16_t> RequestLog() const {
    std::vector<uint16_t> codes;
    for (const auto& received : simulator_.Snapshot().commandLog) codes.push_back(received.command.code);
    return codes;
  }

  fs::path folder_ = MakePrivateFolder("vok500api-query");
  fs::path usbRoot_ = MakePrivateFolder("vok500api-usb");
  fs::path runtime_ = MakePrivateFolder("vok500api-runtime");
  ScopedVariable sysfs_{"DUVIDU_SYSFS_ROOT", (usbRoot_ / "sys").string()};
  ScopedVariable dev_{"DUVIDU_DEV_ROOT", (usbRoot_ / "dev").string()};
  ScopedVariable runtimeVariable_{"XDG_RUNTIME_DIR", runtime_.string()};
  platform::TestConfigDirectory config_;
  ZubBidi::ScopedLibraryBuild build_{ZubBidi::Vok500LibraryBuild()};
  printer_sim::PrinterSimulator simulator_{
      {.address = platform::UniqueLoopbackAddress(), .model = printer_sim::PrinterModel::Vok500}};
  printer_sim::SnmpAgent agent_{{.address = simulator_.Address(), .port = 0, .deviceId = kVok500DeviceId}};
  printer_sim::SimulatedUsbDevice device_{simulator_, {.root = usbRoot_}};
};

}  // namespace vok500_query_test

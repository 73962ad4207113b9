// The simulated Vok pro printer also plugged in as a simulated USB device, reached through the
// local spooler's "usbsim.invalid" printer, so a query can take the communication library's way.
#pragma once

#include "VokProOnSimulator.h"
#include "printer_sim/SimulatedUsbDevice.h"

namespace printerquery_test {

class VokProOnUsbSimulator : public VokProOnSimulator {
 protected:
  void SetUp() override {
    VokProOnSimulator::SetUp();
    ASSERT_FALSE(usbRoot_.empty());
    ASSERT_FALSE(runtime_.empty());
    std::string error;
    ASSERT_TRUE(device_.Plug(error)) << error;
    WritePrinters("[usbsim.invalid]\ndriver = Quorvel Vok pro\nport = " + device_.NodePath().string() + "\n");
  }
  void TearDown() override {
    device_.Unplug();
    std::error_code ignored;
    fs::remove_all(usbRoot_, ignored);
    fs::remove_all(runtime_, ignored);
    VokProOnSimulator::TearDown();
  }

  fs::path usbRoot_ = MakePrivateFolder("duviduapi-usb");
  fs::path runtime_ = MakePrivateFolder("duviduapi-runtime");
  ScopedVariable sysfs_{"DUVIDU_SYSFS_ROOT", (usbRoot_ / "sys").string()};
  ScopedVariable dev_{"DUVIDU_DEV_ROOT", (usbRoot_ / "dev").string()};
  ScopedVariable runtimeVariable_{"XDG_RUNTIME_DIR", runtime_.string()};
  printer_sim::SimulatedUsbDevice device_{simulator_, {.root = usbRoot_}};
};

}  // namespace printerquery_test

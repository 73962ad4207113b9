// A maintenance sheet whose selected printer is a local-spooler printer on a simulator of this
// test process's own loopback address, with message boxes answered and recorded by the driver.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/UiTexts.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "maintenance/WukeToolApp.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"
#include "ui/test/Driver.h"
#include "ui_modules/MaintenanceModule.h"

namespace maintenance::testing {

inline const char16_t kPrinterName[] = u"Vok Press";

// The printers.conf line block of a Vok pro printer on a simulator's address.
inline std::string PrinterEntry(const std::string& name, const platform::Ipv4Address& address) {
  return "[" + name + "]\ndriver = Quorvel Vok pro\nport = socket://" + address.ToText() + ":9100\n";
}

class SheetFixture : public ::testing::Test {
 protected:
  SheetFixture() {
    kit::SetProgramTexts(MaintenanceModule(), 1033, u"Vok pro Maintenance");
    app_.SetTitle(u"Vok pro Maintenance");
    sheet_ = std::make_unique<CWukeSheet>(app_, u"lumcare");
    sheet_->SetPrinterName(kPrinterName);
  }

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    config_.WriteFile("printers.conf", PrinterEntry("Vok Press", address_));
  }

  void TearDown() override { simulator_.Stop(); }

  // The commands the printer received, without the opening command each request starts with.
  std::vector<printer_sim::SimCommand> Received() const {
    std::vector<printer_sim::SimCommand> commands;
    for (const auto& received : simulator_.Snapshot().commandLog) {
      if (received.command.code != 0x16) commands.push_back(received.command);
    }
    return commands;
  }

  // The texts of the message boxes shown so far.
  std::vector<std::u16string> Messages() const {
    std::vector<std::u16string> texts;
    for (const auto& request : driver_.Requests()) texts.push_back(request.text);
    return texts;
  }

  ui::test::Driver driver_;
  platform::TestConfigDirectory config_;
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  // The printer also takes raw jobs on port 9100, the port of its spooler queue.
  printer_sim::PrinterSimulator simulator_{{.address = address_, .rawJobPort = 9100}};
  CWukeToolApp app_{LumcareVariant()};
  std::unique_ptr<CWukeSheet> sheet_;
};

}  // namespace maintenance::testing

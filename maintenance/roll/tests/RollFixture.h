// A roll-to-roll build's sheet whose selected printer is a local-spooler printer named with "Roll"
// on a simulator of this test process's own loopback address; message boxes answered and recorded
// by the ui test driver; the wizard buttons pressed as the user does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/UiTexts.h"
#include "maintenance/FiringAlignmentIds.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/WukeSheet.h"
#include "maintenance/WukeToolApp.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"
#include "roll/RollVariant.h"
#include "ui/Bitmap.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/Module.h"
#include "ui/test/Driver.h"
#include "ui_modules/RollModule.h"

namespace maintenance::roll::testing {

using Bytes = std::vector<uint8_t>;

// Looks the id up among the roll module's "ZKP" resources and copies its bytes out. A missing id
// gives an empty vector instead of a failure, so callers can test an id for presence or absence
// with empty().
inline Bytes RollPattern(int id) {
  const ui::RawResource* raw = RollModule().FindRaw("ZKP", id);
  return raw != nullptr ? Bytes(raw->data.begin(), raw->data.end()) : Bytes{};
}

class RollFixture : public ::testing::Test {
 protected:
  static constexpr int kWaitRounds = 3000;

  // The program texts are set before the sheet is built; that is why sheet_ is made here in the
  // body and not in its member initialiser.
  RollFixture() {
    kit::SetProgramTexts(RollModule(), 1033, u"Vok pro Maintenance (Roll)");
    app_.SetTitle(u"Vok pro Maintenance (Roll)");
    sheet_ = std::make_unique<CWukeSheet>(app_, u"lumcareroll");
  }

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    simulator_.Update([](printer_sim::PrinterState& s) { s.optionalEquipment = 1; });
    // The only printer configured, so it stands at index 0 of the list. Its port must equal the
    // simulator's rawJobPort, and its name must hold "Roll" or the roll build would not list it.
    config_.WriteFile("printers.conf", "[Vok Roll Press]\ndriver = Quorvel Vok pro\nport = socket://" +
                                           address_.ToText() + ":9100\n");
  }
  void TearDown() override { simulator_.Stop(); }

  static void ShowButtons(ui::test::Driver& d) {
    // Moves the timers on and then handles the pending events, so the page's buttons are up to
    // date before one is read or clicked.
    d.AdvanceTimers(50);
    d.ProcessEvents();
  }
  static void Next(ui::test::Driver& d) {
    ShowButtons(d);
    d.ClickSheetButton(ui::ID_WIZNEXT);
  }
  static void Back(ui::test::Driver& d) {
    ShowButtons(d);
    d.ClickSheetButton(ui::ID_WIZBACK);
  }
  int ActiveTemplate() const {
    return sheet_->GetActivePage() != nullptr ? sheet_->GetActivePage()->TemplateId() : -1;
  }
  // A failed ASSERT here leaves only this helper, not the test that called it, so callers check
  // the page they have reached themselves.
  void EnterFromMainPage(ui::test::Driver& d, int radio) {
    ASSERT_EQ(ActiveTemplate(), kMainPageTemplate);
    d.Select(kPrinterList, 0);
    d.Click(radio);
    Next(d);
  }
  // The commands of a code the printer received, in order.
  std::vector<printer_sim::SimCommand> ReceivedOf(uint16_t code) const {
    std::vector<printer_sim::SimCommand> commands;
    for (const auto& received : simulator_.Snapshot().commandLog) {
      if (received.command.code == code) commands.push_back(received.command);
    }
    return commands;
  }
  std::vector<std::u16string> Messages() const {
    std::vector<std::u16string> texts;
    for (const auto& request : driver_.Requests()) texts.push_back(request.text);
    return texts;
  }
  std::vector<Bytes> RawJobs() const { return simulator_.Snapshot().rawJobs; }
  // Waits for at least this many jobs and gives false once the rounds are used up. A surplus job
  // does not fail it.
  bool WaitForRawJobs(ui::test::Driver& d, size_t count) const {
    return d.WaitFor([&] { return RawJobs().size() >= count; }, kWaitRounds);
  }
  // The picture control shows a bitmap that is not of one colour.
  static bool ShowsABitmap(ui::test::Driver& d, int id) {
    const auto* picture = dynamic_cast<const ui::Picture*>(&d.Control(id));
    if (picture == nullptr || picture->GetBitmap() == nullptr) return false;
    const ui::Bitmap& bitmap = *picture->GetBitmap();
    const auto bits = bitmap.Bits();
    for (int y = 0; y < bitmap.Height(); ++y) {
      // Pixels are three bytes wide, and each byte is compared with the same channel of the first
      // pixel: x = 7 is channel 1 of pixel 2 and is held against byte 1. Stopping at Width() * 3
      // leaves out the padding that Stride() may add to a row.
      for (int x = 0; x < bitmap.Width() * 3; ++x) {
        if (bits[static_cast<size_t>(y * bitmap.Stride() + x)] != bits[static_cast<size_t>(x % 3)]) return true;
      }
    }
    return false;
  }

  ui::test::Driver driver_;
  platform::TestConfigDirectory config_;
  // Declared before simulator_, whose initialiser reads it; members are initialised in the order
  // of declaration.
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_, .rawJobPort = 9100}};
  CWukeToolApp app_{RollVariant()};
  // Built on app_ and declared after it, so it is destroyed first and app_ outlives it.
  std::unique_ptr<CWukeSheet> sheet_;
};

}  // namespace maintenance::roll::testing

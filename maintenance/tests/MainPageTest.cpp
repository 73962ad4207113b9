// The main page driven through its widgets against the local spooler and two simulators: the
// printer list and its filter, the model and menu rules, the support check, demonstration by
// Ctrl+Shift+Search, the done flags, Close, the close-box rule and the About box.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include <string>

#include "SheetFixture.h"
#include "maintenance/ResourceIds.h"
#include "ui/Bitmap.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui/TestHooks.h"

namespace maintenance {
namespace {

using testing::PrinterEntry;
using ui::test::Driver;

// Drives the main page through its widgets and checks the sheet's state, the collected messages
// and the printer's command log. SetUp starts a second simulator beside the fixture's own and
// writes a configuration mixing network, roll and USB entries; each test then acts inside the
// callback that RunSheet calls while the sheet is open. Tests pick printers by row in the sorted
// list, so the entries written in SetUp and the row constants must change together. Next waits for
// the deferred wizard buttons before it presses one.
class MainPage : public testing::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    std::string error;
    // A fatal failure here makes googletest skip the test body, so no test runs without the second
    // printer.
    ASSERT_TRUE(other_.Start(error)) << error;
    // This value is what the support check refuses for the firing adjustment; the fixture's own
    // printer passes the same check.
    other_.Update([](printer_sim::PrinterState& s) { s.optionalEquipment = 1; });
    // The roll entry shares its address with Vok Press, so its absence from the list comes from
    // the filter and not from an unreachable printer. The file order also differs from the sorted
    // order the tests expect.
    config_.WriteFile("printers.conf", PrinterEntry("Vok Press", address_) + PrinterEntry("Vok Other", otherAddress_) +
                                           PrinterEntry("Vok roll 2", address_) +
                                           "[Usb Press]\ndriver = Quorvel Vok pro\nport = /dev/usb/lp0\n"
                                           "data.QvPuxCheck = t3-AA==\n");
  }
  void TearDown() override {
    // The key override is set through a free function and would outlive this fixture, so it is
    // cleared here even if a test ended before its own reset.
    ui::SetKeysDownForTesting(std::nullopt);
    other_.Stop();
    SheetFixture::TearDown();
  }

  // Next as the user presses it: once the page's deferred buttons are shown.
  static void Next(Driver& d) {
    d.AdvanceTimers(50);
    d.ProcessEvents();
    d.ClickSheetButton(ui::ID_WIZNEXT);
  }

  // The list as sorted: Usb Press, Vok Other, Vok Press.
  static constexpr int kUsb = 0, kOther = 1, kPress = 2;

  // Must stay declared before other_, whose initializer reads it; members are initialized in
  // declaration order.
  platform::Ipv4Address otherAddress_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator other_{{.address = otherAddress_}};
};

TEST_F(MainPage, ListsTheFamilysPrintersButRollOnesAndKeepsTheChoiceOverARefresh) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EXPECT_EQ(d.Items(kPrinterList), (std::vector<std::u16string>{u"Usb Press", u"Vok Other", u"Vok Press"}));
    EXPECT_EQ(d.Selection(kPrinterList), 0);
    EXPECT_EQ(sheet_->Widget()->findChild<QWidget*>("IDCANCEL")->property("text").toString().toStdString(), "Close");
    d.AdvanceTimers(50);
    d.ProcessEvents();
    // One character for each wizard button, Back first and Next second, with a dash for a button
    // that is not offered.
    EXPECT_EQ(d.SheetButtons(), "-N-");
    EXPECT_EQ(d.Text(kConfirmLabel), u"Confirm the printer is turned ON and connected to your PC.");
    EXPECT_TRUE(d.Checked(kHeadReplacementRadio));
    EXPECT_FALSE(d.Visible(kModel211Radio));

    // A row other than the first is chosen, because a refresh that fell back to row 0 would
    // otherwise go unnoticed.
    d.Select(kPrinterList, kPress);
    d.Click(kSearchButton);
    EXPECT_EQ(d.Selection(kPrinterList), kPress) << "the printer chosen before the refresh";
    EXPECT_FALSE(sheet_->IsDemoMode());
  });
}

// The IP item is chosen on the USB printer first, so that moving to a network printer has to move
// the choice as well as disable the item. Otherwise a disabled radio would stay checked.
TEST_F(MainPage, ANetworkPrinterTakesAwayTheIpAddressItem) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    d.Select(kPrinterList, kUsb);
    EXPECT_TRUE(d.Enabled(kIpAddressRadio));
    d.Click(kIpAddressRadio);
    ASSERT_TRUE(d.Checked(kIpAddressRadio));
    d.Select(kPrinterList, kPress);
    EXPECT_FALSE(d.Enabled(kIpAddressRadio));
    EXPECT_FALSE(d.Enabled(kIpAddressText));
    EXPECT_FALSE(d.Checked(kIpAddressRadio));
    EXPECT_TRUE(d.Checked(kHeadReplacementRadio));
    d.Select(kPrinterList, kUsb);
    EXPECT_TRUE(d.Enabled(kIpAddressRadio));
  });
}

TEST_F(MainPage, TheHiddenVok211RadioTakesAwayTheAlignment) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    d.Click(kAlignmentRadio);
    ASSERT_TRUE(d.Checked(kAlignmentRadio));
    // The driver clicks this radio although the page does not show it. Alignment is checked
    // beforehand so that the move to the firing adjustment can be seen.
    d.Click(kModel211Radio);
    EXPECT_TRUE(d.Checked(kModel211Radio));
    EXPECT_FALSE(d.Enabled(kAlignmentRadio));
    EXPECT_FALSE(d.Enabled(kAlignmentText));
    EXPECT_TRUE(d.Checked(kFiringRadio)) << "the choice moved to the firing adjustment";
    d.Click(kModel221Radio);
    EXPECT_TRUE(d.Enabled(kAlignmentRadio));
  });
}

TEST_F(MainPage, NextChecksSupportAndOpensTheProceduresFirstPage) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    d.Select(kPrinterList, kOther);
    d.Click(kFiringRadio);
    Next(d);
    EXPECT_EQ(sheet_->GetActiveIndex(), 0) << "optional equipment 1 is not supported";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(), u"Not supported by this model. (391)");

    // The firing radio stays chosen from the refused attempt, so the printer is the one thing that
    // differs between the two presses of Next.
    d.Select(kPrinterList, kPress);
    Next(d);
    EXPECT_EQ(sheet_->GetActivePage()->TemplateId(), 129);
    // The firing procedure's first step takes the return page (102) on activation.
    EXPECT_EQ(sheet_->GetReturnPage(), -1);
    EXPECT_EQ(sheet_->GetPrinterName(), u"Vok Press");
    EXPECT_EQ(sheet_->GetPrinterModelBits(), 0x20000004u);
    EXPECT_EQ(sheet_->GetModelChoice(), 1);
    EXPECT_EQ(sheet_->Widget()->findChild<QWidget*>("IDCANCEL")->property("text").toString().toStdString(), "Cancel");
    // Still the single message from the refused printer: the accepted one passes silently.
    EXPECT_EQ(Messages().size(), 1u);
  });
}

TEST_F(MainPage, TheSamePrinterKeepsTheDoneFlagsAnotherClearsThem) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    d.Select(kPrinterList, kPress);
    Next(d);
    ASSERT_EQ(sheet_->GetActivePage()->TemplateId(), 228);
    // The head mode is set before marking, since the mark takes no argument and the flag is later
    // read back for mode 0.
    sheet_->SetHeadMode(0);
    sheet_->MarkFiringModeDone();
    ASSERT_TRUE(sheet_->SetActivePage(0));
    Next(d);
    EXPECT_TRUE(sheet_->IsFiringModeDone(0)) << "the same printer";
    ASSERT_TRUE(sheet_->SetActivePage(0));
    d.Select(kPrinterList, kOther);
    Next(d);
    EXPECT_FALSE(sheet_->IsFiringModeDone(0)) << "another printer";
  });
}

TEST_F(MainPage, CtrlShiftSearchSwitchesToTheVirtualPrinterForTheRun) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    d.Select(kPrinterList, kPress);
    // A network printer is selected first, so the IP item becoming enabled below shows that the
    // virtual printer does not count as one.
    EXPECT_FALSE(d.Enabled(kIpAddressRadio));
    ui::SetKeysDownForTesting([](unsigned key) { return key == ui::VK_CONTROL || key == ui::VK_SHIFT; });
    d.Click(kSearchButton);
    // Releasing the keys makes the second Search a plain click, which must not bring the real
    // printers back.
    ui::SetKeysDownForTesting(std::nullopt);
    EXPECT_TRUE(sheet_->IsDemoMode());
    EXPECT_EQ(d.Items(kPrinterList), std::vector<std::u16string>{u"Virtual printer"});
    EXPECT_TRUE(d.Enabled(kIpAddressRadio));
    d.Click(kSearchButton);
    EXPECT_EQ(d.Items(kPrinterList), std::vector<std::u16string>{u"Virtual printer"}) << "for the rest of the run";
    d.Click(kIpAddressRadio);
    Next(d);
    EXPECT_EQ(sheet_->GetActivePage()->TemplateId(), 307);
    EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
  });
}

TEST_F(MainPage, CloseEndsTheSheet) {
  const int code = driver_.RunSheet(*sheet_, [&](Driver& d) { d.ClickSheetButton(ui::IDCANCEL); });
  EXPECT_EQ(code, ui::IDCANCEL);
}

TEST_F(MainPage, ADisabledCancelKeepsTheSheetOpenAgainstTheCloseBoxAndEscape) {
  const int code = driver_.RunSheet(*sheet_, [&](Driver& d) {
    // With Cancel disabled, the close box and Escape must both leave the sheet running; the Escape
    // after enabling it again is what ends this run.
    sheet_->EnableCancel(false);
    d.CloseBox();
    d.PressEscape();
    d.ProcessEvents();
    EXPECT_EQ(sheet_->GetActiveIndex(), 0);
    sheet_->EnableCancel(true);
    d.PressEscape();
  });
  EXPECT_EQ(code, ui::IDCANCEL);
  // A run ends once, so the close box gets a second run of the same sheet.
  const int closed = driver_.RunSheet(*sheet_, [&](Driver& d) { d.CloseBox(); });
  EXPECT_EQ(closed, ui::IDCANCEL);
}

TEST_F(MainPage, TheContextMenusAboutItemOpensTheAboutBoxWithItsBannerScaled) {
  int opened = 0;
  // Registered before the sheet runs, because the dialog opens while the menu action is being
  // triggered and the handler has to close it with OK.
  driver_.OnModal(kAboutTemplate, [&](Driver& d) {
    ++opened;
    EXPECT_EQ(d.Current().GetText(), u"lumcare");
    EXPECT_EQ(d.Text(kAboutName), u"Vok pro Maintenance  Version 5.0.0");
    // The banner's template rectangle, grown by the screen's scale around its top-left corner.
    const ui::Rect mapped = d.Current().MapDialogRect(ui::Rect{0, 0, 220, 28});
    const ui::Rect shown = d.Geometry(kAboutPicture);
    const double scale = ui::ScreenScale();
    EXPECT_EQ(shown.left, mapped.left);
    EXPECT_EQ(shown.top, mapped.top);
    // The one-pixel tolerance takes up rounding of the scaled size; the corner is not scaled and
    // must match exactly.
    EXPECT_NEAR(shown.Width(), mapped.Width() * scale, 1.0) << scale;
    EXPECT_NEAR(shown.Height(), mapped.Height() * scale, 1.0) << scale;
    d.Click(ui::IDOK);
  });
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    for (int dpi : {96, 144}) {
      ui::SetScreenDpiForTesting(dpi);
      QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), sheet_->Widget()->mapToGlobal(QPoint(5, 5)));
      QCoreApplication::sendEvent(sheet_->Widget(), &click);
      auto* menu = sheet_->Widget()->findChild<QMenu*>("systemMenu");
      ASSERT_NE(menu, nullptr);
      ASSERT_EQ(menu->actions().size(), 1);
      EXPECT_EQ(menu->actions().front()->text().toStdString(), "About Vok pro Maintenance(&A)...");
      menu->actions().front()->trigger();
      // Triggering the action from code does not close the popup, so it is closed by hand before
      // the next pass opens another.
      menu->close();
      d.ProcessEvents();
    }
    ui::SetScreenDpiForTesting(96);
  });
  // One opening for each DPI; without this count, the checks in the handler could be skipped
  // unnoticed.
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

}  // namespace
}  // namespace maintenance

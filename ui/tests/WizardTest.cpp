// Property sheets in wizard mode, driven headless: page order and jumps, declining pages, the
// title, the deferred wizard buttons and the Cancel button.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "SampleIds.h"
#include "ui/Messages.h"
#include "ui/PropertySheet.h"
#include "ui/Screen.h"
#include "ui/test/Driver.h"
#include "ui_modules/SampleModule.h"

namespace {

using ui::test::Driver;

// Drives property sheets through real button clicks and key presses, with pages whose answers a
// test can set. WizardTest creates one SamplePage per wizard template; its Run adds them to a
// sheet, starts the modal loop and executes the test's script inside it. The sheet calls back into
// the pages, which write their activations to a log shared through the fixture and keep the
// messages they saw, so a test can compare the order of calls. DeferringSheet adds buttons that
// change after a delay.
class SamplePage : public ui::PropertyPage {
 public:
  // The index counts from 0 and selects the template, so index 2 gives id 303. The log is held by
  // reference and must outlive the page.
  SamplePage(int index, std::vector<std::string>& log)
      : PropertyPage(SampleModule(), kWizardPageFirst + index), index_(index), log_(log) {}

  bool accept = true;
  // Answers for the sheet: 0 moves to the neighbouring page, -1 stays, and a template id jumps to
  // that page.
  intptr_t next = 0, back = 0;
  std::function<void()> onActive;

  bool OnInitDialog() override {
    log_.push_back("init " + std::to_string(index_));
    return true;
  }
  bool OnSetActive() override {
    // Logged before the answer is given, so a declined activation shows in the log too.
    log_.push_back("active " + std::to_string(index_));
    // A page that declines never becomes active and must not touch the sheet's buttons.
    if (accept && onActive) onActive();
    return accept;
  }
  intptr_t OnWizardNext() override { return next; }
  intptr_t OnWizardBack() override { return back; }
  // Records each key and button release it sees first, with the Shift state of a key, and
  // swallows them when asked.
  bool PreTranslateMessage(ui::MSG& message) override {
    // The Shift state is read while the message is being handled, because it is valid no longer
    // than that.
    const bool shift = message.message == ui::WM_KEYDOWN && ui::IsKeyDown(ui::VK_SHIFT);
    seen.push_back({message.message, message.wParam, shift});
    return swallow;
  }
  struct Seen {
    uint32_t message;
    uintptr_t wParam;
    bool shift;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  std::vector<Seen> seen;
  bool swallow = false;

 private:
  int index_;
  std::vector<std::string>& log_;
};

// Sets its buttons as the maintenance and updater pages do: "none" at once by posting, the real
// flags from a 50 ms timer.
class DeferringSheet : public ui::PropertySheet {
 public:
  DeferringSheet() : PropertySheet(u"Sample wizard") {}
  uint32_t pending = 0;
  // Pages share timer 7 and the one pending value, so a second call before the timer fires
  // overwrites the flags of the page just left.
  void Defer(uint32_t flags) {
    PostMessage(ui::PSM_SETWIZBUTTONS, 0, 0);
    pending = flags;
    SetTimer(7, 50);
  }
  void OnTimer(uintptr_t id) override {
    // Makes the timer fire once; otherwise it would set the buttons again every 50 ms.
    KillTimer(id);
    SetWizardButtons(pending);
  }
};

class WizardTest : public testing::Test {
 protected:
  WizardTest() {
    for (int i = 0; i < kWizardPageCount; ++i) pages.push_back(std::make_unique<SamplePage>(i, log));
  }

  // DoModal blocks, so the script is queued first and starts once the sheet's event loop runs. The
  // references it captures stay valid because Run does not return before the loop ends. The
  // closing EndSheet stops a script that left the sheet open from hanging the test; if the script
  // has already ended the sheet, the earlier code is the one returned, as the Finish and Cancel
  // tests rely on.
  int Run(ui::PropertySheet& sheet, const std::function<void()>& script) {
    for (auto& page : pages) sheet.AddPage(*page);
    sheet.SetWizardMode();
    QTimer::singleShot(0, [&] {
      script();
      sheet.EndSheet(ui::test::kScriptLeftDialogOpen);
    });
    return sheet.DoModal();
  }

  static QPushButton* Button(ui::PropertySheet& sheet, const char* name) {
    auto* button = sheet.Widget()->findChild<QPushButton*>(name);
    if (button == nullptr) ADD_FAILURE() << "no button " << name;
    return button;
  }
  void Click(ui::PropertySheet& sheet, const char* name) {
    QTest::mouseClick(Button(sheet, name), Qt::LeftButton);
    driver.ProcessEvents();
  }
  // Back, Next, Finish: "-" disabled or hidden, else the letter.
  static std::string Buttons(ui::PropertySheet& sheet) {
    std::string shown;
    for (const char* name : {"ID_WIZBACK", "ID_WIZNEXT", "ID_WIZFINISH"}) {
      QPushButton* button = Button(sheet, name);
      // Character 6 follows "ID_WIZ" and is B, N or F. With Back and Next usable and Finish not,
      // the result is "BN-".
      shown += button->isVisible() && button->isEnabled() ? name[6] : '-';
    }
    return shown;
  }

  Driver driver;
  // Declared before the pages, which refer to it, so that it is destroyed after them.
  std::vector<std::string> log;
  std::vector<std::unique_ptr<SamplePage>> pages;
};

TEST_F(WizardTest, NextAndBackFollowTheAnswersOfThePages) {
  ui::PropertySheet sheet(u"Sample wizard");
  pages[1]->next = -1;                       // stays
  pages[2]->accept = false;                  // skipped in both directions
  // 301 + 1 = 302, the template of pages[1].
  pages[4]->back = kWizardPageFirst + 1;     // jumps back to page 2 by template id
  const int code = Run(sheet, [&] {
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.Widget()->windowTitle().toStdString(), "Wizard page 1");
    Click(sheet, "ID_WIZNEXT");
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    Click(sheet, "ID_WIZNEXT");
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << "-1 stays";
    // Back to the default answer, so the next click leaves this page.
    pages[1]->next = 0;
    Click(sheet, "ID_WIZNEXT");
    EXPECT_EQ(sheet.GetActiveIndex(), 3) << "page 3 declined, the sheet moved on";
    EXPECT_EQ(sheet.Widget()->windowTitle().toStdString(), "Wizard page 4");
    Click(sheet, "ID_WIZBACK");
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << "declined backwards too";
    EXPECT_TRUE(sheet.SetActivePage(4));
    EXPECT_EQ(sheet.GetActivePage(), pages[4].get());
    Click(sheet, "ID_WIZBACK");
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(sheet.SetActivePage(3));
    EXPECT_EQ(sheet.GetActiveIndex(), 3);
    EXPECT_TRUE(pages[3]->Widget()->isVisible());
    EXPECT_FALSE(pages[1]->Widget()->isVisible());
    // Finish has to be made usable first, as a click on a disabled or hidden button does nothing.
    sheet.SetWizardButtons(ui::PSWIZB_BACK | ui::PSWIZB_FINISH);
    driver.ProcessEvents();
    Click(sheet, "ID_WIZFINISH");
  });
  EXPECT_EQ(code, ui::ID_WIZFINISH);
  // "init 2" and "active 2" come from the declined step forward, the second "active 2" from the
  // declined step back. The click that stayed on page index 1 adds no entry, and pages visited
  // again add "active" without "init".
  const std::vector<std::string> expected = {
      "init 0", "active 0", "init 1", "active 1", "init 2", "active 2", "init 3", "active 3",
      "active 2", "active 1", "init 4", "active 4", "active 1", "active 3"};
  EXPECT_EQ(log, expected) << "OnInitDialog once per page, before its first OnSetActive";
}

TEST_F(WizardTest, DeferredButtonsStayDisabledUntilTheirTimerAndEachPageKeepsItsOwn) {
  DeferringSheet sheet;
  const uint32_t flags[] = {ui::PSWIZB_NEXT, ui::PSWIZB_BACK | ui::PSWIZB_NEXT, ui::PSWIZB_BACK,
                            ui::PSWIZB_BACK | ui::PSWIZB_DISABLEDFINISH, ui::PSWIZB_BACK | ui::PSWIZB_FINISH};
  // The loop variable is captured by value, as each page needs its own index when it is activated
  // later; the sheet and the flags are captured by reference and outlive Run.
  for (int i = 0; i < kWizardPageCount; ++i) pages[i]->onActive = [&sheet, &flags, i] { sheet.Defer(flags[i]); };
  Run(sheet, [&] {
    driver.ProcessEvents();
    EXPECT_EQ(Buttons(sheet), "---");
    // One millisecond short of the 50 ms timer; the next step of 1 makes it due.
    driver.AdvanceTimers(49);
    driver.ProcessEvents();
    EXPECT_EQ(Buttons(sheet), "---");
    driver.AdvanceTimers(1);
    driver.ProcessEvents();
    EXPECT_EQ(Buttons(sheet), "-N-");

    // Two quick changes: the second page's flags never show on the third page.
    Click(sheet, "ID_WIZNEXT");
    EXPECT_EQ(Buttons(sheet), "---");
    driver.AdvanceTimers(50);
    driver.ProcessEvents();
    EXPECT_EQ(Buttons(sheet), "BN-");
    Click(sheet, "ID_WIZNEXT");
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(Buttons(sheet), "---");
    // Leaves page index 2 before its timer is due, so its flags must give way to those of index 3.
    EXPECT_TRUE(sheet.SetActivePage(3));
    driver.ProcessEvents();
    EXPECT_EQ(Buttons(sheet), "---");
    driver.AdvanceTimers(50);
    driver.ProcessEvents();
    EXPECT_EQ(Buttons(sheet), "B--") << "a disabled Finish in place of Next";
    // Buttons writes "-" for disabled and hidden alike, so visibility is checked separately.
    EXPECT_TRUE(Button(sheet, "ID_WIZFINISH")->isVisible());
    EXPECT_FALSE(Button(sheet, "ID_WIZNEXT")->isVisible());
  });
}

TEST_F(WizardTest, CancelCanBeRelabelledAndDisabled) {
  ui::PropertySheet sheet(u"Sample wizard");
  const int code = Run(sheet, [&] {
    sheet.SetCancelText(u"Close");
    // With Cancel disabled, Escape, the close box and a click on the button must each leave the
    // sheet open.
    sheet.EnableCancel(false);
    EXPECT_EQ(Button(sheet, "IDCANCEL")->text().toStdString(), "Close");
    QTest::keyClick(pages[0]->Widget(), Qt::Key_Escape);
    sheet.Widget()->close();
    Click(sheet, "IDCANCEL");
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << "a disabled Cancel ends nothing";
    sheet.EnableCancel(true);
    ui::test::Driver::Screenshot(sheet, "wizard-sheet");
    sheet.Widget()->close();
  });
  EXPECT_EQ(code, ui::IDCANCEL) << "the close box ends the sheet without asking";
}

TEST_F(WizardTest, APageSeesItsKeysAndButtonReleasesBeforeTheyAreHandled) {
  ui::PropertySheet sheet(u"Sample wizard");
  using Seen = SamplePage::Seen;
  Run(sheet, [&] {
    QWidget* page = pages[0]->Widget();
    QTest::keyClick(page, Qt::Key_Tab);
    // QTest presses the Shift key itself before the Tab, which accounts for the extra VK_SHIFT
    // entry below. Qt's Backtab reaches the page as VK_TAB with Shift held.
    QTest::keyClick(page, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(page, Qt::Key_Return);
    QTest::mouseRelease(page, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // Five records for four actions: key releases are not among them, and the right button's
    // release counts without a press before it.
    const std::vector<Seen> expected = {{ui::WM_KEYDOWN, ui::VK_TAB, false},
                                        {ui::WM_KEYDOWN, ui::VK_SHIFT, true},  // the Shift key itself
                                        {ui::WM_KEYDOWN, ui::VK_TAB, true},
                                        {ui::WM_KEYDOWN, ui::VK_RETURN, false},
                                        {ui::WM_RBUTTONUP, 0, false}};
    EXPECT_EQ(pages[0]->seen, expected) << "each once, Shift+Tab with Shift held";
    EXPECT_FALSE(ui::IsKeyDown(ui::VK_SHIFT)) << "the key state of a message ends with it";

    // A swallowed Escape never reaches the sheet's Cancel.
    pages[0]->swallow = true;
    QTest::keyClick(page, Qt::Key_Escape);
    driver.ProcessEvents();
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(pages[0]->seen.back(), (Seen{ui::WM_KEYDOWN, ui::VK_ESCAPE, false}));
  });
}

}  // namespace

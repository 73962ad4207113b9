// Property sheets in tabbed mode, driven headless: tabs with the pages' captions, the
// set-active, kill-active and apply notifications, OK, Cancel and Apply, page selection posted
// from another thread, repainting, and the tree view on a page.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "SampleIds.h"
#include "ui/Messages.h"
#include "ui/PropertySheet.h"
#include "ui/TreeView.h"
#include "ui/test/Driver.h"
#include "ui_modules/SampleModule.h"

namespace {

using ui::test::Driver;

// A page that writes each notification with its index into a log shared by the pages, so that one
// list shows the order across them. The log is held by reference and must outlive the page.
class TabPage : public ui::PropertyPage {
 public:
  TabPage(int templateId, int index, std::vector<std::string>& log)
      : PropertyPage(SampleModule(), templateId), index_(index), log_(log) {}

  // These are the answers the page gives. The notification is logged before the answer is
  // returned, so a refusal still leaves its entry.
  bool acceptActive = true, acceptKill = true, acceptApply = true;
  // Paints are counted apart from the log, so a repaint cannot upset an expected sequence.
  std::atomic<int> paints{0};

  // Note returns nothing; the comma operator runs it first and then yields the value on its right.
  bool OnInitDialog() override { return Note("init"), true; }
  bool OnSetActive() override { return Note("active"), acceptActive; }
  bool OnKillActive() override { return Note("kill"), acceptKill; }
  bool OnApply() override { return Note("apply"), acceptApply; }
  void OnPaint(ui::Painter&) override { ++paints; }

 private:
  void Note(const char* what) { log_.push_back(std::string(what) + " " + std::to_string(index_)); }
  int index_;
  std::vector<std::string>& log_;
};

// Builds a sheet of four pages, the wizard pages at 0 to 2 and the tree page at 3. Members are
// destroyed in reverse order, so the sheet goes before the pages it was given, and the pages
// before the log they refer to. Keep that order when adding members.
class TabbedSheetTest : public testing::Test {
 protected:
  TabbedSheetTest() {
    for (int i = 0; i < 3; ++i) pages.push_back(std::make_unique<TabPage>(kWizardPageFirst + i, i, log));
    pages.push_back(std::make_unique<TabPage>(kTreePageId, 3, log));
    for (auto& page : pages) sheet.AddPage(*page);
  }

  // The widgets are found by object name below the sheet's window, so these helpers belong inside
  // a RunSheet script, while that window exists.
  QTabBar* Tabs() { return sheet.Widget()->findChild<QTabBar*>("tabs"); }
  QPushButton* Button(const char* name) { return sheet.Widget()->findChild<QPushButton*>(name); }
  // Changing the index stands in for a click on the tab; the events are run so that the page
  // change is finished on return.
  void ClickTab(int index) {
    Tabs()->setCurrentIndex(index);
    driver.ProcessEvents();
  }
  // Returns the entries and empties the log, so each comparison covers only what happened since
  // the last one.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  Driver driver;
  std::vector<std::string> log;
  std::vector<std::unique_ptr<TabPage>> pages;
  ui::PropertySheet sheet{u"Sample properties"};
};

TEST_F(TabbedSheetTest, TabsCarryTheCaptionsAndThePagesHearOfEveryChange) {
  const int code = driver.RunSheet(sheet, [&](Driver&) {
    QTabBar* tabs = Tabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0).toStdString(), "Wizard page 1");
    EXPECT_EQ(tabs->tabText(3).toStdString(), "Tree page");
    EXPECT_EQ(sheet.Widget()->windowTitle().toStdString(), "Sample properties") << "the title stays the sheet's";
    EXPECT_EQ(driver.SheetButtons(), "---") << "no wizard buttons";
    EXPECT_TRUE(Button("IDOK")->isVisible());
    EXPECT_TRUE(Button("IDCANCEL")->isVisible());
    EXPECT_FALSE(Button("ID_APPLY_NOW")->isEnabled()) << "nothing changed yet";
    // Only the page in front has been initialised; the others get their "init" when they are first
    // about to be shown.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"init 0", "active 0"}));

    ClickTab(2);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_TRUE(pages[2]->Widget()->isVisible());
    EXPECT_FALSE(pages[0]->Widget()->isVisible());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"kill 0", "init 2", "active 2"}));

    pages[2]->acceptKill = false;
    ClickTab(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 2) << "a page that will not leave stays in front";
    EXPECT_EQ(tabs->currentIndex(), 2);
    // The refusal ends the change at once: page 1 is neither initialised nor activated, and the
    // tab bar goes back to 2.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"kill 2"}));

    pages[2]->acceptKill = true;
    pages[1]->acceptActive = false;
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActiveIndex(), 2) << "a page that declines leaves the old one in front";
    EXPECT_TRUE(pages[2]->Widget()->isVisible());
    EXPECT_EQ(tabs->currentIndex(), 2);
    // Here page 2 agreed to leave and page 1 was initialised before it declined. Page 2 stays in
    // front without a second "active".
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"kill 2", "init 1", "active 1"}));
  });
  // The script ends without closing the sheet, which RunSheet reports with this code.
  EXPECT_EQ(code, ui::test::kScriptLeftDialogOpen);
}

TEST_F(TabbedSheetTest, ApplyAndOkRunTheShownPagesAndApplyFollowsTheChanges) {
  const int code = driver.RunSheet(sheet, [&](Driver& d) {
    ClickTab(1);
    pages[1]->SetModified();
    EXPECT_TRUE(Button("ID_APPLY_NOW")->isEnabled());
    pages[1]->SetModified(false);
    EXPECT_FALSE(Button("ID_APPLY_NOW")->isEnabled());
    // Page 0 is behind page 1 now, but it was shown when the sheet opened, so Apply reaches it
    // too.
    pages[0]->SetModified();
    TakeLog();

    d.ClickSheetButton(ui::ID_APPLY_NOW);
    // The page in front is asked to leave first, then the pages apply in index order. Apply does
    // not activate anything again.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"kill 1", "apply 0", "apply 1"})) << "pages never shown are left out";
    EXPECT_FALSE(Button("ID_APPLY_NOW")->isEnabled());
    EXPECT_EQ(sheet.GetActiveIndex(), 1);

    pages[0]->acceptApply = false;
    d.ClickSheetButton(ui::IDOK);
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << "the page that refused comes to the front, the sheet stays";
    // Page 0 refuses, so page 1 is never asked to apply. Bringing page 0 forward is an ordinary
    // page change, which explains the second "kill 1" and the "active 0".
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"kill 1", "apply 0", "kill 1", "active 0"}));
    pages[0]->acceptApply = true;
    d.ClickSheetButton(ui::IDOK);
  });
  EXPECT_EQ(code, ui::IDOK);
  // Page 0 is in front by now, so it gets the kill. The log was emptied before this click and
  // holds only the successful OK.
  EXPECT_EQ(log, (std::vector<std::string>{"kill 0", "apply 0", "apply 1"}));
}

// A sheet that is told once every page applied, and may keep itself open.
class AppliedSheet : public ui::PropertySheet {
 public:
  AppliedSheet(std::vector<std::string>& log) : PropertySheet(u"Sample properties"), log_(log) {}
  bool accept = true;
  // The answer decides whether OK may close the sheet; false also leaves the changes marked as not
  // applied.
  bool OnApplied() override {
    log_.push_back("applied");
    return accept;
  }

 private:
  std::vector<std::string>& log_;
};

TEST(TabbedSheetApplied, TheSheetHearsOfApplyAfterEveryPageAndMayStayOpen) {
  Driver driver;
  std::vector<std::string> log;
  TabPage first(kWizardPageFirst, 0, log), second(kTreePageId, 1, log);
  AppliedSheet sheet(log);
  sheet.AddPage(first);
  sheet.AddPage(second);
  const int code = driver.RunSheet(sheet, [&](Driver& d) {
    // Showing the second page initialises it; without this step OK would pass it over and "apply
    // 1" would be absent.
    sheet.SetActivePage(1);
    first.SetModified();
    log.clear();
    sheet.accept = false;
    d.ClickSheetButton(ui::IDOK);
    EXPECT_EQ(log, (std::vector<std::string>{"kill 1", "apply 0", "apply 1", "applied"}));
    EXPECT_TRUE(sheet.Widget()->findChild<QPushButton*>("ID_APPLY_NOW")->isEnabled()) << "not applied: still changed";
    sheet.accept = true;
    log.clear();
    d.ClickSheetButton(ui::IDOK);
  });
  EXPECT_EQ(code, ui::IDOK);
  // The refused attempt is not remembered: the second OK runs the whole sequence again, page by
  // page, before it asks the sheet.
  EXPECT_EQ(log, (std::vector<std::string>{"kill 1", "apply 0", "apply 1", "applied"}));
}

// Even with a changed page, Cancel asks nothing of the pages: neither a kill nor an apply is
// logged.
TEST_F(TabbedSheetTest, CancelEndsWithoutApplying) {
  const int code = driver.RunSheet(sheet, [&](Driver& d) {
    pages[0]->SetModified();
    TakeLog();
    d.ClickSheetButton(ui::IDCANCEL);
  });
  EXPECT_EQ(code, ui::IDCANCEL);
  EXPECT_TRUE(log.empty());
}

TEST_F(TabbedSheetTest, APageIsSelectedAndTheSheetRepaintedFromAnotherThread) {
  const int code = driver.RunSheet(sheet, [&](Driver& d) {
    std::thread([this] {
      sheet.PostMessage(ui::PSM_SETCURSEL, 3, 0);
      // Joining only means that both messages have been posted. They take effect when the sheet's
      // own thread runs its events, hence the wait below.
      sheet.PostMessage(ui::PSM_REPAINT, 0, 0);
    }).join();
    ASSERT_TRUE(d.WaitFor([&] { return sheet.GetActiveIndex() == 3; }));
    EXPECT_EQ(Tabs()->currentIndex(), 3);
    // The first repaint and the page change may already have painted the page, so the test looks
    // for growth over this count and not for a fixed number.
    const int before = pages[3]->paints.load();
    sheet.PostMessage(ui::PSM_REPAINT, 0, 0);
    EXPECT_TRUE(d.WaitFor([&] { return pages[3]->paints.load() > before; })) << "the page in front is painted again";
    // With four pages the valid indexes are 0 to 3.
    sheet.PostMessage(ui::PSM_SETCURSEL, 9, 0);
    d.ProcessEvents();
    EXPECT_EQ(sheet.GetActiveIndex(), 3) << "an index past the pages changes nothing";
  });
  EXPECT_EQ(code, ui::test::kScriptLeftDialogOpen);
}

TEST_F(TabbedSheetTest, TheTreeViewKeepsItsItemsInLevelsAndRefusesStaleHandles) {
  const int code = driver.RunSheet(sheet, [&](Driver& d) {
    ClickTab(3);
    auto* tree = pages[3]->ItemAs<ui::TreeView>(kTreePageTree);
    ASSERT_NE(tree, nullptr);
    // Builds two top-level items, versions and other, with first and second below versions.
    const ui::TreeItem versions = tree->InsertItem(u"Version of Driver DLLs");
    const ui::TreeItem first = tree->InsertItem(u"libDuviduUi.so: Version 1.0.0.0", versions);
    const ui::TreeItem second = tree->InsertItem(u"libDuviduUni.so: Version 1.0.0.0", versions);
    const ui::TreeItem other = tree->InsertItem(u"CopyCount");
    // kTreeRoot also serves as the answer for "no item": the sibling after the last one, the
    // parent of a top-level item, an empty selection and a refused insertion. A real handle must
    // therefore differ from it.
    ASSERT_NE(versions, ui::kTreeRoot);
    EXPECT_EQ(tree->GetCount(), 4);
    EXPECT_EQ(tree->GetChildItem(ui::kTreeRoot), versions);
    EXPECT_EQ(tree->GetNextSiblingItem(versions), other);
    EXPECT_EQ(tree->GetChildItem(versions), first);
    EXPECT_EQ(tree->GetNextSiblingItem(first), second);
    EXPECT_EQ(tree->GetNextSiblingItem(second), ui::kTreeRoot);
    EXPECT_EQ(tree->GetParentItem(second), versions);
    EXPECT_EQ(tree->GetParentItem(versions), ui::kTreeRoot);
    EXPECT_EQ(tree->GetItemText(second), u"libDuviduUni.so: Version 1.0.0.0");
    EXPECT_TRUE(tree->Expand(versions));
    EXPECT_TRUE(tree->IsExpanded(versions));
    EXPECT_TRUE(tree->SelectItem(second));
    EXPECT_EQ(tree->GetSelectedItem(), second);
    EXPECT_TRUE(tree->SetItemText(other, u"Copies"));
    EXPECT_EQ(tree->GetItemText(other), u"Copies");
    d.ProcessEvents();
    ui::test::Driver::Screenshot(sheet, "tabbed-sheet-tree");

    EXPECT_TRUE(tree->DeleteAllItems());
    EXPECT_EQ(tree->GetCount(), 0);
    // The handles kept from before the deletion are used again on purpose: insertion, text and
    // selection must each refuse them by their return value.
    EXPECT_EQ(tree->InsertItem(u"orphan", first), ui::kTreeRoot) << "a deleted parent is refused";
    EXPECT_EQ(tree->GetItemText(first), u"");
    EXPECT_FALSE(tree->SelectItem(second));
    EXPECT_EQ(tree->GetSelectedItem(), ui::kTreeRoot);
  });
  EXPECT_EQ(code, ui::test::kScriptLeftDialogOpen);
}

}  // namespace

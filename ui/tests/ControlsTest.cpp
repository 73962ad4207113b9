// The controls of the sample dialog, driven as a user would drive them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <algorithm>

#include "SampleDialog.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace {

using ui::test::Driver;
using Scroll = std::tuple<int, int, int, bool>;

// Gives each test a fresh driver and dialog. Controls are reached through Get inside a script
// passed to Drive, because they exist only while the dialog runs.
class ControlsTest : public testing::Test {
 protected:
  // Runs the sample dialog with `script`, then closes it.
  void Drive(const std::function<void(Driver&)>& script) {
    driver.Run(dialog, [&](Driver& d) {
      // Commands recorded while the dialog opened are dropped, so a test can compare the whole
      // vector with what its own script caused.
      dialog.commands.clear();
      script(d);
      // A script may end the dialog itself; Cancel is clicked only if it is still open.
      if (!dialog.HasEnded()) d.Click(ui::IDCANCEL);
    });
  }

  // Throws both for an unknown id and for a control of another type, since ItemAs gives null in
  // either case. The reference must not be kept beyond the script.
  template <typename T>
  T& Get(int id) {
    T* control = dialog.ItemAs<T>(id);
    if (control == nullptr) throw std::invalid_argument("no such control");
    return *control;
  }

  Driver driver;
  SampleDialog dialog;
};

// AddString returns the index the sort gave the new item, so the data is attached at once, before
// another insertion shifts it. Here pear starts at 0, moves to 1 when Apple arrives and to 2 after
// banana, and its 30 has to move along.
TEST_F(ControlsTest, SortedComboKeepsItemDataWithItsItem) {
  Drive([&](Driver& d) {
    auto& combo = Get<ui::ComboBox>(kSortedCombo);
    const int pear = combo.AddString(u"pear");
    combo.SetItemData(pear, 30);
    const int apple = combo.AddString(u"Apple");
    EXPECT_EQ(apple, 0);
    combo.SetItemData(apple, 10);
    const int banana = combo.AddString(u"banana");
    EXPECT_EQ(banana, 1);
    combo.SetItemData(banana, 20);
    EXPECT_EQ(d.Items(kSortedCombo), (std::vector<std::u16string>{u"Apple", u"banana", u"pear"}));
    EXPECT_EQ(combo.GetItemData(0), 10u);
    EXPECT_EQ(combo.GetItemData(1), 20u);
    EXPECT_EQ(combo.GetItemData(2), 30u);
    EXPECT_EQ(combo.GetCurSel(), ui::CB_ERR);  // nothing selected until told
    // Three items make 0 to 2 the valid indexes, so 5 is refused.
    EXPECT_EQ(combo.SetCurSel(5), ui::CB_ERR);
    // Adding items, setting data and a refused selection by the program send no notification.
    EXPECT_TRUE(dialog.commands.empty());
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
  });
}

TEST_F(ControlsTest, ComboSelectsTheFirstItemBeginningWithAText) {
  Drive([&](Driver&) {
    auto& combo = Get<ui::ComboBox>(kSortedCombo);
    for (auto text : {u"Vok pro", u"Vok2", u"Vok500", u"Zub5"}) combo.AddString(text);
    // The search compares beginnings and ignores case: of the four sorted items only Vok500, at
    // index 2, begins with "vok5".
    EXPECT_EQ(combo.SelectString(-1, u"vok5"), 2);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.SelectString(-1, u"VOK"), 0);
    EXPECT_EQ(combo.SelectString(0, u"Vok"), 1);   // starts after the given item
    // The search starts at index 3, where Zub5 does not match, and goes on from index 0, where
    // "Vok pro" does.
    EXPECT_EQ(combo.SelectString(2, u"Vok p"), 0);  // wraps to the top
    EXPECT_EQ(combo.SelectString(-1, u"Nothing"), ui::CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 0);  // a failed search keeps the selection
    EXPECT_TRUE(dialog.commands.empty());
  });
}

TEST_F(ControlsTest, DeletingComboItemsKeepsOrDropsTheSelection) {
  Drive([&](Driver& d) {
    auto& combo = Get<ui::ComboBox>(kSortedCombo);
    for (auto text : {u"a", u"b", u"c", u"d"}) combo.AddString(text);
    combo.SetCurSel(2);
    // DeleteString returns the number of items left, here 3 of 4. The selected "c" slides from
    // index 2 to 1 and stays selected.
    EXPECT_EQ(combo.DeleteString(0), 3);  // an item before the selection moves it up
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetLBText(1), u"c");
    EXPECT_EQ(combo.DeleteString(1), 2);  // the selected item: nothing stays selected
    EXPECT_EQ(combo.GetCurSel(), ui::CB_ERR);
    EXPECT_EQ(d.Items(kSortedCombo), (std::vector<std::u16string>{u"b", u"d"}));
    // Two items are left, so 2 is the first index past the end; a refused deletion returns CB_ERR
    // instead of a count.
    EXPECT_EQ(combo.DeleteString(2), ui::CB_ERR);
    EXPECT_EQ(combo.DeleteString(-1), ui::CB_ERR);
    EXPECT_TRUE(dialog.commands.empty());
  });
}

TEST_F(ControlsTest, UserSelectionsNotify) {
  Drive([&](Driver& d) {
    auto& combo = Get<ui::ComboBox>(kSortedCombo);
    auto& list = Get<ui::ListBox>(kList);
    combo.AddString(u"one");
    combo.AddString(u"two");
    list.AddString(u"first");
    list.AddString(u"second");
    // A selection made by the program is silent; only the two made through the driver below may
    // appear in commands, in the order they were made.
    list.SetCurSel(0);
    EXPECT_TRUE(dialog.commands.empty());
    d.Select(kSortedCombo, 1);
    d.Select(kList, 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetText(1), u"second");
    EXPECT_EQ(dialog.commands,
              (std::vector<std::pair<int, int>>{{kSortedCombo, ui::CBN_SELCHANGE}, {kList, ui::LBN_SELCHANGE}}));
  });
}

TEST_F(ControlsTest, TypedCharacterFilterDropsDigits) {
  Drive([&](Driver& d) {
    auto& edit = Get<ui::Edit>(kDigitFreeEdit);
    // The filter returns true for a character that may enter. Of the six typed below, the three
    // digits are refused and cause no change notification.
    edit.SetCharFilter([](char16_t c) { return !(c >= u'0' && c <= u'9'); });
    d.Type(kDigitFreeEdit, u"a1b2c3");
    EXPECT_EQ(d.Text(kDigitFreeEdit), u"abc");
    // One change notification per character that got in.
    EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(), std::pair{kDigitFreeEdit, ui::EN_CHANGE}), 3);
    d.Type(kNameEdit, u"1a");
    EXPECT_EQ(d.Text(kNameEdit), u"1a");  // the filter belongs to its own edit
  });
}

TEST_F(ControlsTest, EditTextLimitSelectionAndProgrammaticChanges) {
  Drive([&](Driver& d) {
    auto& edit = Get<ui::Edit>(kNameEdit);
    edit.SetLimitText(5);
    EXPECT_EQ(edit.GetLimitText(), 5);
    // Typing stops at the limit: the first five of the eight characters get in.
    d.Type(kNameEdit, u"abcdefgh");
    EXPECT_EQ(d.Text(kNameEdit), u"abcde");
    dialog.commands.clear();
    // Unlike a combo box or list selection, setting an edit's text from the program does notify
    // the owner, once for the whole text.
    edit.SetText(u"xyz");
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<int, int>>{{kNameEdit, ui::EN_CHANGE}}));
    edit.SetSel(0, -1);
    edit.ScrollCaret();
    d.Type(kNameEdit, u"Q");  // typing at the end after the caret was put there
    EXPECT_EQ(d.Text(kNameEdit), u"xyzQ");
  });
}

// GetPos returns the number in the text if it parses and lies within 0 to 10, both ends included.
// Otherwise it sets the error flag and falls back to the position given to SetPos. The fallback is
// not the last valid text: "11" comes after "10" in the cases, yet still reads as 5.
TEST_F(ControlsTest, NumberEditFlagsPositionsOutsideItsRange) {
  Drive([&](Driver& d) {
    auto& number = Get<ui::NumberEdit>(kNumberEdit);
    number.SetRange(0, 10);
    number.SetPos(5);
    const struct {
      std::u16string text;
      int position;
      bool error;
    } cases[] = {{u"7", 7, false}, {u"10", 10, false}, {u"11", 5, true}, {u"-1", 5, true}, {u"", 5, true}, {u"x", 5, true}};
    for (const auto& c : cases) {
      number.SetText(c.text);
      // Starts as the opposite of the expected value, so the check fails unless GetPos writes the
      // flag on success as well as on failure.
      bool error = !c.error;
      EXPECT_EQ(number.GetPos(&error), c.position) << std::string(c.text.begin(), c.text.end());
      EXPECT_EQ(error, c.error);
    }
    // Emptied first because typing adds to the existing text; 42 alone is what must be out of
    // range.
    number.SetText(u"");
    d.Type(kNumberEdit, u"42");
    bool error = false;
    EXPECT_EQ(number.GetPos(&error), 5);
    EXPECT_TRUE(error);
    // Leaving the edit keeps what was typed, so the owner still sees the error.
    d.PressTab();
    EXPECT_FALSE(d.HasFocus(kNumberEdit));
    EXPECT_EQ(d.Text(kNumberEdit), u"42");
    // Cleared again so that the second read has to report the error by itself.
    error = false;
    EXPECT_EQ(number.GetPos(&error), 5);
    EXPECT_TRUE(error);
  });
}

// A trackbar moves itself when the user scrolls and then tells its owner, whereas the scroll bar
// in the next test only tells its owner.
TEST_F(ControlsTest, TrackbarRangePageAndNotifications) {
  Drive([&](Driver& d) {
    auto& trackbar = Get<ui::Trackbar>(kTrackbar);
    trackbar.SetRange(0, 20, true);
    trackbar.SetPageSize(5);
    trackbar.SetTicFreq(2);
    trackbar.SetPos(10);
    EXPECT_EQ(trackbar.GetRangeMin(), 0);
    EXPECT_EQ(trackbar.GetRangeMax(), 20);
    EXPECT_EQ(trackbar.GetPageSize(), 5);
    trackbar.SetThumbLength(14);
    EXPECT_EQ(trackbar.GetThumbLength(), 14);
    EXPECT_TRUE(dialog.scrolls.empty());  // setting the position reports nothing

    // A page step adds the page size, 10 + 5 = 15, and a line step takes one away, giving 14. The
    // two pages after that reach 19 and then 24, which is held at 20.
    d.Scroll(kTrackbar, ui::SB_PAGEDOWN);
    EXPECT_EQ(trackbar.GetPos(), 15);
    d.Scroll(kTrackbar, ui::SB_LINEUP);
    EXPECT_EQ(trackbar.GetPos(), 14);
    d.Scroll(kTrackbar, ui::SB_PAGEDOWN);
    d.Scroll(kTrackbar, ui::SB_PAGEDOWN);
    EXPECT_EQ(trackbar.GetPos(), 20);  // kept in range
    d.DragThumb(kTrackbar, 3);
    EXPECT_EQ(trackbar.GetPos(), 3);
    // Each action reports its own code followed by TB_ENDTRACK. Only the two thumb codes carry a
    // position; the others carry 0, so a handler has to ask the trackbar with GetPos. A drag
    // reports tracking, then the final position, then the end.
    EXPECT_EQ(dialog.scrolls, (std::vector<Scroll>{
                                  {kTrackbar, ui::TB_PAGEDOWN, 0, false},
                                  {kTrackbar, ui::TB_ENDTRACK, 0, false},
                                  {kTrackbar, ui::TB_LINEUP, 0, false},
                                  {kTrackbar, ui::TB_ENDTRACK, 0, false},
                                  {kTrackbar, ui::TB_PAGEDOWN, 0, false},
                                  {kTrackbar, ui::TB_ENDTRACK, 0, false},
                                  {kTrackbar, ui::TB_PAGEDOWN, 0, false},
                                  {kTrackbar, ui::TB_ENDTRACK, 0, false},
                                  {kTrackbar, ui::TB_THUMBTRACK, 3, false},
                                  {kTrackbar, ui::TB_THUMBPOSITION, 3, false},
                                  {kTrackbar, ui::TB_ENDTRACK, 0, false},
                              }));
  });
}

TEST_F(ControlsTest, ScrollBarKeepsItsPositionInRangeAndMovesOnlyWhenSet) {
  Drive([&](Driver& d) {
    auto& bar = Get<ui::ScrollBar>(kScrollBar);
    bar.SetScrollRange(0, 100);
    bar.SetPage(10);
    // The page takes up part of the range, so the highest position is 100 - 10 + 1 = 91.
    EXPECT_EQ(bar.GetScrollLimit(), 91);
    const struct {
      int set;
      int kept;
    } cases[] = {{50, 50}, {91, 91}, {200, 91}, {-5, 0}};
    // Positions beyond either end are pulled to the nearest allowed one: 200 becomes 91 and -5
    // becomes 0. The last case leaves the bar at 0, which the checks after the loop rely on.
    for (const auto& c : cases) {
      bar.SetScrollPos(c.set);
      EXPECT_EQ(bar.GetScrollPos(), c.kept) << c.set;
    }
    d.Scroll(kScrollBar, ui::SB_LINEDOWN);
    d.Scroll(kScrollBar, ui::SB_PAGEDOWN);
    EXPECT_EQ(bar.GetScrollPos(), 0);  // the owner has not moved it
    // SetScrollPos returns the previous position, which confirms that the line and page requests
    // left the bar at 0.
    EXPECT_EQ(bar.SetScrollPos(40), 0);
    d.DragThumb(kScrollBar, 60);
    EXPECT_EQ(dialog.scrolls, (std::vector<Scroll>{
                                  {kScrollBar, ui::SB_LINEDOWN, 0, false},
                                  {kScrollBar, ui::SB_ENDSCROLL, 0, false},
                                  {kScrollBar, ui::SB_PAGEDOWN, 0, false},
                                  {kScrollBar, ui::SB_ENDSCROLL, 0, false},
                                  {kScrollBar, ui::SB_THUMBTRACK, 60, false},
                                  {kScrollBar, ui::SB_THUMBPOSITION, 60, false},
                                  {kScrollBar, ui::SB_ENDSCROLL, 0, false},
                              }));
    // With no page size the limit is the end of the range itself.
    bar.SetPage(0);
    EXPECT_EQ(bar.GetScrollLimit(), 100);
  });
}

TEST_F(ControlsTest, ProgressBarRangePositionAndSteps) {
  Drive([&](Driver&) {
    auto& progress = Get<ui::ProgressBar>(kProgress);
    progress.SetRange(0, 10);
    // SetPos and StepIt return the position before the change, so the new one has to be read with
    // GetPos.
    EXPECT_EQ(progress.SetPos(4), 0);
    EXPECT_EQ(progress.GetPos(), 4);
    progress.SetStep(1);
    EXPECT_EQ(progress.StepIt(), 4);
    EXPECT_EQ(progress.GetPos(), 5);
    // The sum 5 + 100 is held at the upper end, 10, just as -3 below is held at 0.
    progress.OffsetPos(100);
    EXPECT_EQ(progress.GetPos(), 10);
    progress.SetPos(-3);
    EXPECT_EQ(progress.GetPos(), 0);
  });
}

TEST_F(ControlsTest, CheckBoxesAndRadioGroups) {
  Drive([&](Driver& d) {
    d.Click(kFeatureCheck);
    EXPECT_TRUE(d.Checked(kFeatureCheck));
    EXPECT_EQ(Get<ui::Button>(kFeatureCheck).GetCheck(), ui::BST_CHECKED);
    d.Click(kSecondRadio);
    // Checking the third radio button clears the second, as they share a group.
    d.Click(kThirdRadio);
    EXPECT_FALSE(d.Checked(kSecondRadio));
    EXPECT_TRUE(d.Checked(kThirdRadio));
    // SetCheck changes the button without a BN_CLICKED, so the list below holds the three clicks
    // and nothing else.
    Get<ui::Button>(kThirdRadio).SetCheck(ui::BST_UNCHECKED);
    EXPECT_FALSE(d.Checked(kThirdRadio));
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<int, int>>{{kFeatureCheck, ui::BN_CLICKED},
                                                                 {kSecondRadio, ui::BN_CLICKED},
                                                                 {kThirdRadio, ui::BN_CLICKED}}));
    // A disabled button cannot be clicked.
    Get<ui::Button>(kFeatureCheck).Enable(false);
    d.Click(kFeatureCheck);
    // The box was checked by the first click; had the second one got through, it would have
    // toggled to unchecked.
    EXPECT_TRUE(d.Checked(kFeatureCheck));
    EXPECT_FALSE(d.Enabled(kFeatureCheck));
  });
}

TEST_F(ControlsTest, MultiLineCheckBoxWrapsItsText) {
  Drive([&](Driver& d) {
    const std::u16string text = d.Text(kLongCheck);
    EXPECT_EQ(text, u"A check box whose label needs a second line");
    auto* widget = qobject_cast<QAbstractButton*>(dialog.Item(kLongCheck)->Widget());
    ASSERT_NE(widget, nullptr);
    // The line break exists only in the Qt widget's text. The control's own text, read above,
    // stays as it was set, so code that compares texts should use that one.
    EXPECT_TRUE(widget->text().contains(u'\n'));
    EXPECT_EQ(QString(widget->text()).replace(u'\n', u' '), QString::fromUtf16(text.data(), text.size()));
  });
}

TEST_F(ControlsTest, StaticsShowTextsWithoutTheirMnemonicMarks) {
  Drive([&](Driver&) {
    auto* label = qobject_cast<QLabel*>(dialog.Item(kNameLabel)->Widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Name:"));
    // A doubled mark stands for one literal ampersand, while a single one is removed, so "A && B
    // &c" is shown as "A & B c".
    dialog.Item(kNameLabel)->SetText(u"A && B &c");
    EXPECT_EQ(label->text(), QStringLiteral("A & B c"));
    auto* centred = qobject_cast<QLabel*>(dialog.Item(kCentredLabel)->Widget());
    ASSERT_NE(centred, nullptr);
    EXPECT_TRUE(centred->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_NE(dialog.Item(kEtchedLine), nullptr);
    EXPECT_NE(dialog.Item(kGreyFrame), nullptr);
  });
}

TEST_F(ControlsTest, AccessByIdShowsHidesMovesAndFocuses) {
  Drive([&](Driver& d) {
    ui::Window& edit = *dialog.Item(kNameEdit);
    // The rectangle is in dialog units, so MapDialogRect has to convert it before it can be
    // compared with pixels.
    EXPECT_EQ(d.Geometry(kNameEdit), dialog.MapDialogRect({7, 19, 107, 33}));
    const ui::Rect before = edit.WindowRect();
    edit.MoveTo(20, 30);
    // MoveTo changes only the top left corner; the expected right and bottom edges come from the
    // old width and height.
    EXPECT_EQ(edit.WindowRect(), (ui::Rect{20, 30, 20 + before.Width(), 30 + before.Height()}));
    edit.Show(false);
    EXPECT_FALSE(d.Visible(kNameEdit));
    edit.Show(true);
    EXPECT_TRUE(d.Visible(kNameEdit));
    edit.Enable(false);
    EXPECT_FALSE(d.Enabled(kNameEdit));
    edit.Enable(true);
    dialog.Item(kDigitFreeEdit)->SetFocus();
    EXPECT_TRUE(d.HasFocus(kDigitFreeEdit));
    edit.SetUserData(0x1234);
    EXPECT_EQ(edit.GetUserData(), 0x1234);
    EXPECT_EQ(edit.GetDlgCtrlID(), kNameEdit);
    // Redrawing is switched through Qt's updatesEnabled, so it has to be switched on again for the
    // dialog to repaint.
    dialog.SetRedraw(false);
    EXPECT_FALSE(dialog.Widget()->updatesEnabled());
    dialog.SetRedraw(true);
    dialog.Invalidate(false);
    dialog.Invalidate();
  });
}

}  // namespace

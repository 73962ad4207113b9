// Data exchange runs only when asked, both ways.
#include <gtest/gtest.h>

#include "SampleDialog.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace {

using ui::test::Driver;

// Loads the members into the controls with UpdateData(false), changes the controls as a user
// would, and reads them back with UpdateData(true).
TEST(DataExchange, LoadsControlsAndReadsThemBack) {
  Driver driver;
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    auto& combo = *dialog.ItemAs<ui::ComboBox>(kSortedCombo);
    // The combo items and the trackbar range come before loading, because index 1 and position 33
    // need something to refer to.
    for (auto text : {u"a", u"b", u"c"}) combo.AddString(text);
    dialog.ItemAs<ui::Trackbar>(kTrackbar)->SetRange(0, 50);
    dialog.name = u"Vok";
    dialog.feature = 1;
    // The member holds a zero-based index within the radio group: 2 is kThirdRadio, and
    // kFirstRadio reads back as 0.
    dialog.radio = 2;
    dialog.comboIndex = 1;
    dialog.slider = 33;
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(d.Text(kNameEdit), u"Vok");
    EXPECT_TRUE(d.Checked(kFeatureCheck));
    EXPECT_TRUE(d.Checked(kThirdRadio));
    EXPECT_EQ(d.Selection(kSortedCombo), 1);
    EXPECT_EQ(dialog.ItemAs<ui::Trackbar>(kTrackbar)->GetPos(), 33);
    // The limit of five characters is set on the edit when loading.
    d.Type(kNameEdit, u"12345");
    // "Vok" already uses three of the five characters, so only "12" fits.
    EXPECT_EQ(d.Text(kNameEdit), u"Vok12");

    d.Click(kFeatureCheck);
    d.Click(kFirstRadio);
    d.Select(kSortedCombo, 2);
    d.DragThumb(kTrackbar, 7);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.name, u"Vok12");
    EXPECT_EQ(dialog.feature, 0);
    EXPECT_EQ(dialog.radio, 0);
    EXPECT_EQ(dialog.comboIndex, 2);
    EXPECT_EQ(dialog.slider, 7);

    // No radio button checked reads as -1.
    dialog.ItemAs<ui::Button>(kFirstRadio)->SetCheck(ui::BST_UNCHECKED);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.radio, -1);
    d.Click(ui::IDOK);
  });
}

TEST(DataExchange, RefusesATextLongerThanItsLimitAndNothingExchangesOnItsOwn) {
  Driver driver;
  SampleDialog dialog;
  dialog.name = u"kept";
  const int code = driver.Run(dialog, [&](Driver& d) {
    EXPECT_EQ(d.Text(kNameEdit), u"");  // opening loads nothing
    auto& edit = *dialog.ItemAs<ui::Edit>(kNameEdit);
    // Lifts the edit's own limit, so the eight characters get in and the exchange has to refuse
    // them. It then returns false and puts the focus on the edit at fault.
    edit.SetLimitText(0);
    edit.SetText(u"too long");
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_TRUE(d.HasFocus(kNameEdit));
    edit.SetText(u"short");
    // Set again so that the final check depends only on what OK does, not on the failed exchange.
    dialog.name = u"kept";
    d.Click(ui::IDOK);
  });
  EXPECT_EQ(code, ui::IDOK);
  EXPECT_EQ(dialog.name, u"kept");  // OK did not read the controls
}

}  // namespace

// The controls of the second half of the layer on a running dialog: the report list, the
// owner-drawn combo box, static colours from the dialog, and the IP-address control.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "ControlsDialog.h"
#include "ui/Controls.h"
#include "ui/DataExchange.h"
#include "ui/IpAddressCtrl.h"
#include "ui/ListView.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace {

using ui::test::Driver;

// Runs ControlsDialog under the test driver and checks each control from two sides: through the ui
// wrapper's own calls, and through the Qt widget behind it, by its properties, simulated input or
// grabbed pixels. Owner drawing is followed through dialog.draws, which is cleared before each
// grab so that it holds that paint alone. The last test adds data exchange, moving an address
// between a dialog member and the control in both directions.
QColor ToQColor(ui::COLORREF colour) { return QColor(ui::GetRValue(colour), ui::GetGValue(colour), ui::GetBValue(colour)); }

// Counts matches over the whole image, so a test can ask for a minimum amount of a colour without
// knowing where the text or item lands.
int CountPixels(const QImage& image, const std::function<bool(QColor)>& match) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += match(image.pixelColor(x, y)) ? 1 : 0;
  }
  return count;
}

class ListControlsTest : public testing::Test {
 protected:
  // Declared before the dialog, so it is built first and destroyed last.
  Driver driver;
  ControlsDialog dialog;
};

TEST_F(ListControlsTest, DetailsListHasTwoColumnsFullRowGridAndAColumnSizedToItsText) {
  driver.Run(dialog, [&](Driver& d) {
    auto* list = d.Current().ItemAs<ui::ListView>(kDetailsList);
    ASSERT_NE(list, nullptr);
    list->SetFullRowSelect(true);
    list->SetGridLines(true);
    EXPECT_EQ(list->InsertColumn(0, u"Item", ui::ColumnAlignment::Left, 100), 0);
    EXPECT_EQ(list->InsertColumn(1, u"Value", ui::ColumnAlignment::Right, 100), 1);
    // The third row is empty in both columns, to show that empty text still makes a row that
    // counts.
    const std::u16string rows[][2] = {{u"Job Name :", u"poster"}, {u"Use background black color :", u"On"}, {u"", u""}};
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(list->InsertItem(row, rows[row][0]), row);
      EXPECT_TRUE(list->SetItemText(row, 1, rows[row][1]));
    }
    // Row 3 and column 2 are each one past the end. Both calls must be refused, and the count
    // below must stay at 3, so setting text never adds a row.
    EXPECT_FALSE(list->SetItemText(3, 1, u"no such row"));
    EXPECT_FALSE(list->SetItemText(0, 2, u"no such column"));
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(1, 0), u"Use background black color :");
    EXPECT_EQ(list->GetItemText(0, 1), u"poster");
    EXPECT_EQ(list->GetColumnWidth(0), 100);

    auto* table = qobject_cast<QTableWidget*>(list->Widget());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->showGrid());
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Value");
    EXPECT_TRUE(table->item(0, 1)->textAlignment() & Qt::AlignRight);

    // Column 0 as wide as its longest text, wider than the short one and the heading.
    EXPECT_EQ(list->SetColumnWidth(0, ui::kColumnAutoSize), 1);
    // Measured with the table's own font, so the bounds hold whatever font the machine has. The
    // column must fit the text with less than 20 pixels to spare.
    const QFontMetrics metrics(table->font());
    const int longest = metrics.horizontalAdvance("Use background black color :");
    EXPECT_GE(list->GetColumnWidth(0), longest);
    EXPECT_LT(list->GetColumnWidth(0), longest + 20);

    // Column 1 takes the rest of the client width, which lies inside the frame.
    const ui::Rect client = list->ClientRect();
    EXPECT_LT(client.Width(), list->WindowRect().Width());
    // Once column 0 has its automatic width, the remainder goes to column 1. The sum must equal
    // the viewport width exactly, which also shows that ClientRect leaves out the frame.
    list->SetColumnWidth(1, client.Width() - list->GetColumnWidth(0));
    EXPECT_EQ(list->GetColumnWidth(0) + list->GetColumnWidth(1), table->viewport()->width());

    // A click on the value selects the whole row.
    EXPECT_EQ(list->GetSelectionMark(), -1);
    // Column 1 is chosen on purpose: without full-row selection a click there would select that
    // one cell. visualRect gives viewport coordinates, so the click below is sent to the viewport
    // and not to the table.
    const QRect cell = table->visualRect(table->model()->index(1, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(list->GetSelectionMark(), 1);
    // One selected item for each of the two columns.
    EXPECT_EQ(table->selectedItems().size(), 2);
    d.ProcessEvents();
    Driver::Screenshot(d.Current(), "controls_details_list");

    EXPECT_TRUE(list->DeleteAllItems());
    EXPECT_EQ(list->GetItemCount(), 0);
  });
}

TEST_F(ListControlsTest, OwnerDrawnComboDrawsEachItemThroughTheDialogWithItsState) {
  driver.Run(dialog, [&](Driver& d) {
    auto* combo = d.Current().ItemAs<ui::ComboBox>(kColourCombo);
    ASSERT_NE(combo, nullptr);
    for (const char16_t* text : {u"White", u"Black", u"Custom"}) combo->AddString(text);
    // Only item 1 gets data, so finding 0xB1AC in the recorded draw ties that draw to the right
    // item.
    combo->SetItemData(1, 0xB1AC);
    combo->SetCurSel(1);
    auto* box = qobject_cast<QComboBox*>(combo->Widget());
    // Moves the focus to another control first, since a focused box would be drawn as selected.
    d.Control(kHoverEdit).SetFocus();
    d.ProcessEvents();

    // The closed box: its current item, neither selected nor focused while the box has no focus.
    dialog.draws.clear();
    // grab() paints the widget before it returns, so the draw calls are already recorded on the
    // next line.
    QImage closed = box->grab().toImage();
    ASSERT_EQ(dialog.draws.size(), 1u);
    EXPECT_EQ(dialog.draws[0].controlId, kColourCombo);
    EXPECT_EQ(dialog.draws[0].itemIndex, 1);
    EXPECT_EQ(dialog.draws[0].itemData, 0xB1ACu);
    EXPECT_FALSE(dialog.draws[0].selected);
    EXPECT_FALSE(dialog.draws[0].disabled);
    // The record shows that the dialog was asked to draw; the pixels show that what it drew
    // reached the box.
    EXPECT_GT(CountPixels(closed, [](QColor c) { return c == ToQColor(kItemColour); }), 50);

    // With the focus: selected and focused.
    box->setFocus();
    d.ProcessEvents();
    dialog.draws.clear();
    closed = box->grab().toImage();
    ASSERT_EQ(dialog.draws.size(), 1u);
    EXPECT_TRUE(dialog.draws[0].selected);
    EXPECT_TRUE(dialog.draws[0].focused);
    EXPECT_GT(CountPixels(closed, [](QColor c) { return c == ToQColor(kSelectedItemColour); }), 50);

    // Disabled.
    combo->Enable(false);
    dialog.draws.clear();
    // The image is dropped here because only the recorded state matters.
    box->grab();
    ASSERT_EQ(dialog.draws.size(), 1u);
    EXPECT_TRUE(dialog.draws[0].disabled);
    combo->Enable(true);

    // The dropped-down list: every item, the current one selected.
    box->showPopup();
    d.ProcessEvents();
    dialog.draws.clear();
    // The open list is painted by the view's viewport, not by the box, so that is what has to be
    // grabbed.
    box->view()->viewport()->grab();
    std::vector<std::pair<int, bool>> items;
    for (const ui::DrawItem& item : dialog.draws) items.emplace_back(item.itemIndex, item.selected);
    // Item 1 is selected because SetCurSel(1) still holds; the pairs also fix the drawing order
    // from top to bottom.
    EXPECT_EQ(items, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}));
    for (const ui::DrawItem& item : dialog.draws) EXPECT_GT(item.rect.Height(), 0);
    box->hidePopup();
  });
}

TEST_F(ListControlsTest, StaticColoursComeFromTheDialog) {
  driver.Run(dialog, [&](Driver& d) {
    d.ProcessEvents();
    const QImage red = d.Control(kRedText).Widget()->grab().toImage();
    // The limits are loose because smoothed text edges blend with the background, so few pixels
    // may have the pure colour.
    EXPECT_GT(CountPixels(red, [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }), 20);
    const QImage swatch = d.Control(kSwatch).Widget()->grab().toImage();
    // The centre is sampled to stay clear of any edge.
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), ToQColor(kSwatchColour));
    // A static the dialog does not answer for keeps its usual look: no red.
    const QImage plain = d.Control(kPlainText).Widget()->grab().toImage();
    EXPECT_EQ(CountPixels(plain, [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }), 0);

    auto* combo = d.Current().ItemAs<ui::ComboBox>(kColourCombo);
    // From here on the controls are only filled for the screenshot; nothing further is checked.
    combo->AddString(u"White");
    combo->SetCurSel(0);
    auto* address = d.Current().ItemAs<ui::IpAddressCtrl>(kAddress);
    address->SetAddress(0xC0A80001);
    d.ProcessEvents();
    Driver::Screenshot(d.Current(), "controls_colours");
  });
}

TEST_F(ListControlsTest, IpAddressControlRoundTripsAndCountsItsFields) {
  driver.Run(dialog, [&](Driver& d) {
    auto* address = d.Current().ItemAs<ui::IpAddressCtrl>(kAddress);
    ASSERT_NE(address, nullptr);
    EXPECT_TRUE(address->IsBlank());
    // Starts at 1 so that the 0 expected below proves GetAddress writes its result even when no
    // field is filled.
    uint32_t value = 1;
    EXPECT_EQ(address->GetAddress(value), 0);
    EXPECT_EQ(value, 0u);

    address->SetAddress(0xC0A80001);
    QStringList shown;
    // The four edits are found by object name, octet0 being the high byte: 0xC0A80001 splits into
    // C0, A8, 00, 01, or 192.168.0.1.
    for (int i = 0; i < 4; ++i) shown << address->Widget()->findChild<QLineEdit*>(QString("octet%1").arg(i))->text();
    EXPECT_EQ(shown.join('.'), "192.168.0.1");
    EXPECT_EQ(address->GetAddress(value), 4);
    EXPECT_EQ(value, 0xC0A80001u);
    EXPECT_FALSE(address->IsBlank());

    // Typing: a dot moves on to the next field; a field above 255 is read as 255; changes notify.
    address->ClearAddress();
    EXPECT_TRUE(address->IsBlank());
    address->Widget()->findChild<QLineEdit*>("octet0")->setFocus();
    // Each key goes to the field that has the focus then, as the user's keys do.
    auto type = [&](const char* keys) {
      for (const char* key = keys; *key != 0; ++key) QTest::keyClick(address->Widget()->focusWidget(), *key);
    };
    // Fills two fields, 10 (0x0A) and 1 (0x01). The blank ones count as zero in the value but not
    // in the returned number, giving 2 and 0x0A010000.
    type("10.1");
    EXPECT_EQ(address->GetAddress(value), 2);
    EXPECT_EQ(value, 0x0A010000u);
    // Typing continues in the second field, where 1 becomes 10 (0x0A). The dot moves on and 999 is
    // read as 255 (0xFF), so three fields give 0x0A0AFF00.
    type("0.999");
    EXPECT_EQ(address->GetAddress(value), 3);
    EXPECT_EQ(value, 0x0A0AFF00u);
  });
}

// The address control exchanged with a member, the first octet in the high byte.
class AddressDialog : public ControlsDialog {
 public:
  uint32_t address = 0;
  // One exchange line serves both directions: UpdateData(false) fills the control from the member,
  // UpdateData(true) reads it back.
  void DoDataExchange(ui::DataExchange& exchange) override { ui::DDX_IPAddress(exchange, kAddress, address); }
};

TEST(IpAddressExchange, LoadsTheMemberAndReadsTypedOctetsBack) {
  Driver driver;
  AddressDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    dialog.address = 0xC0A8010A;
    ASSERT_TRUE(dialog.UpdateData(false));
    QStringList shown;
    for (int i = 0; i < 4; ++i) shown << d.Control(kAddress).Widget()->findChild<QLineEdit*>(QString("octet%1").arg(i))->text();
    EXPECT_EQ(shown.join('.'), "192.168.1.10");

    auto* last = d.Control(kAddress).Widget()->findChild<QLineEdit*>("octet3");
    // Selects the old 10 so that the typed digits replace it and are not added to it.
    last->selectAll();
    QTest::keyClicks(last, "77");
    ASSERT_TRUE(dialog.UpdateData(true));
    // Only the low byte changes: 77 is 0x4D, while 192.168.1 stays as it was loaded.
    EXPECT_EQ(dialog.address, 0xC0A8014Du);
  });
}

}  // namespace

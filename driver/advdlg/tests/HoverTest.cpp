// Help texts: moves over the dialog and its controls show the text of the help group under the
// mouse; the transparent-colour list shows its own through the event filter on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include "AdvancedDlgIds.h"
#include "DialogFixture.h"
#include "HelpGroups.h"
#include "ui/StringTable.h"
#include "ui_modules/AdvancedDlgModule.h"

namespace advdlg::test {
namespace {

using ui::test::Driver;

QWindow* WindowOf(ui::Window& window) { return window.Widget()->window()->windowHandle(); }

std::u16string HelpText(int group) { return *ui::LoadString(AdvancedDlgModule(), IDS_HELP_BASE + group, 1033); }

void MoveTo(Driver& d, QPoint point) {
  QTest::mouseMove(WindowOf(d.Current()), point);
  d.ProcessEvents();
}

class HoverTest : public DialogTest {};

TEST_F(HoverTest, EachGroupAreaShowsItsHelpText) {
  Block block = DefaultBlock();
  Run(block, [](Driver& d, CAdvancedDlg& dialog) {
    EXPECT_EQ(dialog.ShownHelpGroup(), -1);
    // A control's own place lies in its group's area.
    const std::pair<int, int> controls[] = {{IDC_TOLERANCE, 3}, {IDC_UNIDIRECTION, 18}, {IDC_CUSTOM, 2},
                                            {IDC_CHOKE_LABEL, 4}, {IDC_MINWHITE_LABEL, 20}, {IDC_BLACK_LABEL, 21}};
    for (const auto& [id, group] : controls) {
      const ui::Rect place = d.Geometry(id);
      MoveTo(d, QPoint(place.left + 3, place.top + 3));
      EXPECT_EQ(d.Text(IDC_HELP_TEXT), HelpText(group)) << id;
    }
    EXPECT_EQ(d.Text(IDC_HELP_TEXT), HelpText(21));
    EXPECT_EQ(HelpText(3), u"How far a color may differ from the transparent color and still be treated as transparent.");
    // The middle of every area.
    for (const HelpGroup& group : HelpGroups()) {
      const ui::Rect area = dialog.HelpArea(group.group);
      ASSERT_GT(area.Width(), 0) << group.group;
      MoveTo(d, QPoint((area.left + area.right) / 2, (area.top + area.bottom) / 2));
      EXPECT_EQ(dialog.ShownHelpGroup(), group.group);
      EXPECT_EQ(d.Text(IDC_HELP_TEXT), HelpText(group.group));
    }
    // Outside every area (the help text itself): the text stays.
    const ui::Rect help = d.Geometry(IDC_HELP_TEXT);
    MoveTo(d, QPoint(help.left + 2, help.top + 2));
    EXPECT_EQ(d.Text(IDC_HELP_TEXT), HelpText(HelpGroups().back().group));
  });
}

TEST_F(HoverTest, MovesOverTheListShowItsTextThroughTheFilter) {
  Block block = DefaultBlock();
  Run(block, [](Driver& d, CAdvancedDlg& dialog) {
    MoveTo(d, QPoint(d.Geometry(IDC_UNIDIRECTION).left + 2, d.Geometry(IDC_UNIDIRECTION).top + 2));
    ASSERT_EQ(dialog.ShownHelpGroup(), 18);
    // Straight to the list control, as its own window procedure would receive it.
    QWidget* list = d.Control(IDC_TRANS_LIST).Widget();
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), list->mapToGlobal(QPointF(4, 4)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list, &move);
    EXPECT_EQ(dialog.ShownHelpGroup(), kTransColorHelpGroup);
    EXPECT_EQ(d.Text(IDC_HELP_TEXT), HelpText(kTransColorHelpGroup));
  });
}

}  // namespace
}  // namespace advdlg::test

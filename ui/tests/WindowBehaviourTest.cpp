// Window behaviours of running dialogs: dropped files, mouse moves over controls reaching the
// dialog, a control watching its own moves, mouse capture, and the system menu's items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "ControlsDialog.h"
#include "ui/Messages.h"
#include "ui/MouseTracking.h"
#include "ui/Painter.h"
#include "ui/SystemMenu.h"
#include "ui/test/Driver.h"

namespace {

using ui::test::Driver;

// Sends synthetic Qt events to a running ControlsDialog and compares what its handlers recorded
// with what was sent. The test body sets switches on the dialog, Driver::Run executes a script
// while the dialog is open, and the records are read in the script or after Run returns. Mouse
// events go to the top-level window in window coordinates, so that Qt itself picks the widget
// under the pointer; drops and the context menu event are sent straight to the dialog's widget.
QWindow* WindowOf(ui::Window& window) { return window.Widget()->window()->windowHandle(); }

// A point of a control in the dialog's client coordinates.
QPoint InDialog(Driver& d, int id, QPoint offset) {
  // mapTo needs the dialog's widget to be an ancestor of the control's.
  return d.Control(id).Widget()->mapTo(d.Current().Widget(), offset);
}

class WindowBehaviourTest : public testing::Test {
 protected:
  Driver driver;
  ControlsDialog dialog;

  // Plays a drag as Qt delivers it: a target that does not accept the enter event gets no drop.
  // The events hold a pointer to the local mime data, which is enough because sendEvent returns
  // after the event is handled.
  void Drop(Driver& d, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QWidget* target = d.Current().Widget();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
};

TEST_F(WindowBehaviourTest, DroppedFilesGiveTheFirstLocalFileWhole) {
  driver.Run(dialog, [&](Driver& d) {
    Drop(d, {QUrl::fromLocalFile("/tmp/jobs/first job.zkxp"), QUrl::fromLocalFile("/tmp/second.zkxp")});
    Drop(d, {QUrl("https://example.invalid/remote.zkxp")});
    // Longer than the platform's 360 characters: delivered whole, never cut into another name.
    const QString longPath = "/tmp/" + QString(400, 'a') + ".zkxp";
    // The remote address comes first here, so the handler has to pass over it to reach the local
    // file. The drop before this one has no local file and must record nothing, which leaves two
    // records for three drops.
    Drop(d, {QUrl("https://example.invalid/x"), QUrl::fromLocalFile(longPath)});
  });
  ASSERT_EQ(dialog.drops.size(), 2u);
  EXPECT_EQ(dialog.drops[0], u"/tmp/jobs/first job.zkxp");
  // "/tmp/", the 400 letters and ".zkxp": 410 characters.
  EXPECT_EQ(dialog.drops[1].size(), 5u + 400u + 5u);
}

TEST_F(WindowBehaviourTest, DroppedFilesComeAllInOrderUpTo4095Bytes) {
  // Linux's limit of 4096 bytes for a path counts the terminating zero, so 5 + 4090 bytes just fit
  // and one more does not.
  const QString longest = "/tmp/" + QString(4090, 'b');      // 4095 bytes: a name Linux takes
  const QString tooLong = "/tmp/" + QString(4091, 'c');      // 4096 bytes: none
  const QString wide = "/tmp/" + QString(2045, QChar(0x00E9));  // 4095 bytes of 2-byte characters
  driver.Run(dialog, [&](Driver& d) {
    Drop(d, {QUrl::fromLocalFile("/tmp/one.png"), QUrl("https://example.invalid/x"), QUrl::fromLocalFile("/tmp/two.jpg"),
             QUrl::fromLocalFile(tooLong), QUrl::fromLocalFile(longest), QUrl::fromLocalFile(wide)});
  });
  ASSERT_EQ(dialog.dropLists.size(), 1u);
  const auto& files = dialog.dropLists[0];
  // Six items were dropped; the remote address and the 4096-byte path are left out without ending
  // the list, and the rest keep their order.
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0], u"/tmp/one.png");
  EXPECT_EQ(files[1], u"/tmp/two.jpg");
  EXPECT_EQ(files[2].size(), 4095u);
  // Sizes count UTF-16 units, not bytes: 2050 here for a path of 5 + 2 * 2045 = 4095 bytes in
  // UTF-8.
  EXPECT_EQ(files[3].size(), 5u + 2045u);
  // The first-file handler still sees the first.
  ASSERT_EQ(dialog.drops.size(), 1u);
  EXPECT_EQ(dialog.drops[0], u"/tmp/one.png");
}

TEST_F(WindowBehaviourTest, MovesOverControlsReachTheDialogInItsCoordinates) {
  dialog.trackChildren = true;
  std::vector<ui::Point> expected = {{3, 3}};
  driver.Run(dialog, [&](Driver& d) {
    QWindow* window = WindowOf(d.Current());
    QTest::mouseMove(window, QPoint(3, 3));  // the dialog itself
    // The edit comes first, which makes expected[1] its point in the last check of this test.
    for (const auto& [id, offset] : {std::pair{kHoverEdit, QPoint(5, 4)}, std::pair{kColourCombo, QPoint(7, 6)}}) {
      // The control's place from the template, in pixels of this dialog.
      const ui::Rect place = d.Control(id).WindowRect();
      expected.push_back({place.left + offset.x(), place.top + offset.y()});
      QTest::mouseMove(window, InDialog(d, id, offset));
    }
    d.ProcessEvents();
  });
  std::vector<ui::Point> points;
  for (const auto& move : dialog.moves) points.push_back(move.point);
  EXPECT_EQ(points, expected);
  EXPECT_GT(expected[1].x, 300);  // the edit is well inside the dialog, not at its corner
}

// The counterpart of the test above: the same move over the edit, with trackChildren left as the
// dialog has it.
TEST_F(WindowBehaviourTest, WithoutTrackingMovesOverControlsStayWithTheControls) {
  driver.Run(dialog, [&](Driver& d) {
    QTest::mouseMove(WindowOf(d.Current()), InDialog(d, kHoverEdit, QPoint(5, 4)));
    d.ProcessEvents();
  });
  EXPECT_TRUE(dialog.moves.empty());
}

TEST_F(WindowBehaviourTest, AWatchedControlSeesItsOwnMovesInItsCoordinates) {
  // The watcher keeps a reference to this vector, so it is declared outside the script and
  // outlives the run.
  std::vector<ui::Point> seen;
  driver.Run(dialog, [&](Driver& d) {
    ui::WatchMouseMoves(d.Control(kColourCombo), [&](unsigned, ui::Point point) { seen.push_back(point); });
    QWindow* window = WindowOf(d.Current());
    QTest::mouseMove(window, InDialog(d, kColourCombo, QPoint(9, 4)));
    // A move over another control must add nothing to the watched one's list.
    QTest::mouseMove(window, InDialog(d, kHoverEdit, QPoint(2, 2)));
    d.ProcessEvents();
  });
  EXPECT_EQ(seen, (std::vector<ui::Point>{{9, 4}}));
}

TEST_F(WindowBehaviourTest, CaptureKeepsMovesWithTheDialogUntilReleased) {
  dialog.captureOnPress = true;
  driver.Run(dialog, [&](Driver& d) {
    QWindow* window = WindowOf(d.Current());
    const QPoint overEdit = InDialog(d, kHoverEdit, QPoint(5, 4));
    // A drag that starts on the dialog: moves over a control and far outside still arrive.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(window, overEdit);
    QTest::mouseMove(window, QPoint(-40, 900));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(-40, 900));
    d.ProcessEvents();
    std::vector<ControlsDialog::Move> dragged;
    for (const auto& move : dialog.moves) {
      // Keeps the moves of the drag and drops any recorded without the left button.
      if (move.flags & ui::MK_LBUTTON) dragged.push_back(move);
    }
    // A failed ASSERT in the script returns from the lambda alone; Run and the rest of the test
    // body still go on.
    ASSERT_EQ(dragged.size(), 2u);
    EXPECT_EQ(dragged[0].point, (ui::Point{overEdit.x(), overEdit.y()}));
    EXPECT_EQ(dragged[1].point, (ui::Point{-40, 900}));
    EXPECT_EQ(dialog.releases, (std::vector<ui::Point>{{-40, 900}}));
    // The grab must have ended with the button release, or the second half would start with
    // capture already held.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // Capture taken without a button held, then released.
    dialog.moves.clear();
    ui::SetCapture(d.Current());
    QTest::mouseMove(window, overEdit);
    ui::ReleaseCapture();
    // One pixel further, so that the pointer really moves. With capture released the move belongs
    // to the edit again, and the dialog's count below stays at one.
    QTest::mouseMove(window, overEdit + QPoint(1, 0));
    d.ProcessEvents();
    ASSERT_EQ(dialog.moves.size(), 1u);
    EXPECT_EQ(dialog.moves[0].point, (ui::Point{overEdit.x(), overEdit.y()}));
    EXPECT_EQ(dialog.moves[0].flags, 0u);
  });
}

TEST_F(WindowBehaviourTest, SystemMenuItemsReachOnSysCommandFromTheContextMenuAndAltSpace) {
  driver.Run(dialog, [&](Driver& d) {
    QWidget* widget = d.Current().Widget();
    EXPECT_FALSE(ui::AppendSystemMenuItem(d.Current(), ui::SC_CLOSE, u"Platform's own"));
    // The platform keeps the low four bits of a system command for itself, so an item's id must be
    // a multiple of 16: 17 is 0x11 and is refused, while the dialog's own item uses 16. The text
    // check below also shows that the refused items left no trace in the menu.
    EXPECT_FALSE(ui::AppendSystemMenuItem(d.Current(), 17, u"Low bits set"));
    EXPECT_FALSE(ui::AppendSystemMenuItem(d.Current(), 0, u"None"));

    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    // sendEvent returns after the event is handled, so the menu has to open without a blocking
    // loop for the script to go on and find it.
    QApplication::sendEvent(widget, &click);
    auto* menu = widget->findChild<QMenu*>("systemMenu");
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(texts, QStringList{"&About Controls..."});
    menu->actions().front()->trigger();
    menu->close();
    d.ProcessEvents();
    EXPECT_EQ(dialog.sysCommands, (std::vector<unsigned>{16}));

    QTest::keyClick(widget, Qt::Key_Space, Qt::AltModifier);
    d.ProcessEvents();
    // Looked up again instead of reusing the first pointer, since the second opening may have
    // built a new menu.
    menu = widget->findChild<QMenu*>("systemMenu");
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->trigger();
    menu->close();
    // No events are processed between the trigger and this check, so the command must arrive
    // directly.
    EXPECT_EQ(dialog.sysCommands, (std::vector<unsigned>{16, 16}));
    EXPECT_TRUE(dialog.cancels.empty());
    // Comes last because it ends the dialog; the effects are checked after Run has returned.
    d.CloseBox();
  });
  // The close box is SC_CLOSE, whose default is Cancel.
  EXPECT_EQ(dialog.sysCommands, (std::vector<unsigned>{16, 16, ui::SC_CLOSE}));
  EXPECT_EQ(dialog.cancels.size(), 1u);
}

}  // namespace

// The message dialog and the Save dialog as a user sees them, rendered offscreen.
#include <QApplication>
#include <QFileDialog>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

#include "MessageDlg.h"
#include "MessengerFixture.h"
#include "MessengerIds.h"
#include "ui/CommonDialogs.h"
#include "ui/Messages.h"
#include "ui/TestHooks.h"

namespace messenger::test {
namespace {

TEST_F(MessengerTest, MessageDialogShowsTheTextCentredOnTop) {
  CMessageDlg dialog(u"The print file could not be copied to the chosen folder.");
  fs::path shot;
  // The script runs inside DoModal, while the dialog is up. It leaves the dialog open, and the
  // fixture's hook then closes it with OK, the result expected below.
  modalScript_ = [&](ui::Dialog&) {
    EXPECT_EQ(dialog.Item(IDC_MESSAGE_TEXT)->GetText(), u"The print file could not be copied to the chosen folder.");
    EXPECT_EQ(dialog.GetText(), u"Quorvel Zub Printer");
    EXPECT_TRUE(dialog.Widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Centred by the placement rule; the frame's margins, known only once the dialog is shown,
    // may shift it by a few pixels.
    const ui::Rect frame = dialog.WindowRect();
    const QRect desktop = dialog.Widget()->screen()->geometry();
    // On a desktop 800 wide, a frame 300 wide should start at 400 - 150 = 250, and 246 to 254
    // passes.
    EXPECT_NEAR(frame.left, desktop.width() / 2 - frame.Width() / 2, 4);
    EXPECT_NEAR(frame.top, desktop.height() / 2 - frame.Height() / 2, 4);
    shot = ui::test::Driver::Screenshot(dialog, "lummsg-message");
  };
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_TRUE(fs::exists(shot));
}

TEST_F(MessengerTest, SaveDialogListsThePrintFileFilters) {
  // The fixture's driver would otherwise answer the request and no dialog widget would exist to
  // inspect.
  ui::SetCommonDialogHookForTesting(nullptr);  // the real dialog
  ui::FileDialogOptions options;
  options.open = false;
  options.filter = u"Vok pro-Roll Print File (*.zkxpr)|*.zkxpr|Vok pro Print File (*.zkxp)|*.zkxp|All Files|*.*||";
  // The filters are counted from 1, so 2 selects the *.zkxp entry.
  options.selectedFilter = 2;
  options.defaultExtension = u"zkxp";
  options.initialPath = u"shirt.zkxp";
  options.centredOnTop = true;
  QString selectedFilter;
  QStringList filters;
  bool topmost = false;
  fs::path shot;
  // ShowFileDialog blocks until the dialog closes, so the inspection is queued beforehand and runs
  // from the dialog's own event loop.
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // The values are copied out here and compared after the call, when the dialog is closed.
    selectedFilter = dialog->selectedNameFilter();
    filters = dialog->nameFilters();
    topmost = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Without the variable the picture goes below the current directory.
    const char* source = std::getenv("DUVIDU_SOURCE_DIR");
    shot = fs::path(source != nullptr ? source : ".") / "build" / "screenshots" / "lummsg-save.png";
    fs::create_directories(shot.parent_path());
    dialog->grab().save(QString::fromStdString(shot.string()), "PNG");
    // Rejecting ends the blocking call. It counts as a cancel, so the outcome has neither a path
    // nor the failed mark.
    dialog->reject();
  });
  const ui::FileDialogOutcome outcome = ui::ShowFileDialog(options);
  EXPECT_FALSE(outcome.path.has_value());
  EXPECT_FALSE(outcome.failed);
  // The *.* pattern of the last filter is expected back as a plain *.
  EXPECT_EQ(filters, QStringList({"Vok pro-Roll Print File (*.zkxpr)", "Vok pro Print File (*.zkxp)", "All Files (*)"}));
  EXPECT_EQ(selectedFilter, "Vok pro Print File (*.zkxp)");
  EXPECT_TRUE(topmost);
  EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
}  // namespace messenger::test

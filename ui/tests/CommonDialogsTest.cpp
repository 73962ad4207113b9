// The common dialogs: filter strings as Qt filters, the default extension, the overwrite
// question, the colour chooser's table of custom colours and the folder browser, through the
// test hook and on the real Qt dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "ui/CommonDialogs.h"
#include "ui/Messages.h"
#include "ui/TestHooks.h"
#include "ui/test/Driver.h"

namespace {

using ui::CommonDialogAnswer;
using ui::CommonDialogKind;
using ui::CommonDialogRequest;
using ui::test::Driver;

std::u16string U16(const QString& text) { return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), text.size()); }
QString Q(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// An OK answer with a path, as if the user had picked it; the other fields keep their defaults.
CommonDialogAnswer Chosen(std::u16string path) {
  CommonDialogAnswer answer;
  answer.code = ui::IDOK;
  answer.path = std::move(path);
  return answer;
}

// `name` is printed when a case fails, to tell the table's rows apart.
struct FilterCase {
  const char* name;
  std::u16string filter;
  std::vector<std::u16string> expected;
};

// A filter string alternates descriptions and pattern lists, separated by bars. The bracketed
// patterns in a description are replaced by the real ones, joined by spaces, and *.* becomes *,
// since on Linux a name need not contain a dot. An empty description ends the list, so B after
// "||" is dropped, while a pair without usable patterns is just skipped: "Nothing|;|Some|*.s||"
// leaves "Some (*.s)".
TEST(CommonDialogs, FilterStringsBecomeQtFilters) {
  const FilterCase cases[] = {
      {"viewer", u"ZKXPFile (*.zkxpr;*.zkxp;*.zkx2)|*.zkxpr;*.zkxp;*.zkx2|All files (*.*)|*.*||",
       {u"ZKXPFile (*.zkxpr *.zkxp *.zkx2)", u"All files (*)"}},
      {"transfer, one bar", u"Vok pro Trans File (*.zktr)|*.zktr|All Files (*.*)|*.*|",
       {u"Vok pro Trans File (*.zktr)", u"All Files (*)"}},
      {"firmware", u"QWF File (*.qwf)|*.qwf|All files (*.*)|*.*||", {u"QWF File (*.qwf)", u"All files (*)"}},
      {"no bars at the end", u"Text|*.txt", {u"Text (*.txt)"}},
      {"spaces around patterns", u"Pictures (*.png; *.bmp)| *.png ; *.bmp |", {u"Pictures (*.png *.bmp)"}},
      {"nothing after the end", u"A (*.a)|*.a||B|*.b||", {u"A (*.a)"}},
      {"description without patterns", u"Only a name", {}},
      {"empty", u"", {}},
      {"empty pattern field", u"Nothing|;|Some|*.s||", {u"Some (*.s)"}},
  };
  for (const FilterCase& c : cases) EXPECT_EQ(ui::QtFileFilters(c.filter), c.expected) << c.name;
}

// The extension may be given with or without its dot. A dot counts just in the last path
// component, so /home/u.d/job still gets .qwf, and a path ending in a slash has no name to extend.
TEST(CommonDialogs, DefaultExtensionIsAppendedOnlyToNamesWithoutOne) {
  const struct {
    std::u16string path, extension, expected;
  } cases[] = {
      {u"/home/u/job", u"zkxp", u"/home/u/job.zkxp"},
      {u"/home/u/job", u".zktr", u"/home/u/job.zktr"},
      {u"/home/u/job.txt", u"zkxp", u"/home/u/job.txt"},
      {u"/home/u.d/job", u"qwf", u"/home/u.d/job.qwf"},
      {u"job", u"qwf", u"job.qwf"},
      {u"/home/u/job", u"", u"/home/u/job"},
      {u"/home/u/", u"qwf", u"/home/u/"},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::WithDefaultExtension(c.path, c.extension), c.expected) << Q(c.path).toStdString();
}

// Each test gets a new Driver and temporary folder, so recorded requests start empty and indexes
// into Requests() count from this test's first dialog.
class CommonDialogsTest : public testing::Test {
 protected:
  Driver driver;
  QTemporaryDir folder;
  std::u16string Path(const char* name) const { return U16(folder.filePath(name)); }
};

TEST_F(CommonDialogsTest, OpenDialogShowsQtFiltersAndReturnsTheNameWithTheDefaultExtension) {
  driver.AnswerDialogs([&](const CommonDialogRequest&) { return Chosen(Path("typed")); });
  ui::FileDialogOptions options;
  options.filter = u"ZKXPFile (*.zkxpr;*.zkxp;*.zkx2)|*.zkxpr;*.zkxp;*.zkx2|All files (*.*)|*.*||";
  options.defaultExtension = u"zkxp";
  options.initialPath = u"/srv/jobs/first.zkxp";
  // The hook answers "typed" without an extension, so the ending in the result must have been
  // added after the dialog closed.
  EXPECT_EQ(ui::FileDialog(options), Path("typed.zkxp"));

  ASSERT_EQ(driver.Requests().size(), 1u);
  const CommonDialogRequest& request = driver.Requests()[0];
  EXPECT_EQ(request.kind, CommonDialogKind::FileOpen);
  EXPECT_EQ(request.owner, nullptr);
  EXPECT_EQ(request.initialPath, u"/srv/jobs/first.zkxp");
  EXPECT_EQ(request.qtFilters, (std::vector<std::u16string>{u"ZKXPFile (*.zkxpr *.zkxp *.zkx2)", u"All files (*)"}));
  // An open dialog replaces nothing, so it does not ask for the overwrite question.
  EXPECT_FALSE(request.confirmOverwrite);
}

TEST_F(CommonDialogsTest, CancelledOrEmptyAnswerChoosesNothing) {
  ui::FileDialogOptions options;
  // The path in a cancelled answer must be ignored: the code decides first.
  driver.AnswerDialogs([](const CommonDialogRequest&) { return CommonDialogAnswer{ui::IDCANCEL, u"/tmp/x", 0}; });
  EXPECT_EQ(ui::FileDialog(options), std::nullopt);
  driver.AnswerDialogs([](const CommonDialogRequest&) { return Chosen(u""); });
  EXPECT_EQ(ui::FileDialog(options), std::nullopt);
  // The answer with the empty path is still installed, so the folder browser is checked against
  // the same rule.
  EXPECT_EQ(ui::BrowseForFolder(nullptr, u"Folder", u"/tmp"), std::nullopt);
}

TEST_F(CommonDialogsTest, SaveAsAsksBeforeReplacingAndComesBackWhenDeclined) {
  // The temporary stream closes at the end of this statement, so the file exists on disk before
  // the dialog is asked for.
  std::ofstream(Q(Path("old.zktr")).toStdString()) << "kept";
  // Two rounds: "old" becomes old.zktr, which exists, and No brings the save dialog back; then
  // old.zktr is chosen and Yes accepts it.
  std::vector<CommonDialogAnswer> answers = {Chosen(Path("old")), CommonDialogAnswer{ui::IDNO, {}, 0},
                                             Chosen(Path("old.zktr")), CommonDialogAnswer{ui::IDYES, {}, 0}};
  size_t next = 0;
  // at() throws on a fifth request, so a dialog that kept asking would not go unnoticed.
  driver.AnswerDialogs([&](const CommonDialogRequest&) { return answers.at(next++); });
  ui::FileDialogOptions options;
  options.open = false;
  options.defaultExtension = u".zktr";
  EXPECT_EQ(ui::FileDialog(options), Path("old.zktr"));

  std::vector<CommonDialogKind> kinds;
  for (const auto& request : driver.Requests()) kinds.push_back(request.kind);
  EXPECT_EQ(kinds, (std::vector<CommonDialogKind>{CommonDialogKind::FileSave, CommonDialogKind::MessageBox,
                                                  CommonDialogKind::FileSave, CommonDialogKind::MessageBox}));
  EXPECT_TRUE(driver.Requests()[0].confirmOverwrite);
  // The question names the file with its extension, which shows that the extension is added before
  // the check for an existing file. Testing plain "old" would find nothing and replace old.zktr
  // silently.
  EXPECT_NE(driver.Requests()[1].text.find(Path("old.zktr")), std::u16string::npos);
  EXPECT_EQ(driver.Requests()[1].buttons, ui::MB_YESNO);

  // A new name, or a dialog told not to ask, asks nothing.
  driver.AnswerDialogs([&](const CommonDialogRequest&) { return Chosen(Path("new")); });
  EXPECT_EQ(ui::FileDialog(options), Path("new.zktr"));
  options.confirmOverwrite = false;
  driver.AnswerDialogs([&](const CommonDialogRequest&) { return Chosen(Path("old")); });
  EXPECT_EQ(ui::FileDialog(options), Path("old.zktr"));
  // Four requests from the first call, then one each for the new name and for the dialog told not
  // to ask.
  EXPECT_EQ(driver.Requests().size(), 6u);
}

// The 16 custom colours go into the request, and the answer's version is written back into the
// caller's table on OK. Slot 5 changes and slot 0 survives, and the second call hands the updated
// table in again.
TEST_F(CommonDialogsTest, ColourChooserKeepsTheCallersCustomColoursBetweenCalls) {
  std::array<ui::COLORREF, 16> table{};
  table[0] = ui::RGB(0, 199, 0);
  driver.AnswerDialogs([](const CommonDialogRequest& request) {
    CommonDialogAnswer answer;
    answer.code = ui::IDOK;
    answer.colour = ui::RGB(10, 20, 30);
    answer.customColours = request.customColours;
    (*answer.customColours)[5] = ui::RGB(10, 20, 30);
    return answer;
  });
  EXPECT_EQ(ui::ChooseColour(nullptr, ui::RGB(1, 2, 3), table), ui::RGB(10, 20, 30));
  EXPECT_EQ(table[5], ui::RGB(10, 20, 30));
  EXPECT_EQ(table[0], ui::RGB(0, 199, 0));

  // A cancelled chooser gives no colour and leaves the table as it was.
  driver.AnswerDialogs([](const CommonDialogRequest&) { return CommonDialogAnswer{ui::IDCANCEL, {}, 0}; });
  EXPECT_EQ(ui::ChooseColour(nullptr, ui::RGB(10, 20, 30), table), std::nullopt);
  ASSERT_EQ(driver.Requests().size(), 2u);
  EXPECT_EQ(driver.Requests()[1].kind, CommonDialogKind::Colour);
  EXPECT_EQ(driver.Requests()[1].initialColour, ui::RGB(10, 20, 30));
  EXPECT_EQ(driver.Requests()[1].customColours[5], ui::RGB(10, 20, 30));
  EXPECT_EQ(table[5], ui::RGB(10, 20, 30));
}

TEST_F(CommonDialogsTest, FolderBrowserGetsItsTitleAndStartingFolder) {
  driver.AnswerDialogs([&](const CommonDialogRequest&) { return Chosen(Path("logs")); });
  EXPECT_EQ(ui::BrowseForFolder(nullptr, u"Select a folder", u"/var/log"), Path("logs"));
  ASSERT_EQ(driver.Requests().size(), 1u);
  EXPECT_EQ(driver.Requests()[0].kind, CommonDialogKind::Folder);
  EXPECT_EQ(driver.Requests()[0].caption, u"Select a folder");
  EXPECT_EQ(driver.Requests()[0].initialPath, u"/var/log");
  EXPECT_FALSE(ui::DocumentsFolder().empty());
}

// The real Qt dialogs, answered from inside their modal loops.
class RealCommonDialogsTest : public CommonDialogsTest {
 protected:
  // The base fixture's Driver has installed its hook by the time this body runs, so clearing it
  // here lets the real dialogs open while the offscreen platform stays in force.
  RealCommonDialogsTest() { ui::SetCommonDialogHookForTesting(nullptr); }

  // Must be called before the dialog is opened: the opening call blocks, and the queued timer
  // fires inside its modal loop. `act` is copied into the timer; the locals it captures by
  // reference stay alive because the test is still inside that blocking call.
  template <typename T>
  static void WhenShown(std::function<void(T&)> act) {
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        ADD_FAILURE() << "no dialog shown";
        // A modal window of another type is closed, as the test would otherwise hang in its loop.
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
        return;
      }
      act(*dialog);
    });
  }
};

TEST_F(RealCommonDialogsTest, FileDialogListsTheFiltersAndAppendsTheExtension) {
  QStringList filters;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    filters = dialog.nameFilters();
    // The name is selected without an extension, so the result checks that .zktr is added with the
    // real dialog too.
    dialog.selectFile(folder.filePath("saved"));
    static_cast<QDialog&>(dialog).accept();  // QFileDialog hides accept()
  });
  ui::FileDialogOptions options;
  options.open = false;
  options.filter = u"Vok pro Trans File (*.zktr)|*.zktr|All Files (*.*)|*.*|";
  options.defaultExtension = u".zktr";
  options.initialPath = Path("");
  EXPECT_EQ(ui::FileDialog(options), Path("saved.zktr"));
  EXPECT_EQ(filters, (QStringList{"Vok pro Trans File (*.zktr)", "All Files (*)"}));
}

TEST_F(RealCommonDialogsTest, FolderBrowserStartsOnTheGivenFolder) {
  // The folder has to exist first, because a file dialog can only show a directory that is there.
  ASSERT_TRUE(QDir(folder.path()).mkdir("start"));
  QString shownFolder, title;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    shownFolder = dialog.directory().absolutePath();
    title = dialog.windowTitle();
    // Rejecting ends the loop and must come out as nullopt, although a folder was shown.
    dialog.reject();
  });
  EXPECT_EQ(ui::BrowseForFolder(nullptr, u"Select a folder", Path("start")), std::nullopt);
  EXPECT_EQ(shownFolder, folder.filePath("start"));
  EXPECT_EQ(title, "Select a folder");
}

// Table slots and Qt's custom colour slots share their index. Qt keeps its slots per application
// rather than per dialog, so the chooser has to load the table before showing and read it back
// after OK: slot 2 shows the caller's colour inside the dialog, and slot 7, changed there, arrives
// in table[7].
TEST_F(RealCommonDialogsTest, ColourChooserShowsAndUpdatesTheCustomColours) {
  std::array<ui::COLORREF, 16> table{};
  table[2] = ui::RGB(255, 108, 0);
  QColor shownCustom, shownInitial;
  WhenShown<QColorDialog>([&](QColorDialog& dialog) {
    shownCustom = QColorDialog::customColor(2);
    shownInitial = dialog.currentColor();
    QColorDialog::setCustomColor(7, QColor(1, 2, 3));
    dialog.setCurrentColor(QColor(40, 50, 60));
    dialog.accept();
  });
  EXPECT_EQ(ui::ChooseColour(nullptr, ui::RGB(9, 8, 7), table), ui::RGB(40, 50, 60));
  EXPECT_EQ(shownCustom, QColor(255, 108, 0));
  EXPECT_EQ(shownInitial, QColor(9, 8, 7));
  EXPECT_EQ(table[7], ui::RGB(1, 2, 3));
  EXPECT_EQ(table[2], ui::RGB(255, 108, 0));
}

}  // namespace

// The main dialog driven headless with print files from the test-side builder: the layer list,
// loading and its error messages, the keys and buttons that end (or do not end) the dialog, the
// saving mode, dropped files, the White Data switch, the background colour, the delayed layout
// after resizing, zoom, scrolling and dragging, the details and About boxes, and a screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "PUXQuickDlg.h"
#include "ViewerIds.h"
#include "ViewerTestJobs.h"
#include "ZkpFile.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace viewer {
namespace {

using test::JobOptions;
using ui::test::Driver;

// Converts channel by channel so that a dialog colour can be compared with a QImage pixel: qRgb
// also sets the alpha to 255, which an opaque grabbed picture returns too.
QRgb Rgb(ui::COLORREF colour) { return qRgb(ui::GetRValue(colour), ui::GetGValue(colour), ui::GetBValue(colour)); }

// Each test gets a fresh fixture. The usual pattern is to write the print files, name one as the
// argument, then do the clicks and checks in the callback given to driver.Run, while the dialog is
// open. Exit codes and recorded requests are checked after Run has returned.
class MainDialogTest : public testing::Test {
 protected:
  // The arguments are set for the whole process, so they are cleared even after a failed
  // assertion; otherwise the next test's dialog would open with this test's path.
  void TearDown() override { SetViewerArgumentsForTesting(std::nullopt); }

  // The dialog opens `path` as the process's first argument.
  void OpenWith(const std::u16string& path) { SetViewerArgumentsForTesting(std::vector<std::u16string>{u"lumview", path}); }

  // Sends the enter event and then the drop straight to the dialog's widget. sendEvent delivers
  // before it returns, which matters because `data` and both events live on this stack. The drop
  // is sent whether or not the enter was accepted, and the file need not exist, so refusals can be
  // tested too.
  void Drop(Driver& d, const QString& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QWidget* target = d.Current().Widget();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }

  // Error boxes the dialog showed, by their text.
  std::vector<std::u16string> Boxes() const {
    // Keeps the order in which the boxes appeared and leaves out other requests such as the Open
    // dialog, so tests can match boxes to their actions by index.
    std::vector<std::u16string> texts;
    for (const auto& request : driver.Requests()) {
      if (request.kind == ui::CommonDialogKind::MessageBox) texts.push_back(request.text);
    }
    return texts;
  }

  // Members are destroyed in reverse order: the dialog goes first, while the folder holding its
  // files and the driver still exist.
  Driver driver;
  test::TempFolder folder;
  CPUXQuickDlg dialog;
};

TEST_F(MainDialogTest, ThreeImagesAreListedWithTheTotalSelected) {
  OpenWith(folder.Write("three.zkxp", test::ThreeImageJob()));
  const std::u16string single = folder.Write("single.zkxp", test::ColourJob());
  // This answer ignores the kind of request, so an unexpected error box would get it as well; the
  // count of requests after the run catches that.
  driver.AnswerDialogs([&](const ui::CommonDialogRequest&) { return ui::CommonDialogAnswer{ui::IDOK, single}; });
  driver.Run(dialog, [&](Driver& d) {
    EXPECT_EQ(d.Items(kLayerList), (std::vector<std::u16string>{u"1  W+CMYK", u"2  W", u"3  CMYK", u"Total"}));
    // Rows count from 0, so 3 is the "Total" row that follows the three images. A job with one
    // image has no such row and selects row 0.
    EXPECT_EQ(d.Selection(kLayerList), 3);
    EXPECT_EQ(d.Current().GetText(), (folder.Path() / "three.zkxp").u16string());
    EXPECT_EQ(d.Text(kJobNameLabel), u"Job Name :");
    EXPECT_EQ(d.Text(kJobNameValue), u"Poster");
    EXPECT_EQ(d.Text(kSendButton), u"Send to Printer");
    EXPECT_TRUE(d.Enabled(kSendButton));
    EXPECT_EQ(dialog.LayerKind(), 2);
    EXPECT_TRUE(d.Visible(kLayerLabel));
    EXPECT_EQ(d.Text(kLayerLabel), u"Present Layer");
    EXPECT_EQ(d.Text(kZoomMinLabel), u"100 %");
    EXPECT_EQ(d.Text(kZoomMaxLabel), u"600 %");
    EXPECT_FALSE(d.Visible(kRadioC));
    // The radio button is hidden in this state but still carries its tick.
    EXPECT_TRUE(d.Checked(kRadioC));
    EXPECT_FALSE(d.Visible(kViewAnchor));

    // Browse: the Open dialog of print files, then the one-image job.
    d.Click(kBrowseButton);
    EXPECT_EQ(d.Items(kLayerList), (std::vector<std::u16string>{u"1  CMYK"}));
    EXPECT_EQ(d.Selection(kLayerList), 0);
    EXPECT_EQ(dialog.CurrentPath(), single);
    // A colour job hides the layer block and the white-ink rows.
    EXPECT_EQ(dialog.LayerKind(), 1);
    EXPECT_FALSE(d.Visible(kLayerLabel));
    EXPECT_FALSE(d.Visible(kWhiteInkValue));
    // A colour job starts on white, whereas the three-image job starts on 0, as the background
    // colour test checks.
    EXPECT_EQ(dialog.BackgroundColour(), 0xFFFFFFu);
    d.Click(ui::IDCANCEL);
  });
  // ASSERT rather than EXPECT, because the next line indexes the list. One request also proves
  // that neither load showed an error box.
  ASSERT_EQ(driver.Requests().size(), 1u);
  const ui::CommonDialogRequest& open = driver.Requests()[0];
  EXPECT_EQ(open.kind, ui::CommonDialogKind::FileOpen);
  EXPECT_EQ(open.filter, u"ZKXPFile (*.zkxpr;*.zkxp;*.zkx2)|*.zkxpr;*.zkxp;*.zkx2|All files (*.*)|*.*||");
  EXPECT_EQ(open.defaultExtension, u"zkxp");
  EXPECT_EQ(open.owner, nullptr);
}

TEST_F(MainDialogTest, ABrokenFileKeepsTheShownFile) {
  const std::u16string good = folder.Write("good.zkxp", test::ThreeImageJob());
  OpenWith(good);
  std::vector<uint8_t> broken = test::ColourJob();
  // Half a job plus one stray byte: the file exists and is not blank, so the failure comes from
  // reading its contents and not from opening it.
  broken.resize(broken.size() / 2);
  broken.push_back('g');
  const std::u16string bad = folder.Write("bad.zkxp", broken);
  // Browse leads to two requests in turn, the Open dialog and then the error box, so the answer
  // depends on the kind: the first gets the bad path, the second a plain OK.
  driver.AnswerDialogs([&](const ui::CommonDialogRequest& request) {
    return request.kind == ui::CommonDialogKind::FileOpen ? ui::CommonDialogAnswer{ui::IDOK, bad}
                                                          : ui::CommonDialogAnswer{ui::IDOK, {}};
  });
  driver.Run(dialog, [&](Driver& d) {
    const printfile::CZkpFile* shown = dialog.Reader();
    d.Click(kBrowseButton);
    // Compares addresses, not contents: the failed load must leave the very same reader in place,
    // not build an equal one.
    EXPECT_EQ(dialog.Reader(), shown);
    EXPECT_EQ(dialog.CurrentPath(), good);
    EXPECT_EQ(d.Current().GetText(), good);
    EXPECT_EQ(d.Text(kJobNameValue), u"Poster");
    EXPECT_EQ(d.Text(kSendButton), u"Send to Printer");
    EXPECT_EQ(d.Items(kLayerList).size(), 4u);
    d.Click(ui::IDCANCEL);
  });
  const std::vector<std::u16string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // "text (code)\n(detail)"
  EXPECT_EQ(boxes[0].rfind(u"Zkxp Data Error (-", 0), 0u) << std::string(boxes[0].begin(), boxes[0].end());
  EXPECT_NE(boxes[0].find(u")\n("), std::u16string::npos);
}

TEST_F(MainDialogTest, EachErrorCategoryHasItsMessage) {
  // Indexed by category; 0 and 1 share message 574.
  const int expected[] = {574, 574, 571, 570, 572, 575};
  for (int category = 0; category <= 5; ++category) EXPECT_EQ(ReadErrorMessage(category), expected[category]);

  // Through the dialog: a missing file, an empty one, an empty path, and a path longer than the
  // reader keeps (never cut into the name of another file).
  const std::u16string empty = folder.Write("empty.zkxp", {});
  // 250 letters plus ".zkxp" make 255 characters, the usual limit for a file name. The file
  // therefore really exists, and the refusal is due to the length of the path.
  folder.Write(std::string(250, 'j') + ".zkxp", test::ColourJob());
  const std::u16string longName = (folder.Path() / (std::string(250, 'j') + ".zkxp")).u16string();
  driver.Run(dialog, [&](Driver& d) {
    EXPECT_FALSE(dialog.LoadPrintFile((folder.Path() / "missing.zkxp").u16string(), 0, true));
    EXPECT_FALSE(dialog.LoadPrintFile(empty, 0, true));
    EXPECT_FALSE(dialog.LoadPrintFile(u"", 0, true));
    EXPECT_FALSE(dialog.LoadPrintFile(longName, 0, true));
    EXPECT_EQ(dialog.Reader(), nullptr);
    // Without a file the send text stays empty.
    EXPECT_EQ(d.Text(kSendButton), u"");
    d.Click(ui::IDCANCEL);
  });
  const std::vector<std::u16string> boxes = Boxes();
  // One box for each failed load, in call order. A fifth would mean that opening the dialog
  // without a file had complained as well.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].rfind(u"Open File Error.\nRestart PC and try again.", 0), 0u);
  EXPECT_NE(boxes[0].find(u"(-20)"), std::u16string::npos);
  EXPECT_EQ(boxes[1].rfind(u"Zkxp File is blank. (-97)", 0), 0u);
  EXPECT_EQ(boxes[2].rfind(u"Internal Error.\nPlease make contact to your dealer or Quorvel. (-501)", 0), 0u);
  EXPECT_EQ(boxes[3].rfind(u"Open File Error.", 0), 0u);
}

TEST_F(MainDialogTest, TheSavingModeShowsNoErrorAndEndsWith2) {
  dialog.SetMode(kSavingMode);
  dialog.SetSavePath(folder.Write("bad.zkxp", {0, 0, 0, 0, 'x'}));
  bool ran = false;
  // The load fails before the dialog is shown, so Run returns 2 without calling the body.
  EXPECT_EQ(driver.Run(dialog, [&](Driver&) { ran = true; }), 2);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(driver.Requests().empty());
}

TEST_F(MainDialogTest, EnterAndEscapeLeaveTheDialogOpenAndCloseEndsIt) {
  OpenWith(folder.Write("job.zkxp", test::ThreeImageJob()));
  const int code = driver.Run(dialog, [&](Driver& d) {
    // The keys are tried with the focus on the slider and again on the list, since the focused
    // control sees a key first and may treat it differently.
    d.Control(kZoomSlider).SetFocus();
    d.PressEnter();
    d.PressEscape();
    // Lets queued events run, so that an ending that was only posted would show up in HasEnded.
    d.ProcessEvents();
    EXPECT_FALSE(dialog.HasEnded());
    d.Control(kLayerList).SetFocus();
    d.PressEnter();
    d.PressEscape();
    d.ProcessEvents();
    EXPECT_FALSE(dialog.HasEnded());
    d.Click(ui::IDCANCEL);
  });
  // The same code as for the close box: leaving without saving gives 2.
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(driver.UnexpectedDialogs().empty());
}

TEST_F(MainDialogTest, TheCloseBoxEndsIt) {
  OpenWith(folder.Write("job.zkxp", test::ColourJob()));
  EXPECT_EQ(driver.Run(dialog, [&](Driver& d) { d.CloseBox(); }), 2);
}

TEST_F(MainDialogTest, SaveGives257ForARollJobAnd1Otherwise) {
  struct Case {
    bool roll;
    int expected;
  };
  // 0x101 is the plain save result 1 with 0x100 added for a roll job. Each case builds its own
  // dialog and overwrites the same file.
  for (const Case& c : {Case{true, 0x101}, Case{false, 1}}) {
    CPUXQuickDlg saving;
    saving.SetMode(kSavingMode);
    JobOptions options;
    options.roll = c.roll;
    saving.SetSavePath(folder.Write("save.zkxp", test::ThreeImageJob(options)));
    const int code = driver.Run(saving, [&](Driver& d) {
      EXPECT_FALSE(d.Visible(kSendButton));
      EXPECT_EQ(d.Text(kBrowseButton), u"Save");
      EXPECT_EQ(d.Current().GetText(), u"Quorvel Vok pro File Output Preview window");
      EXPECT_EQ(saving.RollFlag(), c.roll);
      // Dropped files change nothing in the saving mode.
      Drop(d, QString::fromStdU16String((folder.Path() / "other.zkxp").u16string()));
      Drop(d, "/tmp/a.png");
      // In this mode the Browse button reads "Save" and ends the dialog itself, so no IDCANCEL
      // click follows.
      d.Click(kBrowseButton);
    });
    EXPECT_EQ(code, c.expected);
  }
  // Covers the drops too: in the normal mode a dropped .png raises an error box.
  EXPECT_TRUE(driver.Requests().empty());
}

TEST_F(MainDialogTest, DroppedFilesByTheirExtension) {
  OpenWith(folder.Write("first.zkxp", test::ThreeImageJob()));
  const std::u16string upper = folder.Write("A.ZKXP", test::ColourJob());
  driver.Run(dialog, [&](Driver& d) {
    Drop(d, QString::fromStdU16String(upper));
    // The upper-case extension is accepted, so the comparison ignores case.
    EXPECT_EQ(dialog.CurrentPath(), upper);
    EXPECT_EQ(d.Items(kLayerList).size(), 1u);
    Drop(d, QString::fromStdU16String((folder.Path() / "a.png").u16string()));
    // Longer than 360 characters: refused, never cut into another name.
    Drop(d, QString::fromStdU16String((folder.Path() / (std::string(400, 'x') + ".zkxp")).u16string()));
    EXPECT_EQ(dialog.CurrentPath(), upper);
    d.Click(ui::IDCANCEL);
  });
  // Compared as whole texts: a refused name gives the bare message, without the "(code)" and
  // detail that follow when reading a file fails.
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"Zkxp Data Error", u"Zkxp Data Error"}));
}

TEST_F(MainDialogTest, WhiteDataFollowsTheSelectedLayer) {
  OpenWith(folder.Write("white.zkxp", test::WhiteOnlyJob()));
  const std::u16string three = folder.Write("three.zkxp", test::ThreeImageJob());
  driver.Run(dialog, [&](Driver& d) {
    // A white-only job: ticked and disabled.
    EXPECT_TRUE(d.Checked(kWhiteDataCheck));
    EXPECT_FALSE(d.Enabled(kWhiteDataCheck));

    Drop(d, QString::fromStdU16String(three));
    // The checks below depend on the rows of this job, so a failed drop stops the body here.
    ASSERT_EQ(dialog.CurrentPath(), three);
    EXPECT_FALSE(d.Checked(kWhiteDataCheck));
    EXPECT_TRUE(d.Enabled(kWhiteDataCheck));
    // Taken after the drop has rendered. The three selections and the one click below add one
    // render each, hence the + 4.
    const int renders = dialog.RenderCount();
    d.Select(kLayerList, 2);  // "3  CMYK"
    EXPECT_FALSE(d.Checked(kWhiteDataCheck));
    EXPECT_FALSE(d.Enabled(kWhiteDataCheck));
    d.Select(kLayerList, 1);  // "2  W"
    EXPECT_TRUE(d.Checked(kWhiteDataCheck));
    EXPECT_FALSE(d.Enabled(kWhiteDataCheck));
    d.Select(kLayerList, 0);  // "1  W+CMYK": the user chooses
    // The tick forced by image 2 does not carry over to a layer where the user has the choice.
    EXPECT_FALSE(d.Checked(kWhiteDataCheck));
    EXPECT_TRUE(d.Enabled(kWhiteDataCheck));
    d.Click(kWhiteDataCheck);
    EXPECT_EQ(dialog.WhiteData(), 1);
    EXPECT_EQ(dialog.RenderCount(), renders + 4);
    d.Click(ui::IDCANCEL);
  });
}

TEST_F(MainDialogTest, ChangeRendersAgainOverTheChosenColour) {
  OpenWith(folder.Write("three.zkxp", test::ThreeImageJob()));
  const ui::COLORREF chosen = ui::RGB(30, 160, 220);
  driver.AnswerDialogs([&](const ui::CommonDialogRequest& request) {
    EXPECT_EQ(request.kind, ui::CommonDialogKind::Colour);
    EXPECT_EQ(request.initialColour, 0u);
    return ui::CommonDialogAnswer{ui::IDOK, {}, chosen};
  });
  driver.Run(dialog, [&](Driver& d) {
    // Resizing only starts the delay. Advancing 100 ms lets the layout happen before renders are
    // counted and positions are read.
    d.Current().Widget()->resize(1000, 720);
    d.AdvanceTimers(100);
    EXPECT_EQ(dialog.BackgroundColour(), 0u);
    const int renders = dialog.RenderCount();
    d.Click(kChangeButton);
    EXPECT_EQ(dialog.RenderCount(), renders + 1);
    EXPECT_EQ(dialog.BackgroundColour(), chosen);
    // The lower part of the picture holds no ink: it shows the background colour.
    const ui::Rect view = dialog.ComputeViewRect();
    const QImage shown = d.Current().Widget()->grab().toImage();
    // A quarter across and three pixels above the bottom edge, clear of the view's border.
    EXPECT_EQ(shown.pixel(view.left + view.Width() / 4, view.bottom - 3), Rgb(chosen));
    // The swatch shows it too.
    const ui::Rect swatch = d.Geometry(kBackgroundSwatch);
    EXPECT_EQ(shown.pixel((swatch.left + swatch.right) / 2, (swatch.top + swatch.bottom) / 2), Rgb(chosen));
    Driver::Screenshot(d.Current(), "viewer-main-three-images");
    d.Click(ui::IDCANCEL);
  });
}

TEST_F(MainDialogTest, AResizeBurstLaysOutOnceAndZoomNeverRendersAgain) {
  OpenWith(folder.Write("three.zkxp", test::ThreeImageJob()));
  driver.Run(dialog, [&](Driver& d) {
    // Finishes any layout still waiting from the opening, so that the stamp is 0 and the count
    // below starts from rest.
    d.AdvanceTimers(100);
    EXPECT_EQ(dialog.ResizeStamp(), 0u);
    const int layouts = dialog.LayoutCount();
    QWidget* window = d.Current().Widget();
    for (const QSize size : {QSize(900, 640), QSize(940, 660), QSize(1000, 700)}) {
      window->resize(size);
      // Delivers each size as a separate resize; without this the three could merge and the burst
      // would not be tested.
      d.ProcessEvents();
    }
    EXPECT_NE(dialog.ResizeStamp(), 0u);
    // The delay counts from the last resize: nothing at 99 ms, one layout at 100.
    d.AdvanceTimers(99);
    EXPECT_EQ(dialog.LayoutCount(), layouts);
    d.AdvanceTimers(1);
    EXPECT_EQ(dialog.LayoutCount(), layouts + 1);
    EXPECT_EQ(dialog.ResizeStamp(), 0u);
    d.AdvanceTimers(1000);
    EXPECT_EQ(dialog.LayoutCount(), layouts + 1);

    // Timer 2 enables the Send button again, once.
    d.Control(kSendButton).Enable(false);
    dialog.SetTimer(2, 50);
    d.AdvanceTimers(49);
    EXPECT_FALSE(d.Enabled(kSendButton));
    d.AdvanceTimers(1);
    EXPECT_TRUE(d.Enabled(kSendButton));
    d.Control(kSendButton).Enable(false);
    // Ten times the 50 ms period, so a timer that kept repeating would have enabled the button
    // again.
    d.AdvanceTimers(500);
    EXPECT_FALSE(d.Enabled(kSendButton));
    d.Control(kSendButton).Enable(true);

    // The controls around the view: the bars along its bottom and right edges, the slider below.
    const ui::Rect view = dialog.ComputeViewRect();
    EXPECT_EQ(d.Geometry(kHorizontalBar).top, view.bottom);
    EXPECT_EQ(d.Geometry(kHorizontalBar).Width(), view.Width());
    EXPECT_EQ(d.Geometry(kVerticalBar).left, view.right);
    EXPECT_EQ(d.Geometry(kZoomSlider).top, view.bottom + 20);
    EXPECT_EQ(d.Geometry(kZoomMinLabel).right, view.left - 1);

    // Zoom 350 %: the same middle point, nothing rendered again.
    const int renders = dialog.RenderCount();
    const int width = dialog.Reader()->previewWidth;
    // Each slider step is 50 %: position 5 gives 100 + 5 * 50 = 350, and position 10 would give
    // 600.
    d.DragThumb(kZoomSlider, 5);
    EXPECT_EQ(dialog.Zoom(), 350);
    EXPECT_EQ(dialog.RenderCount(), renders);
    auto* horizontal = d.Current().ItemAs<ui::ScrollBar>(kHorizontalBar);
    // At 100 % the middle was width / 2. For a width of 1000, 285 pixels are visible at 350 %, so
    // the position is 500 - 142 = 358.
    EXPECT_EQ(horizontal->GetScrollPos(), width / 2 - VisibleSize(width, 350) / 2);

    // A page right and a line left on the bar.
    const int page = VisibleSize(width, 350);
    const int before = horizontal->GetScrollPos();
    d.Scroll(kHorizontalBar, ui::SB_PAGERIGHT);
    // The position stops at width - page, the last one that still fills the view. With a width of
    // 1000: 358 + 285 = 643, below the limit of 715.
    EXPECT_EQ(horizontal->GetScrollPos(), std::min(before + page, width - page));
    d.Scroll(kHorizontalBar, ui::SB_LINELEFT);
    // A line is a sixteenth of a page, rounded down: 285 / 16 = 17.
    EXPECT_EQ(horizontal->GetScrollPos(), std::min(before + page, width - page) - page / 16);

    // Dragging: a press inside the view takes the mouse; moving left pans right.
    QWindow* handle = window->windowHandle();
    const QPoint start(view.left + view.Width() / 2, view.top + view.Height() / 2);
    const int h = horizontal->GetScrollPos();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    EXPECT_TRUE(dialog.Dragging());
    QTest::mouseMove(handle, start - QPoint(20, 0));
    d.ProcessEvents();
    // The mouse distance is scaled from view pixels to image pixels by visible size over view
    // width, so 20 screen pixels move the image by fewer than 20 of its own when zoomed in this
    // far. It counts from the position at the press, hence `h`.
    EXPECT_EQ(horizontal->GetScrollPos(),
              std::min(DragPosition(h, start.x(), start.x() - 20, width, 350, view.Width()), width - page));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start - QPoint(20, 0));
    EXPECT_FALSE(dialog.Dragging());
    EXPECT_EQ(dialog.RenderCount(), renders);

    // Back at 100 % a press starts no drag.
    d.DragThumb(kZoomSlider, 0);
    EXPECT_EQ(dialog.Zoom(), 100);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    EXPECT_FALSE(dialog.Dragging());
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start);
    d.Click(ui::IDCANCEL);
  });
}

TEST_F(MainDialogTest, DetailsAndAboutOpenOverTheDialog) {
  OpenWith(folder.Write("three.zkxp", test::ThreeImageJob()));
  std::vector<int> opened;
  // Registered before Run, because the click that opens the box does not return until the box
  // closes; each handler must therefore end its own dialog.
  driver.OnModal(kDetailTemplate, [&](Driver& d) {
    opened.push_back(kDetailTemplate);
    d.Click(ui::IDCANCEL);
  });
  driver.OnModal(kAboutTemplate, [&](Driver& d) {
    opened.push_back(kAboutTemplate);
    d.Click(ui::IDOK);
  });
  driver.Run(dialog, [&](Driver& d) {
    d.Click(kDetailsButton);
    // About has no button here; it is reached through the system command, called directly.
    dialog.OnSysCommand(kAboutCommand);
    d.Click(ui::IDCANCEL);
  });
  // Proves that each box opened exactly once and in this order.
  EXPECT_EQ(opened, (std::vector<int>{kDetailTemplate, kAboutTemplate}));
}

}  // namespace
}  // namespace viewer

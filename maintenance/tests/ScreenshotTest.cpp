// Screenshots of the main page (with printers, and in demonstration mode), of the About box and of
// every page of the IP address, log, clock, schedule, platen-feeding and head-replacement
// procedures and of the platen feeding's example dialogs: each decodes as a PNG of the window's
// size and is not of one colour; the clock and schedule warnings are painted red, and picture
// rectangles show their bitmaps.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ProcedureFixture.h"
#include "SheetFixture.h"
#include "ui/Controls.h"
#include "maintenance/ResourceIds.h"

namespace maintenance {
namespace {

using ui::test::Driver;

// The picture must match the widget's own width and height, which holds where one widget unit is
// one picture pixel. A failed load returns from this helper only, so the calling test goes on with
// its next step.
void ExpectPicture(const std::filesystem::path& file, const ui::Window& window) {
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(file.string()), "PNG")) << file;
  EXPECT_EQ(image.width(), window.Widget()->width());
  EXPECT_EQ(image.height(), window.Widget()->height());
  const QRgb first = image.pixel(0, 0);
  bool varied = false;
  // Both loops also test the flag, so the scan ends at the first pixel that differs from the top
  // left one; only a picture of one colour is read to its end.
  for (int y = 0; y < image.height() && !varied; ++y) {
    for (int x = 0; x < image.width() && !varied; ++x) varied = image.pixel(x, y) != first;
  }
  EXPECT_TRUE(varied) << file << " is of one colour";
}

using Screenshots = testing::SheetFixture;

TEST_F(Screenshots, MainPageWithPrinters) {
  // Both entries lead to the same simulator address, so one simulator stands behind two printers
  // in the list. The file is written before the sheet runs, so that the main page finds both.
  config_.WriteFile("printers.conf", testing::PrinterEntry("Vok Press", address_) +
                                         testing::PrinterEntry("Vok Press 2", address_));
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    // Timers due within 50 ms fire and pending events are handled first, so the shot shows the
    // page after this work.
    d.AdvanceTimers(50);
    d.ProcessEvents();
    ExpectPicture(Driver::Screenshot(*sheet_, "lumcare-main-page"), *sheet_);
  });
}

TEST_F(Screenshots, MainPageInDemonstrationMode) {
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    d.AdvanceTimers(50);
    d.ProcessEvents();
    ExpectPicture(Driver::Screenshot(*sheet_, "lumcare-main-page-demo"), *sheet_);
  });
}

TEST_F(Screenshots, AboutBox) {
  // The handler is registered before the sheet runs because ShowAbout opens the box modally: the
  // shot has to be taken from inside the dialog, and the OK click then closes it so that ShowAbout
  // can return.
  driver_.OnModal(kAboutTemplate, [&](Driver& d) {
    ExpectPicture(Driver::Screenshot(d.Current(), "lumcare-about"), d.Current());
    d.Click(ui::IDOK);
  });
  driver_.RunSheet(*sheet_, [&](Driver&) { sheet_->ShowAbout(); });
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

class ProcedureScreenshots : public testing::ProcedureFixture {
 protected:
  void Shoot(const std::string& name) { ExpectPicture(Driver::Screenshot(*sheet_, name), *sheet_); }
  // The page's picture holds red text inside the warning's rectangle.
  void ExpectRedWarning(Driver& d, int id, const std::string& name) {
    // The shot is of the current page and not of the whole sheet, so the control's rectangle can
    // be used on the picture without shifting it.
    const auto file = Driver::Screenshot(d.Current(), name);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(file.string()), "PNG"));
    EXPECT_GT(testing::RedPixelsIn(image, d.Geometry(id)), 20) << name;
    // This becomes the strip straight above the warning, with the same left and right edges: a
    // warning from row 100 to 120 gives rows 0 to 100. The bottom has to be set before the top is
    // cleared, or the strip would be empty.
    ui::Rect above = d.Geometry(id);
    above.bottom = above.top;
    above.top = 0;
    EXPECT_EQ(testing::RedPixelsIn(image, above), 0) << name << ": nothing else is red";
  }
  testing::TestClock clock_;
};

TEST_F(ProcedureScreenshots, IpAddressPages) {
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kIpAddressRadio);
    ShowButtons(d);
    Shoot("lumcare-ip-method");
    Next(d);
    ShowButtons(d);
    Shoot("lumcare-ip-address");
    Next(d);
    ShowButtons(d);
    Shoot("lumcare-ip-done");
    // Two steps back lead from the last page to the choice of method, where the automatic radio
    // makes the next page the host name instead of the address.
    Back(d);
    Back(d);
    d.Click(kIpAutomaticRadio);
    Next(d);
    ShowButtons(d);
    Shoot("lumcare-ip-host-name");
  });
}

// The sheet runs twice: first against the simulator with a fault, for the failed page, then in
// demonstration mode, for the running and done pages. Cancel becoming enabled is the sign in both
// runs that the transfer has ended.
TEST_F(ProcedureScreenshots, LogPagesRunningDoneAndFailed) {
  char pattern[] = "/tmp/lumcare-shots-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(pattern);
  const std::string text = folder.string();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kLogRadio);
    d.Current().Item(kLogFolderEdit)->SetText(std::u16string(text.begin(), text.end()));
    ShowButtons(d);
    Shoot("lumcare-log-folder");
    // The fault is tied to command 0x23 and set before Next, because Next starts the transfer that
    // has to meet it.
    simulator_.SetFaultFor(printer_sim::Fault::CloseMidReply, 0x23);
    Next(d);
    // A failed assertion in this lambda leaves the lambda only, so the sheet's run still returns
    // and the folder is still removed at the end.
    ASSERT_TRUE(d.WaitFor([&] { return CancelEnabled(); }, kWaitRounds));
    ShowButtons(d);
    Shoot("lumcare-log-failed");
  });
  app_.EnableDemoMode();
  // Holding has to come before Next starts the worker; otherwise the transfer could finish before
  // the running page is shot.
  clock_.HoldSleeps();  // the demonstration's worker rests after its first step until released
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kLogRadio);
    d.Current().Item(kLogFolderEdit)->SetText(std::u16string(text.begin(), text.end()));
    Next(d);
    ShowButtons(d);
    EXPECT_EQ(ActiveTemplate(), kLogTransferTemplate);
    // While the transfer runs, the sheet offers none of its buttons and Cancel is disabled too, so
    // the user cannot leave the page.
    EXPECT_EQ(d.SheetButtons(), "---");
    EXPECT_FALSE(CancelEnabled());
    Shoot("lumcare-log-running");
    clock_.ReleaseSleeps();
    ASSERT_TRUE(d.WaitFor([&] { return CancelEnabled(); }, kWaitRounds));
    ShowButtons(d);
    Shoot("lumcare-log-done");
  });
  std::filesystem::remove_all(folder);
}

TEST_F(ProcedureScreenshots, ClockAndSchedulePagesWithTheirWarningsInRed) {
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kClockRadio);
    ShowButtons(d);
    Shoot("lumcare-clock");
    ExpectRedWarning(d, kClockWarning, "lumcare-clock-page");
    // EnterFromMainPage starts at the main page, so the clock procedure is left first.
    Back(d);
    EnterFromMainPage(d, kScheduleRadio);
    ShowButtons(d);
    Shoot("lumcare-schedule-1");
    Next(d);
    d.Type(kScheduleFirstEntry, u"800");
    d.Type(kScheduleFirstEntry + 1, u"1200");
    // The radio of the second entry marks 1200 as the chosen time; the entries and radios are
    // numbered in step from their first ids.
    d.Click(kScheduleFirstRadio + 1);
    d.AdvanceTimers(1000);
    ShowButtons(d);
    Shoot("lumcare-schedule-2");
    ExpectRedWarning(d, kScheduleWarning, "lumcare-schedule-2-page");
  });
}

}  // namespace
}  // namespace maintenance

namespace maintenance {
namespace {

using ui::test::Driver;

// The picture's rectangle in a screenshot of `window` holds more than one colour.
void ExpectPictureShown(const std::filesystem::path& file, const ui::Rect& rect) {
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(file.string()), "PNG")) << file;
  // Sides of more than 10 pixels rule out a collapsed control and keep the sample point, one pixel
  // in from the top left corner, inside the rectangle.
  ASSERT_GT(rect.right - rect.left, 10) << file;
  ASSERT_GT(rect.bottom - rect.top, 10) << file;
  const QRgb first = image.pixel(rect.left + 1, rect.top + 1);
  bool varied = false;
  // The limits are clipped to the picture's size, so a rectangle that reaches past the right or
  // bottom edge does not read outside the image.
  for (int y = rect.top; y < std::min(rect.bottom, image.height()) && !varied; ++y) {
    for (int x = rect.left; x < std::min(rect.right, image.width()) && !varied; ++x) varied = image.pixel(x, y) != first;
  }
  EXPECT_TRUE(varied) << file << ": the picture's rectangle is of one colour";
}

class PlatenAndHeadScreenshots : public testing::ProcedureFixture {
 protected:
  std::filesystem::path Shoot(const std::string& name) {
    const auto file = Driver::Screenshot(*sheet_, name);
    ExpectPicture(file, *sheet_);
    return file;
  }
  // The page of `templateId` made active, its buttons shown, shot; its picture checked.
  void ShootPage(Driver& d, int templateId, const std::string& name, bool picture) {
    // The page is activated directly by its template, without walking through the procedure with
    // Next.
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(templateId)));
    ShowButtons(d);
    const auto file = Shoot(name);
    if (picture) {
      // The page's client rectangle inside the sheet's screenshot.
      const QPoint origin = d.Current().Widget()->mapTo(sheet_->Widget(), QPoint(0, 0));
      // The control's rectangle is relative to the page while the shot is of the sheet, so the
      // page's origin is added: with an origin of (12, 40), a picture from 20 to 120 across lies
      // at 32 to 132.
      ui::Rect rect = d.Geometry(kImpactPicture);
      rect.left += origin.x();
      rect.right += origin.x();
      rect.top += origin.y();
      rect.bottom += origin.y();
      ExpectPictureShown(file, rect);
    }
  }
};

TEST_F(PlatenAndHeadScreenshots, EveryPlatenFeedingPageAndExampleDialog) {
  app_.EnableDemoMode();
  const struct {
    int templateId;
    const char* name;
  } examples[] = {{kImpactExam1Template, "lumcare-platen-example-1"},
                  {kImpactExam2Template, "lumcare-platen-example-2"},
                  {kImpactExam3Template, "lumcare-platen-example-3"},
                  {kImpactExam4Template, "lumcare-platen-example-4"}};
  for (const auto& example : examples) {
    // The handlers run later, when the example buttons are clicked. Capturing by reference works
    // because the reference names an element of the array, which lives until the test ends.
    driver_.OnModal(example.templateId, [&example](Driver& d) {
      const auto file = Driver::Screenshot(d.Current(), example.name);
      ExpectPicture(file, d.Current());
      // Picture ids are consecutive from the first one, and the loop stops at the first id the
      // dialog lacks; a gap in the numbering would end the check early.
      for (int picture = kExamFirstPicture; d.Exists(picture); ++picture) ExpectPictureShown(file, d.Geometry(picture));
      d.Click(ui::IDOK);
    });
  }
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kPlatenRadio);
    ShowButtons(d);
    Shoot("lumcare-platen-1-precheck");
    const struct {
      int templateId;
      const char* name;
      bool picture;
    } pages[] = {
        {kImpact1Template, "lumcare-platen-2", true},    {kImpact2Template, "lumcare-platen-3", true},
        {kImpact3Template, "lumcare-platen-4", false},   {kImpact4Template, "lumcare-platen-5", true},
        {kImpact5Template, "lumcare-platen-6", false},   {kImpact6Template, "lumcare-platen-7", true},
        {kImpact7Template, "lumcare-platen-8", true},    {kImpact8Template, "lumcare-platen-9", false},
        {kImpact9Template, "lumcare-platen-10", true},   {kImpact10Template, "lumcare-platen-11", true},
        {kImpact11Template, "lumcare-platen-12", false},
    };
    for (const auto& page : pages) ShootPage(d, page.templateId, page.name, page.picture);
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kImpact5Template)));
    ShowButtons(d);
    d.Click(kImpactNoRadio);
    Shoot("lumcare-platen-6-no");
    // These four pages are the ones listed above without a picture. Each click opens an example
    // dialog, whose handler takes the shot and closes it with OK so that the loop can go on.
    for (int page : {kImpact3Template, kImpact5Template, kImpact8Template, kImpact11Template}) {
      ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(page)));
      d.Click(kImpactExampleButton);
    }
  });
  // A dialog that opened without a handler would be listed here.
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

TEST_F(PlatenAndHeadScreenshots, EveryHeadReplacementPage) {
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kHeadReplacementRadio);
    ShowButtons(d);
    Shoot("lumcare-head-1");
    Next(d);
    ShowButtons(d);
    Shoot("lumcare-head-2");
    ShootPage(d, kNewVRating1Template, "lumcare-head-lists", false);
  });
}

}  // namespace
}  // namespace maintenance

// The file page and the precautions page walked as a user would: Browse answered through the
// dialog hook, typed paths, Next on every broken file and on a valid one, Back, and the same walk
// in demonstration mode.
#include <string>

#include "SheetFixture.h"
#include "firmware/ResourceIds.h"
#include "ui/Messages.h"
#include "ui/PropertySheet.h"

namespace firmware {
namespace {

using testing::SheetFixture;
using ui::test::Driver;

using FilePages = SheetFixture;

TEST_F(FilePages, BrowseFillsTheBoxAndACancelledDialogLeavesIt) {
  std::u16string answerPath = u"/srv/firmware/chosen.qwf";
  int answerCode = ui::IDOK;
  // The answer reads both variables by reference, so changing them later in the test changes what
  // the next click on Browse gets.
  driver_.AnswerDialogs([&](const ui::CommonDialogRequest&) {
    ui::CommonDialogAnswer answer;
    answer.code = answerCode;
    answer.path = answerPath;
    return answer;
  });
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    EXPECT_EQ(d.Text(kSelectFileText), u"Select the Firmware Update Data (*.qwf).");
    EXPECT_EQ(d.Text(kBrowseButton), u"Browse...");
    d.Type(kPathBox, u"start.qwf");
    d.Click(kBrowseButton);
    ASSERT_EQ(driver_.Requests().size(), 1u);
    const ui::CommonDialogRequest& request = driver_.Requests()[0];
    EXPECT_EQ(request.kind, ui::CommonDialogKind::FileOpen);
    // The dialog starts from the text in the box, whether it was typed or came from an earlier
    // Browse; the second request below shows the latter.
    EXPECT_EQ(request.initialPath, u"start.qwf");
    EXPECT_EQ(request.defaultExtension, u"qwf");
    EXPECT_EQ(request.filter, u"QWF File (*.qwf)|*.qwf|All files (*.*)|*.*||");
    EXPECT_EQ(request.owner, nullptr);
    EXPECT_EQ(d.Text(kPathBox), u"/srv/firmware/chosen.qwf");

    // The cancelled answer still carries a path, so the page must go by the code and not by
    // whether a path came back.
    answerCode = ui::IDCANCEL;
    answerPath = u"/elsewhere.qwf";
    d.Click(kBrowseButton);
    ASSERT_EQ(driver_.Requests().size(), 2u);
    EXPECT_EQ(driver_.Requests()[1].initialPath, u"/srv/firmware/chosen.qwf");
    EXPECT_EQ(d.Text(kPathBox), u"/srv/firmware/chosen.qwf");
  });
}

TEST_F(FilePages, NextOnABrokenFileShowsTheMessageAndStaysWithThePath) {
  // Seven of the eight defects, then a folder, a missing file and an empty box: ten paths that
  // must all end in the same message.
  std::vector<std::u16string> paths;
  for (const qwf::Defect defect : qwf::kAllDefects) {
    // The part table is not part of the file's check.
    if (defect != qwf::Defect::PartPastEnd) paths.push_back(File(std::string(qwf::DefectName(defect)) + ".qwf", {}, defect));
  }
  paths.push_back(folder_.u16string());
  paths.push_back(folder_.u16string() + u"/missing.qwf");
  paths.push_back(u"");
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    for (const std::u16string& path : paths) {
      SCOPED_TRACE(std::string(path.begin(), path.end()));
      // Messages add up over the loop, so the count before each Next shows that it brought exactly
      // one more.
      const size_t before = driver_.Requests().size();
      // A refused Next leaves the old path in the box, so it is emptied before the next one is
      // typed.
      d.Control(kPathBox).SetText(u"");
      d.Type(kPathBox, path);
      d.ClickSheetButton(ui::ID_WIZNEXT);
      ASSERT_EQ(driver_.Requests().size(), before + 1);
      const ui::CommonDialogRequest& message = driver_.Requests().back();
      EXPECT_EQ(message.text, u"Select the Vok pro QWF file.");
      EXPECT_EQ(message.caption, u"Vok pro Firmware Update");
      EXPECT_EQ(message.icon, ui::MB_ICONWARNING);
      EXPECT_EQ(message.owner, Sheet().Handle());
      EXPECT_EQ(Sheet().GetActiveIndex(), 0);
      EXPECT_EQ(d.Text(kPathBox), path);
      // The sheet takes over the path even when the file is refused, so m_firmwarePath being set
      // does not mean that the file passed.
      EXPECT_EQ(Sheet().m_firmwarePath, path);
    }
  });
}

// Types the file's path, presses Next, checks the precautions page, presses Back.
void WalkToThePrecautionsAndBack(Driver& d, CFirmUpSheet& sheet, const std::u16string& path) {
  d.ProcessEvents();
  // The three places stand for Back, Next and Finish; a dash means that the button is not offered.
  // The first page has no Back.
  EXPECT_EQ(d.SheetButtons(), "-N-");
  d.Type(kPathBox, path);
  d.ClickSheetButton(ui::ID_WIZNEXT);
  // A failed ASSERT leaves this helper alone; the caller's lambda goes on with its next statement.
  ASSERT_EQ(sheet.GetActiveIndex(), 1);
  d.ProcessEvents();
  EXPECT_EQ(d.SheetButtons(), "BN-");
  // The version comes from the chosen file: 1.02.0003 is what the fixture gives the main part by
  // default.
  EXPECT_EQ(d.Text(kVersionText), u"This wizard upgrades Printer firmware to 1.02.0003.");
  EXPECT_EQ(d.Text(kWarningText),
            u"Do not turn off the Printer nor pull out the connection while updating, or the printer may be "
            u"seriously damaged.");
  EXPECT_EQ(d.Text(kCheckPointsText), u"Make sure to check the following points before you start:");
  EXPECT_EQ(d.Text(kFirstPointText), u"1. Printer should be turned ON, and connected to PC with USB cable or LAN cable.");
  EXPECT_EQ(d.Text(kSecondPointText), u"2. Printer is NOT operating (printing, head cleaning, etc.).");
  EXPECT_FALSE(d.Text(kThirdPointText).empty());
  d.ClickSheetButton(ui::ID_WIZBACK);
  ASSERT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(d.Text(kPathBox), path);
}

TEST_F(FilePages, AValidFileOpensThePrecautionsPageAndBackReturns) {
  const std::u16string path = File("valid.qwf");
  driver_.RunSheet(Sheet(), [&](Driver& d) { WalkToThePrecautionsAndBack(d, Sheet(), path); });
  // Checked after the sheet has closed, so it covers the whole walk: no message box on the way
  // there or back.
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Sheet().m_rollFile, 0);
}

TEST_F(FilePages, DemonstrationWalkReadsTheFileAsUsual) {
  app_.SetDemoMode();
  qwf::Content roll;
  roll.roll = true;
  const std::u16string path = File("roll.qwf", roll);
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    WalkToThePrecautionsAndBack(d, Sheet(), path);
    // Back has left the roll file's path in the box, so it is cleared before the cut file's path
    // is typed.
    d.Control(kPathBox).SetText(u"");
    d.Type(kPathBox, File("cut.qwf", {}, qwf::Defect::CutBeforeCheckWord));
    d.ClickSheetButton(ui::ID_WIZNEXT);
    EXPECT_EQ(Sheet().GetActiveIndex(), 0) << "demonstration mode checks the file too";
  });
  EXPECT_EQ(Messages(), std::vector<std::u16string>{u"Select the Vok pro QWF file."});
  // The roll file passed first and the cut file was refused after it. The mark must follow the
  // last check and not keep the value of the file before.
  EXPECT_EQ(Sheet().m_rollFile, 0);
}

TEST_F(FilePages, AFileCutAfterTheCheckShowsVersionZero) {
  // A file that passed the check and was cut short afterwards: its version words read 0.
  const std::u16string path = File("changing.qwf");
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    d.Type(kPathBox, path);
    d.ClickSheetButton(ui::ID_WIZNEXT);
    ASSERT_EQ(Sheet().GetActiveIndex(), 1);
    // The file is swapped while the first page shows. SetActivePage then opens the second page
    // without pressing Next, so the check is not run again and the page reads its version from the
    // cut file. It must show zeros and not the 1.02.0003 seen before.
    d.ClickSheetButton(ui::ID_WIZBACK);
    File("changing.qwf", {}, qwf::Defect::CutBeforeCheckWord);
    Sheet().SetActivePage(1);
    d.ProcessEvents();
    EXPECT_EQ(d.Text(kVersionText), u"This wizard upgrades Printer firmware to 0.00.0000.");
  });
}

}  // namespace
}  // namespace firmware

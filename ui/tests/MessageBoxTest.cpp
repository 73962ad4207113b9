// Message boxes through the test hook: what they show and who owns them.
#include <gtest/gtest.h>

#include <thread>

#include "SampleDialog.h"
#include "ui/App.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace {

using ui::test::Driver;

// Answers message boxes through the driver, then inspects the requests it recorded: caption, text,
// icon, buttons, modality and owner. Boxes are raised while a dialog runs, since the owner depends
// on which windows are open, and the requests are checked after Run has returned. The last test
// calls from a worker thread and expects no request at all.
TEST(MessageBox, HookRecordsCaptionTextIconButtonsAndOwner) {
  Driver driver;
  driver.AnswerDialogs([](const ui::CommonDialogRequest& request) {
    // The two boxes get different answers, so each return value can be traced to its own call.
    return ui::CommonDialogAnswer{request.buttons == ui::MB_YESNO ? ui::IDNO : ui::IDOK, {}, 0};
  });
  SampleDialog dialog;
  int first = 0, second = 0;
  driver.Run(dialog, [&](Driver& d) {
    first = ui::MessageBox(&dialog, u"The file cannot be read.", u"Vok pro File Viewer", ui::MB_ICONERROR);
    // One flags argument carries buttons, icon and modality; the request must give them back as
    // separate fields.
    second = ui::MessageBox(nullptr, u"Replace it?", u"Question", ui::MB_YESNO | ui::MB_ICONWARNING | ui::MB_SYSTEMMODAL);
    d.Click(ui::IDOK);
  });
  EXPECT_EQ(first, ui::IDOK);
  EXPECT_EQ(second, ui::IDNO);
  ASSERT_EQ(driver.Requests().size(), 2u);
  const auto& error = driver.Requests()[0];
  EXPECT_EQ(error.kind, ui::CommonDialogKind::MessageBox);
  EXPECT_EQ(error.caption, u"Vok pro File Viewer");
  EXPECT_EQ(error.text, u"The file cannot be read.");
  EXPECT_EQ(error.icon, ui::MB_ICONERROR);
  // The first call named only an icon, so the buttons fall back to a single OK.
  EXPECT_EQ(error.buttons, ui::MB_OK);
  EXPECT_FALSE(error.systemModal);
  EXPECT_NE(error.owner, nullptr);
  const auto& question = driver.Requests()[1];
  EXPECT_EQ(question.icon, ui::MB_ICONWARNING);
  EXPECT_TRUE(question.systemModal);
  EXPECT_EQ(question.owner, error.owner);  // the active dialog owns a box without an owner
}

TEST(MessageBox, AppBoxTakesTheTitleAndTheMainWindowOwnsIt) {
  Driver driver;
  ui::App app;
  app.SetTitle(u"Sample Program");
  SampleDialog main;
  SampleDialog other;
  app.SetMainWindow(&main);
  ui::HWND mainHandle = nullptr;
  // Set up before Run because other.DoModal() blocks until this handler has clicked OK.
  driver.OnModal(kSampleDialogId, [&](Driver& d) {
    ui::AppMessageBox(u"Saved.", ui::MB_ICONINFORMATION);
    d.Click(ui::IDOK);
  });
  driver.Run(main, [&](Driver& d) {
    // Taken while the window is open, for the comparison after Run.
    mainHandle = main.Handle();
    // A second dialog runs over the main window; the box still belongs to the main window.
    EXPECT_EQ(other.DoModal(), ui::IDOK);
    d.Click(ui::IDOK);
  });
  ASSERT_EQ(driver.Requests().size(), 1u);
  EXPECT_EQ(driver.Requests()[0].caption, u"Sample Program");
  EXPECT_EQ(driver.Requests()[0].text, u"Saved.");
  EXPECT_EQ(driver.Requests()[0].icon, ui::MB_ICONINFORMATION);
  EXPECT_EQ(driver.Requests()[0].owner, mainHandle);
}

TEST(MessageBox, ShowsNothingFromAnotherThread) {
  Driver driver;
  // Starts at -1 so that the 0 below must have come from the call itself.
  int result = -1;
  std::thread worker([&] { result = ui::MessageBox(nullptr, u"x", u"y", ui::MB_OK); });
  // Joining first makes it safe to read result on this thread.
  worker.join();
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(driver.Requests().empty());
}

}  // namespace

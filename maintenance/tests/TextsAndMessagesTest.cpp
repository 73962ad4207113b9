// Texts, message boxes and the wizard helpers of the program, through the driver's hook: every
// printer-error row, missing strings and controls, and the deferred wizard buttons.
#include <gtest/gtest.h>

#include <QWidget>

#include <string>

#include "SheetFixture.h"
#include "kit/SheetHelpers.h"
#include "ui/Messages.h"

namespace maintenance {
namespace {

using testing::SheetFixture;

// A failed load is reported with the id but does not end the test, so the caller then compares
// against whatever text came back.
std::u16string Loaded(uint32_t id) {
  std::u16string text;
  EXPECT_EQ(kit::LoadUiString(id, text), 0) << id;
  return text;
}

// Builds the expected text the way the boxes show it. The digits and a possible minus sign are
// ASCII, so copying them one by one to UTF-16 is enough: code -223 gives the text of 210 followed
// by " (-223)".
std::u16string WithCode(uint32_t id, int code) {
  const std::string number = std::to_string(code);
  return Loaded(id) + u" (" + std::u16string(number.begin(), number.end()) + u")";
}

using TextsAndMessages = SheetFixture;

TEST_F(TextsAndMessages, EveryPrinterErrorShowsItsMessageWithTheCode) {
  const struct {
    int code;
    uint32_t message;
  } rows[] = {{1, 164},     {14, 164},   {15, 164},   {16, 164},   {17, 164},   {18, 164},  {6, 388},
              {7, 389},     {12, 225},   {13, 226},   {19, 208},   {391, 391},  {1001, 104}, {1003, 104},
              {1005, 104},  {1006, 104}, {1011, 104}, {1002, 390}, {1004, 390}, {1007, 390}, {1010, 390},
              {1009, 387},  {-223, 210}, {-210, 229}, {2, 105},    {-1, 105},   {1000, 105}, {1008, 105}};
  for (const auto& row : rows) {
    // The driver keeps adding to one list of requests, so a row is judged by the growth of that
    // list. The fatal check on the size must stay ahead of back(), which needs a non-empty list.
    const size_t before = driver_.Requests().size();
    CWukeSheet::ShowPrinterError(row.code);
    ASSERT_EQ(driver_.Requests().size(), before + 1) << row.code;
    const ui::CommonDialogRequest& shown = driver_.Requests().back();
    EXPECT_EQ(shown.text, WithCode(row.message, row.code)) << row.code;
    EXPECT_EQ(shown.caption, u"Vok pro Maintenance");
    EXPECT_EQ(shown.icon, ui::MB_ICONWARNING);
    EXPECT_EQ(shown.buttons, ui::MB_OK);
  }
  // Code 0 means success. The 28 rows left 28 requests, and the count must still be 28 after this
  // call.
  CWukeSheet::ShowPrinterError(0);
  EXPECT_EQ(driver_.Requests().size(), std::size(rows)) << "0 shows nothing";
  EXPECT_EQ(Loaded(164).substr(0, 3), u"The") << "the busy text is the program's own";
}

TEST_F(TextsAndMessages, MissingStringsShowNothingAndMissingControlsAreRefused) {
  // The text starts out filled, so finding it empty afterwards proves that a failed load clears
  // the output instead of leaving the old content.
  std::u16string text = u"kept?";
  EXPECT_EQ(kit::LoadUiString(4000, text), kit::kStringMissing);
  EXPECT_TRUE(text.empty());
  // A missing text is reported through the return value alone. An empty box would show up in the
  // request list, which is checked next.
  EXPECT_EQ(kit::ShowErrorMessage(4000, 5), kit::kStringMissing);
  EXPECT_EQ(kit::ShowInfoMessage(4000, nullptr), kit::kStringMissing);
  EXPECT_TRUE(driver_.Requests().empty());
  EXPECT_EQ(kit::SetControlText(nullptr, 113), kit::kNoControl);

  // Text 391 exists, so the same two functions now return 0 and one request is recorded per call,
  // in call order: the error box at index 0, the information box at index 1.
  EXPECT_EQ(kit::ShowErrorMessage(391, 0), 0);
  EXPECT_EQ(kit::ShowInfoMessage(391, nullptr), 0);
  ASSERT_EQ(driver_.Requests().size(), 2u);
  EXPECT_EQ(driver_.Requests()[0].text, u"Not supported by this model.") << "code 0: no parentheses";
  EXPECT_EQ(driver_.Requests()[1].icon, 0u) << "the information box has no icon";
}

TEST_F(TextsAndMessages, DeferredButtonsShowExactlyTheFlagsAfterFiftyMilliseconds) {
  const int code = driver_.RunSheet(*sheet_, [&](ui::test::Driver& d) {
    // The letters stand in the order Back, Next, Finish, with a dash for a button that is not
    // offered. A disabled Finish therefore reads as a dash, like a missing one.
    const struct {
      uint32_t flags;
      const char* until;
      const char* after;
    } rows[] = {{ui::PSWIZB_NEXT, "---", "-N-"},
                {ui::PSWIZB_BACK | ui::PSWIZB_NEXT, "---", "BN-"},
                {ui::PSWIZB_BACK | ui::PSWIZB_FINISH, "---", "B-F"},
                {ui::PSWIZB_BACK | ui::PSWIZB_DISABLEDFINISH, "---", "B--"}};
    for (const auto& row : rows) {
      d.AdvanceTimers(100);  // what the page itself asked for is shown by now
      d.ProcessEvents();
      sheet_->SetWizardButtonsDeferred(row.flags);
      d.ProcessEvents();
      EXPECT_EQ(d.SheetButtons(), row.until) << row.flags;
      // 49 ms plus the 1 ms below make exactly 50, so a delay that is shorter or longer fails one
      // of the two checks.
      d.AdvanceTimers(49);
      d.ProcessEvents();
      EXPECT_EQ(d.SheetButtons(), row.until) << row.flags;
      d.AdvanceTimers(1);
      d.ProcessEvents();
      EXPECT_EQ(d.SheetButtons(), row.after) << row.flags;
    }
  });
  // The script ends without closing the sheet, and RunSheet reports that with this value.
  EXPECT_EQ(code, ui::test::kScriptLeftDialogOpen);
}

TEST_F(TextsAndMessages, AFinishRequestShowsADisabledFinishAtOnce) {
  driver_.RunSheet(*sheet_, [&](ui::test::Driver& d) {
    d.AdvanceTimers(100);
    d.ProcessEvents();
    // No timer is advanced after this call, so the button's state below is the one shown before
    // the 50 ms have passed.
    sheet_->SetWizardButtonsDeferred(ui::PSWIZB_FINISH);
    d.ProcessEvents();
    auto* finish = sheet_->Widget()->findChild<QWidget*>("ID_WIZFINISH");
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->isVisible());
    EXPECT_FALSE(finish->isEnabled());
  });
}

TEST(SystemCommands, OnlyTheAboutRangeOpensTheAboutBox) {
  int opened = 0;
  // 16 and 31 are the two ends of the accepted range, and 15 and 32 below are their neighbours
  // outside it. The counter must end at 3, one for each accepted command, so a refused command has
  // not run the callback.
  for (unsigned command : {16u, 17u, 31u}) EXPECT_TRUE(kit::OnSysCommand(command, [&] { ++opened; })) << command;
  for (unsigned command : {0u, 15u, 32u, 0xF060u}) EXPECT_FALSE(kit::OnSysCommand(command, [&] { ++opened; })) << command;
  EXPECT_EQ(opened, 3);
}

}  // namespace
}  // namespace maintenance

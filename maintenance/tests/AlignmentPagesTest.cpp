// The white/colour alignment walked from the main page through its widgets against the simulator:
// the black-paper background and its pattern, the optional reset, the range check of X against the
// stored alignment, the signs of the values sent, the roads of step 6, the T-shirt branch, the
// example dialogs and demonstration mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FiringAlignmentFixture.h"
#include "maintenance/FiringAlignmentPages.h"

namespace maintenance {
namespace {

using printer_sim::SimCommand;
using testing::EmbeddedPattern;
using ui::test::Driver;

constexpr uint16_t kAlignmentCode = 0x3F;
// Byte 0 goes from 1 to 0 across the pair. Byte 1 is 1 in both commands, which sets a reset apart
// from the pairs AlignmentPair makes.
const std::vector<SimCommand> kResetPair = {{kAlignmentCode, {1, 1, 0, 0, 0, 0, 0, 0}},
                                            {kAlignmentCode, {0, 1, 0, 0, 0, 0, 0, 0}}};
const std::u16string kOutOfRange =
    u"The X value is beyond the adjustable range. Mechanical issue may occur. Please contact a representative of "
    u"the Quorvel support network.";

// The pair of commands SetWhiteColorAlignment (first, second) makes.
std::vector<SimCommand> AlignmentPair(int first, int second) {
  // The first command carries the doubled values and the second the plain ones, with `second`
  // ahead of `first` in the bytes. Negative values wrap to a byte: (-6, 6) gives 12, 244 and then
  // 6, 250.
  return {{kAlignmentCode, {1, 0, static_cast<uint8_t>(2 * second), static_cast<uint8_t>(2 * first), 0, 0, 0, 0}},
          {kAlignmentCode, {0, 0, static_cast<uint8_t>(second), static_cast<uint8_t>(first), 0, 0, 0, 0}}};
}

// The combo index of a shown value (the lists run 6 down to -6).
int IndexOf(int shown) { return 6 - shown; }

// Walks the alignment pages with a known stored X. ToStep4 presses through steps 1 to 3 and on the
// way sets off the optional reset and the pattern job; Send then answers step 4. What reached the
// simulator is read back as commands of kAlignmentCode and as raw jobs.
class AlignmentPages : public testing::FiringAlignmentFixture {
 protected:
  void SetUp() override {
    FiringAlignmentFixture::SetUp();
    // Starts every test from a stored X of 0, so each value the lists offer is in range unless the
    // test stores another.
    StoreX(0);
  }
  // Writes the value high byte first into bytes 42 and 43 of the block, the place
  // ReadCurrentAlignment takes its second value from. -64 is stored as 0xFF, 0xC0 and 60 as 0x00,
  // 0x3C.
  void StoreX(int16_t x) {
    simulator_.Update([x](printer_sim::PrinterState& s) {
      auto& block = s.eepromBlocks.at(0x8013).data;
      block[42] = static_cast<uint8_t>(static_cast<uint16_t>(x) >> 8);
      block[43] = static_cast<uint8_t>(x);
    });
  }
  // From the main page to step 4.
  void ToStep4(Driver& d, bool reset = false) {
    // Asserts each page before pressing on, so a wrong turn is reported where it happens. The
    // reset box is ticked only on request, as the page clears it at each activation.
    EnterFromMainPage(d, kAlignmentRadio);
    ASSERT_EQ(ActiveTemplate(), kPos1Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos2Template);
    if (reset) d.Click(kPos2ResetCheck);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos3Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos4Template);
  }
  // Step 4's Next with Y and X as shown.
  void Send(Driver& d, int y, int x) {
    d.Select(kPosYCombo, IndexOf(y));
    d.Select(kPosXCombo, IndexOf(x));
    Next(d);
  }
  std::vector<SimCommand> AlignmentCommands() const { return ReceivedOf(kAlignmentCode); }
};

TEST_F(AlignmentPages, BlackPaperIsTheOnlyBackgroundAndSendsPattern301) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kAlignmentRadio);
    ASSERT_EQ(ActiveTemplate(), kPos1Template);
    EXPECT_TRUE(d.Checked(kPaperRadio));
    EXPECT_FALSE(d.Enabled(kShirtRadio));
    EXPECT_EQ(d.Text(kPaperRadio), u"Letter- or A4-sized black paper");
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos2Template);
    EXPECT_EQ(sheet_->GetAlignmentBackground(), 1);
    EXPECT_FALSE(d.Checked(kPos2ResetCheck));
    EXPECT_TRUE(ShowsABitmap(d, kStepPicture));
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos3Template);
    EXPECT_TRUE(AlignmentCommands().empty()) << "no reset without the tick";
    // The job comes over its own connection and may arrive after the page has changed, so it is
    // waited for before it is read.
    ASSERT_TRUE(WaitForRawJobs(d, 1));
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole pattern.
    EXPECT_TRUE(RawJobs().front() == EmbeddedPattern(kAlignmentPaperPattern));
  });
}

TEST_F(AlignmentPages, TheTickedBoxResetsFirstAndARefusedResetSendsNothing) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d, true);
    EXPECT_EQ(AlignmentCommands(), kResetPair);
    // The first job must be in before the second attempt; otherwise the final count of one could
    // not show that the refused reset sent no pattern.
    ASSERT_TRUE(WaitForRawJobs(d, 1));
    // Two presses lead from step 4 over step 3 to step 2.
    Back(d);
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kPos2Template);
    EXPECT_FALSE(d.Checked(kPos2ResetCheck)) << "cleared at each activation";
    d.Click(kPos2ResetCheck);
    // From here on the simulator answers with result 14, which the message repeats in brackets.
    // The page must stay, because the pattern may only follow a reset that succeeded.
    simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 14; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kPos2Template);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(),
              u"The printer is busy.\nPress Next after the printer's current operation has stopped. (14)");
    EXPECT_EQ(RawJobs().size(), 1u) << "no second pattern";
  });
}

TEST_F(AlignmentPages, TheRangeCheckCountsFromTheStoredX) {
  struct Case {
    int16_t stored;
    int x;
    bool sent;
  };
  // The cases stand on both sides of each limit: 60 + 3 = 63 is sent and 60 + 4 = 64 is refused;
  // -64 + 0 is sent and -64 - 1 = -65 is refused.
  const Case cases[] = {{60, 3, true}, {60, 4, false}, {-64, 0, true}, {-64, -1, false}};
  for (const Case& c : cases) {
    StoreX(c.stored);
    driver_.RunSheet(*sheet_, [&](Driver& d) {
      ToStep4(d);
      // The simulator's log and the recorded messages grow over all the cases of the loop, so each
      // case is measured against the counts taken just before its own Send.
      const size_t before = AlignmentCommands().size();
      const size_t messages = Messages().size();
      Send(d, 0, c.x);
      if (c.sent) {
        EXPECT_EQ(ActiveTemplate(), kPos5Template) << c.stored << " " << c.x;
        const auto commands = AlignmentCommands();
        ASSERT_EQ(commands.size(), before + 2);
        // Only the last two commands belong to this case; earlier entries stem from the cases
        // before it.
        EXPECT_EQ(std::vector<SimCommand>(commands.end() - 2, commands.end()), AlignmentPair(0, c.x));
      } else {
        EXPECT_EQ(ActiveTemplate(), kPos4Template) << c.stored << " " << c.x;
        EXPECT_EQ(AlignmentCommands().size(), before) << "nothing is sent";
        ASSERT_EQ(Messages().size(), messages + 1);
        const auto& box = driver_.Requests().back();
        EXPECT_EQ(box.text, kOutOfRange);
        EXPECT_EQ(box.caption, u"lumcare");
        EXPECT_EQ(box.icon, ui::MB_ICONERROR);
      }
      // Closes the sheet from either page, so that RunSheet returns and the next case starts from
      // a fresh run.
      d.ClickSheetButton(ui::IDCANCEL);
    });
  }
}

TEST_F(AlignmentPages, YShownIsSentWithTheOppositeSignAndXAsShown) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d);
    EXPECT_EQ(d.Items(kPosYCombo).front(), u"6");
    EXPECT_EQ(d.Items(kPosYCombo).back(), u"-6");
    // Index 6 is the value 0, so pressing Next without a choice sends no shift.
    EXPECT_EQ(d.Selection(kPosXCombo), 6);
    Send(d, 6, 6);
    ASSERT_EQ(ActiveTemplate(), kPos5Template);
    // Y shown as 6 is expected as -6 in the `first` place, while X keeps its sign in the `second`
    // place. Swapping the two or losing the sign would change the bytes.
    EXPECT_EQ(AlignmentCommands(), AlignmentPair(-6, 6));
  });
}

TEST_F(AlignmentPages, Step6RoadsAndTheEnd) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d);
    Next(d);
    ShowButtons(d);
    // The string has one place each for Back, Next and a third button, with a dash where the
    // button is not offered.
    EXPECT_EQ(d.SheetButtons(), "-N-") << "step 5 has no Back";
    Next(d);
    ShowButtons(d);
    // Step 6 offers no Next until Yes is chosen; No brings up the buttons for readjusting instead.
    EXPECT_EQ(d.SheetButtons(), "B--");
    d.Click(kNoRadio);
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "B--");
    EXPECT_TRUE(d.Visible(kReadjustButton));
    d.Click(kReadjustButton);
    ASSERT_EQ(ActiveTemplate(), kPos4Template);
    // After the jump, Back returns to step 6, where the jump was made, and not to step 3, the page
    // before it in the usual walk. The same holds for the jump to step 1 below.
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kPos6Template);
    d.Click(kReturnToStep1Button);
    ASSERT_EQ(ActiveTemplate(), kPos1Template);
    EXPECT_TRUE(d.Checked(kPaperRadio));
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kPos6Template);
    d.Click(kYesRadio);
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "BN-");
    EXPECT_TRUE(d.Visible(kPos6Click));
    EXPECT_FALSE(d.Visible(kReadjustButton));
    Next(d);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(), u"All combinations of alignment are done.\nGo back to the Main Menu.");
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
}

TEST_F(AlignmentPages, TheShirtBranchSendsPattern214AndShowsItsBitmaps) {
  int opened = 0;
  // Both example dialogs share one counter, checked once the two buttons have been clicked. Each
  // handler closes its own dialog, or the walk would stay behind it.
  driver_.OnModal(kPosExam1Template, [&](Driver& d) {
    ++opened;
    EXPECT_TRUE(ShowsABitmap(d, kStepPicture));
    d.Click(ui::IDOK);
  });
  driver_.OnModal(kPosExam2Template, [&](Driver& d) {
    ++opened;
    EXPECT_TRUE(ShowsABitmap(d, kPosExamGoodPicture));
    EXPECT_TRUE(ShowsABitmap(d, kPosExamBadPicture));
    d.Click(ui::IDOK);
  });
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    // Step 1 left out, as only a background already set to 0 reaches this branch.
    sheet_->SetAlignmentBackground(0);
    // The page is entered directly, so the return page that the walk from the main page would have
    // left behind is set by hand.
    sheet_->SetReturnPage(kMainPageTemplate);
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kPos2Template)));
    const auto* picture = dynamic_cast<const ui::Picture*>(&d.Control(kStepPicture));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetBitmap(), nullptr);
    const auto shirt = ui::Bitmap::Load(MaintenanceModule(), kPosPlaceShirtBitmap);
    // With both ends given for each range, a difference in size also counts as unequal, not only a
    // difference in the bytes.
    EXPECT_TRUE(std::equal(shirt->Bits().begin(), shirt->Bits().end(), picture->GetBitmap()->Bits().begin(),
                           picture->GetBitmap()->Bits().end()))
        << "bitmap 207";
    EXPECT_EQ(d.Text(kPos2Placement).substr(0, 10), u"- Attach t");
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos3Template);
    ASSERT_TRUE(WaitForRawJobs(d, 1));
    EXPECT_TRUE(RawJobs().front() == EmbeddedPattern(kAlignmentShirtPattern));
    const auto print = ui::Bitmap::Load(MaintenanceModule(), kPosPrintShirtBitmap);
    const auto* shown = dynamic_cast<const ui::Picture*>(&d.Control(kStepPicture))->GetBitmap();
    EXPECT_TRUE(std::equal(print->Bits().begin(), print->Bits().end(), shown->Bits().begin(), shown->Bits().end()))
        << "bitmap 208";
    Next(d);
    // The first example belongs to step 4, reached by the Next above; two more presses lead to
    // step 6 and the second one.
    d.Click(kShowExampleButton);
    Next(d);
    Next(d);
    d.Click(kShowExampleButton);
    EXPECT_EQ(opened, 2);
  });
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

TEST_F(AlignmentPages, DemonstrationWalksWithNoPrinter) {
  // Stopped before the sheet runs, so a page that still needed the printer could not get through
  // the walk. The reset box is ticked as well, to cover that path without a printer.
  simulator_.Stop();
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d, true);
    Send(d, 3, -6);
    ASSERT_EQ(ActiveTemplate(), kPos5Template) << "the stored X counts as 0";
    Next(d);
    ShowButtons(d);
    d.Click(kYesRadio);
    Next(d);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
  EXPECT_TRUE(RawJobs().empty());
}

}  // namespace
}  // namespace maintenance

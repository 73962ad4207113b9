// The firing adjustment walked from the main page through its widgets against the simulator: the
// preselection of step 1, the reset and the pattern job of step 2, the values of step 4, the
// Yes/No, Re-adjust and Return to Step 1 roads of step 6, the end after the required modes, a
// refused reset, the example dialogs and demonstration mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FiringAlignmentFixture.h"
#include "maintenance/FiringAlignmentPages.h"

namespace maintenance {
namespace {

using printer_sim::SimCommand;
using testing::Bytes;
using testing::EmbeddedPattern;
using ui::test::Driver;

// Drives the wizard pages by clicks and compares the bytes the simulator logged with what the
// choices should cause. The helpers chain: ToStep4 passes the reset and the pattern job, ToStep6
// passes the one command that carries the chosen value, Confirm answers Yes, and Complete runs the
// three in that order from step 1. They act on whatever step 1 or step 4 has selected, so a test
// makes its choice before it calls them. Received commands, raw jobs and messages accumulate
// during a test, so counts and positions in them depend on everything done before.
constexpr uint16_t kFiringCode = 0x2E;
// Byte 0 is 1 at 1200 dpi and 0 at 600 dpi, byte 1 is 1 for white, byte 2 is 1 for a reset and 0
// when a value is sent, and byte 3 carries that value.
const SimCommand kResetColour{kFiringCode, {1, 0, 1, 0, 0, 0, 0, 0}};
const SimCommand kResetWhite{kFiringCode, {1, 1, 1, 0, 0, 0, 0, 0}};

class FiringPages : public testing::FiringAlignmentFixture {
 protected:
  // From step 1 with its current choice to step 4.
  void ToStep4(Driver& d) {
    // An ASSERT in a void helper leaves only the helper, and the calling test goes on. The check
    // at the start therefore shows which page a failed walk began on.
    ASSERT_EQ(ActiveTemplate(), kFire1Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kFire2Template);
    // This Next, leaving step 2, is the one that sends the reset and then the pattern. A refusal
    // keeps step 2 active and fails the next assertion.
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kFire3Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kFire4Template);
  }
  // From step 4 (item chosen) to step 6.
  void ToStep6(Driver& d) {
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kFire5Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kFire6Template);
  }
  // Yes and Next on step 6, once the page's own buttons showed.
  void Confirm(Driver& d) {
    // Step 6 offers Next only after Yes, so the events are run after the click to let the button
    // appear before it is pressed.
    ShowButtons(d);
    d.Click(kYesRadio);
    d.ProcessEvents();
    Next(d);
  }
  // The whole procedure for the combination step 1 offers.
  void Complete(Driver& d) {
    // Leaves step 4 at its default, item 5, so the value sent is 0. It ends on step 1 while a
    // required mode is still open, otherwise on the main page.
    ToStep4(d);
    ToStep6(d);
    Confirm(d);
  }
};

TEST_F(FiringPages, AFirstRunPreselectsColourThenResetsAndSendsPattern210) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    ASSERT_EQ(ActiveTemplate(), kFire1Template);
    EXPECT_TRUE(d.Checked(kColour1200Radio));
    EXPECT_FALSE(d.Checked(kWhite1200Radio));
    EXPECT_TRUE(d.Enabled(kWhite1200Radio));
    EXPECT_FALSE(d.Visible(kColour600Radio)) << "SetupMode bit 0 is clear";
    EXPECT_FALSE(d.Visible(kWhite600Radio));
    EXPECT_EQ(d.Text(kColour1200Status), u"Not Done");
    EXPECT_EQ(d.Text(kFire1Step), u"Step 1:");
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kFire2Template);
    EXPECT_TRUE(ShowsABitmap(d, kStepPicture));
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kFire3Template);
    // The whole list is compared, so a second command with this code, or one sent already on
    // entering step 2, would fail here as well.
    EXPECT_EQ(ReceivedOf(kFiringCode), std::vector<SimCommand>{kResetColour});
    // The wait also guards the next line: front() on an empty list of jobs would be undefined.
    ASSERT_TRUE(WaitForRawJobs(d, 1));
    EXPECT_TRUE(RawJobs().front() == EmbeddedPattern(kFiringColourPattern));
    EXPECT_EQ(sheet_->GetHeadMode(), 0);
    EXPECT_TRUE(Messages().empty());
  });
}

TEST_F(FiringPages, Step4SendsFourMinusTheIndexInTheKPlace) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    ToStep4(d);
    EXPECT_EQ(d.Text(kFireKLabel), u"CMYK (1 - 9)");
    EXPECT_EQ(d.Items(kFireKCombo),
              (std::vector<std::u16string>{u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"}));
    // Index 4 is item "5", the neutral setting: 4 - 4 = 0.
    EXPECT_EQ(d.Selection(kFireKCombo), 4);
    for (int hidden : {kFireYCombo, kFireCCombo, kFireMCombo}) EXPECT_FALSE(d.Visible(hidden)) << hidden;
    EXPECT_TRUE(d.Visible(kFireKCombo));
    // Item 1 gives +4, doubled at 1200 dpi; item 9 gives -4; the default 0. Each time the road
    // back to step 4 is No and Re-adjust on step 6.
    const std::vector<std::pair<int, uint8_t>> cases = {{0, 8}, {8, 0xF8}, {-1, 0}};
    // The value is (4 - index), times 2 at 1200 dpi, as a signed byte: index 0 gives 4 * 2 = 8,
    // index 8 gives -4 * 2 = -8, which is 0xF8. Index -1 stands for leaving the selection alone.
    for (const auto& [index, sent] : cases) {
      if (index >= 0) d.Select(kFireKCombo, index);
      // The log still holds the reset and the values of earlier rounds, so the new command is
      // found by counting from here.
      const size_t before = ReceivedOf(kFiringCode).size();
      ToStep6(d);
      const auto commands = ReceivedOf(kFiringCode);
      ASSERT_EQ(commands.size(), before + 1);
      EXPECT_EQ(commands.back(), (SimCommand{kFiringCode, {1, 0, 0, sent, 0, 0, 0, 0}})) << index;
      d.Click(kNoRadio);
      d.Click(kReadjustButton);
      ASSERT_EQ(ActiveTemplate(), kFire4Template);
      // The last round depends on this: it selects nothing and expects 0, which holds only if the
      // item 9 of the round before is gone.
      EXPECT_EQ(d.Selection(kFireKCombo), 4) << "step 4 starts again at 5";
    }
  });
}

TEST_F(FiringPages, Step6RoadsYesNoReadjustAndReturnToStep1) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    ToStep4(d);
    Next(d);
    ShowButtons(d);
    // The first two places of the string stand for Back and Next, with a hyphen where the button
    // is not offered.
    EXPECT_EQ(d.SheetButtons(), "-N-") << "step 5 has no Back";
    Next(d);
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "B--") << "Next only after Yes";
    EXPECT_FALSE(d.Visible(kReadjustButton));
    EXPECT_FALSE(d.Visible(kFire6Hint));
    d.Click(kYesRadio);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "BN-");
    EXPECT_TRUE(d.Visible(kFire6Click));
    d.Click(kNoRadio);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "B--");
    EXPECT_TRUE(d.Visible(kReadjustButton));
    EXPECT_FALSE(d.Visible(kFire6Click));

    d.Click(kReadjustButton);
    ASSERT_EQ(ActiveTemplate(), kFire4Template);
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kFire6Template) << "Back from a re-adjusting step 4 returns to step 6";

    d.Click(kReturnToStep1Button);
    ASSERT_EQ(ActiveTemplate(), kFire1Template);
    EXPECT_TRUE(d.Checked(kColour1200Radio));
    // White is chosen but step 1 is left by Back, so this checks that the choice survives without
    // being confirmed by Next.
    d.Click(kWhite1200Radio);
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kFire6Template) << "Back from step 1 returns to step 6";
    d.Click(kReturnToStep1Button);
    EXPECT_TRUE(d.Checked(kWhite1200Radio)) << "the choice is kept";
    Next(d);
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kFire1Template);
    EXPECT_TRUE(d.Checked(kWhite1200Radio)) << "Back from step 2 keeps the choice";
    // Step 1 has been left by Next in the meantime, so its Back leads to the main page again and
    // no longer to step 6.
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
}

TEST_F(FiringPages, BothModesAt1200DpiEndTheProcedureWhenSetupModeBit0IsClear) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    Complete(d);
    // One finished mode is not enough: white at 1200 dpi is still required, so the procedure
    // returns to step 1 with no message.
    ASSERT_EQ(ActiveTemplate(), kFire1Template);
    EXPECT_TRUE(sheet_->IsFiringModeDone(0));
    EXPECT_TRUE(d.Checked(kWhite1200Radio)) << "white is offered next";
    EXPECT_FALSE(d.Checked(kColour1200Radio));
    EXPECT_EQ(d.Text(kColour1200Status), u"Done");
    EXPECT_TRUE(Messages().empty());
    ToStep4(d);
    EXPECT_EQ(d.Text(kFireKLabel), u"W (1 - 9)");
    d.Select(kFireKCombo, 0);
    ToStep6(d);
    // Colour was left at item 5 and sends 0; white was set to item 1 and sends (4 - 0) * 2 = 8,
    // with byte 1 set to 1. Each reset comes before the value of its own mode.
    EXPECT_EQ(ReceivedOf(kFiringCode), (std::vector<SimCommand>{kResetColour, {kFiringCode, {1, 0, 0, 0, 0, 0, 0, 0}},
                                                                kResetWhite, {kFiringCode, {1, 1, 0, 8, 0, 0, 0, 0}}}));
    ASSERT_TRUE(WaitForRawJobs(d, 2));
    EXPECT_TRUE(RawJobs()[1] == EmbeddedPattern(kFiringWhitePattern));
    Confirm(d);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(), u"All combinations of firing adjustment are done.\nGo back to the Main Menu.");
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
}

TEST_F(FiringPages, SetupModeBit0OffersAndRequires600DpiColour) {
  // Set before the procedure is entered, because step 1 decides from this value which radio
  // buttons it shows.
  SetSetupMode(1);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    EXPECT_TRUE(d.Visible(kColour600Radio));
    EXPECT_FALSE(d.Visible(kWhite600Radio)) << "600-dpi white is never offered";
    // The two runs take what step 1 offers: first colour, then white, both at 1200 dpi.
    Complete(d);
    Complete(d);
    ASSERT_EQ(ActiveTemplate(), kFire1Template) << "600-dpi colour is still to do";
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(d.Checked(kColour600Radio));
    ToStep4(d);
    EXPECT_EQ(sheet_->GetHeadMode(), 2);
    d.Select(kFireKCombo, 0);
    ToStep6(d);
    // Item 1 gives 4 - 0 = 4 and stays 4 here, where 1200 dpi would send 8.
    EXPECT_EQ(ReceivedOf(kFiringCode).back(), (SimCommand{kFiringCode, {0, 0, 0, 4, 0, 0, 0, 0}}))
        << "600 dpi: flag 0, not doubled";
    Confirm(d);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
}

TEST_F(FiringPages, ARefusedResetShowsTheCodeSendsNoPatternAndLeavesTheModeNotDone) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    sheet_->MarkFiringModeDone();  // mode 0 done before: the reset clears it even when refused
    // Set after step 1 is reached. The first Next below only moves to step 2; the second one
    // attempts the reset and is refused.
    simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 14; });
    Next(d);
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kFire2Template);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(),
              u"The printer is busy.\nPress Next after the printer's current operation has stopped. (14)");
    EXPECT_FALSE(sheet_->IsFiringModeDone(0));
    EXPECT_TRUE(RawJobs().empty());
  });
}

TEST_F(FiringPages, TheExampleDialogsOpenModallyWithTheirBitmaps) {
  int opened = 0;
  // The scripts are registered before the sheet runs and must close their dialog themselves, since
  // the click that opened it returns only once the dialog is gone.
  driver_.OnModal(kFireExam1Template, [&](Driver& d) {
    ++opened;
    EXPECT_EQ(d.Text(kFireExam1Text), u"Print example : (2 is the smoothest)");
    EXPECT_EQ(d.Text(ui::IDOK), u"Close");
    d.Click(ui::IDOK);
  });
  driver_.OnModal(kFireExam2Template, [&](Driver& d) {
    ++opened;
    EXPECT_EQ(d.Text(kFireExamGoodLabel), u"Good example :");
    EXPECT_TRUE(ShowsABitmap(d, kFireExamGoodPicture));
    EXPECT_TRUE(ShowsABitmap(d, kFireExamBadPicture));
    d.Click(ui::IDOK);
  });
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    ToStep4(d);
    d.Click(kShowExampleButton);
    // The count can be read straight after the click because the dialog is modal: its script has
    // already run to the end.
    EXPECT_EQ(opened, 1);
    ToStep6(d);
    d.Click(kShowExampleButton);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(ActiveTemplate(), kFire6Template);
  });
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

TEST_F(FiringPages, DemonstrationWalksBothModesWithNoPrinter) {
  // With the simulator stopped, a page that still tried to reach the printer would fail and either
  // stay where it is or add a message to the single one expected below.
  simulator_.Stop();
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    Complete(d);
    ASSERT_EQ(ActiveTemplate(), kFire1Template);
    EXPECT_TRUE(d.Checked(kWhite1200Radio));
    Complete(d);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
  EXPECT_TRUE(RawJobs().empty());
}

}  // namespace
}  // namespace maintenance

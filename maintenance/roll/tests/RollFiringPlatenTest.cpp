// The roll build's firing values and platen feeding walked through the widgets against the
// simulator: the opposite signs, the roll-to-roll belt pitch with its optional reset, the reprint
// and the confirmation page; and a demonstration walk through every entry of the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RollFixture.h"
#include "roll/RollIds.h"

namespace maintenance::roll {
namespace {

using printer_sim::SimCommand;
using testing::Bytes;
using ui::test::Driver;

constexpr uint16_t kFiringCode = 0x2E;
constexpr uint16_t kRoundTrip = 0x6D;
constexpr uint16_t kRollBeltPitch = 0x76;
// The first byte tells the two uses of this command apart: 1 with zeros resets the pitch, while 0
// comes before the four values.
const Bytes kBeltPitchReset = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The minimum keeps the end within the data: a shorter command gives all its bytes and then fails
// the comparison instead of reading past the end.
Bytes Head(const std::vector<uint8_t>& data, size_t count) {
  return Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(std::min(count, data.size())));
}

// The two helpers chain: ToImpact6 has to start on step 4, where ToImpact3 ends.
class RollFiringPlaten : public testing::RollFixture {
 protected:
  // From the main page to step 4 of the platen feeding (pattern 267 sent).
  void ToImpact3(Driver& d) {
    EnterFromMainPage(d, kPlatenRadio);
    ASSERT_EQ(ActiveTemplate(), kImpactPreCheckTemplate);
    ShowButtons(d);
    d.Click(kPreCheckBox);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact1Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact2Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact3Template);
  }
  // From step 4 to step 7 (the round trip sent as chosen).
  void ToImpact6(Driver& d) {
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact4Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact5Template);
    ShowButtons(d);
    d.Click(kImpactYesRadio);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact6Template);
  }
};

// The list items count from 1 and the indexes from 0, so item number - 5 equals index - 4. After
// each value the test answers No and readjusts, which leads back to the value page for the next
// one.
TEST_F(RollFiringPlaten, FiringSendsTheIndexMinusFourInTheKPlace) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    ASSERT_EQ(ActiveTemplate(), kFire1Template);
    EXPECT_EQ(d.Text(kFire1Text), u"- Select the combination below.");
    Next(d);
    Next(d);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kFire4Template);
    // Item 5 sends zeros, item 9 +4 (doubled in head mode 0), item 1 -4.
    const std::vector<std::pair<int, uint8_t>> cases = {{4, 0}, {8, 8}, {0, 0xF8}};
    for (const auto& [index, sent] : cases) {
      d.Select(kFireKCombo, index);
      // The record of commands grows from round to round, so one more than before proves that this
      // Next sent exactly one.
      const size_t before = ReceivedOf(kFiringCode).size();
      Next(d);
      ASSERT_EQ(ActiveTemplate(), kFire5Template);
      const auto commands = ReceivedOf(kFiringCode);
      ASSERT_EQ(commands.size(), before + 1);
      // The lists left alone send zeros. Index 0 means -4, doubled to -8, which is F8 as a byte.
      EXPECT_EQ(commands.back(), (SimCommand{kFiringCode, {1, 0, 0, sent, 0, 0, 0, 0}})) << index;
      Next(d);
      ASSERT_EQ(ActiveTemplate(), kFire6Template);
      ShowButtons(d);
      d.Click(kNoRadio);
      d.Click(kReadjustButton);
      ASSERT_EQ(ActiveTemplate(), kFire4Template);
    }
  });
}

TEST_F(RollFiringPlaten, RoundTripAndBeltPitchGoWithTheSignReversed) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToImpact3(d);
    // The list starts at +10, so index 6 shows 10 - 6 = 4 and index 15 shows -5. Reversed, these
    // become -4 (FC) and 5 (05), and RVS stands before FWD in the command.
    d.Select(kImpact3Fwd, 6);   // +4
    d.Select(kImpact3Rvs, 15);  // -5
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact4Template);
    EXPECT_EQ(Head(ReceivedOf(kRoundTrip).back().data, 3), (Bytes{0x00, 0x05, 0xFC})) << "RVS 5, FWD -4";
    EXPECT_EQ(sheet_->GetReturnPage(), kImpact3Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact5Template);
    ShowButtons(d);
    d.Click(kImpactYesRadio);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact6Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact7Template);
    EXPECT_TRUE(ReceivedOf(kRollBeltPitch).empty()) << "no reset without the box";
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact8Template);
    // These lists start at +14, so the shown value is 14 - index. The second list is left at index
    // 14, which is 0. Reversed, the four values are -14, 0, 1 and -3, or F2 00 01 FD after the
    // leading 0.
    d.Select(kPitch1List, 0);   // +14
    d.Select(kPitch3List, 15);  // -1
    d.Select(kPitch4List, 11);  // +3
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact9Template);
    // Exactly one command of this code in the whole walk: the values, with no reset before them.
    ASSERT_EQ(ReceivedOf(kRollBeltPitch).size(), 1u);
    EXPECT_EQ(Bytes(ReceivedOf(kRollBeltPitch)[0].data), (Bytes{0x00, 0xF2, 0x00, 0x01, 0xFD, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(ReceivedOf(0x72).empty()) << "not the platen printer's command";
    EXPECT_EQ(sheet_->GetReturnPage(), kImpact8Template);
    EXPECT_EQ(d.Text(kRollImpact9Step), u"Step 10:");
    // Counted just before Next, so a job sent on leaving the reprint page would show as a
    // difference.
    const size_t jobs = RawJobs().size();
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact10Template);
    EXPECT_EQ(RawJobs().size(), jobs) << "the reprint sends nothing";
    EXPECT_TRUE(Messages().empty());
  });
}

TEST_F(RollFiringPlaten, Step7ResetsTheBeltPitchFirstWhenTickedAndARefusedResetSendsNothing) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToImpact3(d);
    ToImpact6(d);
    // The pattern sent before step 4 must be in before the failure is set up, because the count of
    // one job is checked again after it.
    ASSERT_TRUE(WaitForRawJobs(d, 1));
    EXPECT_FALSE(d.Checked(kRollImpact6ResetCheck));
    d.Click(kRollImpact6ResetCheck);
    // One failing result is queued. It is used up by the first Next, so the second finds the
    // printer willing again.
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {14}; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kImpact6Template);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(u"(14)"), std::u16string::npos);
    EXPECT_EQ(RawJobs().size(), 1u) << "no pattern 287 after a refused reset";
    // The box is not clicked again, so its tick has to survive the refusal for the reset to be
    // sent this time.
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact7Template);
    const auto pitch = ReceivedOf(kRollBeltPitch);
    ASSERT_FALSE(pitch.empty());
    // The last command is compared because the refused attempt may be in the record as well.
    EXPECT_EQ(Bytes(pitch.back().data), kBeltPitchReset);
    ASSERT_TRUE(WaitForRawJobs(d, 2));
    EXPECT_TRUE(RawJobs()[1] == testing::RollPattern(kFeedingPattern2));
  });
}

// Covers the three roads out of the confirmation: No with Readjust to the values, the return
// button to step 7, and Yes with Next to the main page.
TEST_F(RollFiringPlaten, TheConfirmationOffersNextAfterYesAndLeadsBackOrHome) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToImpact3(d);
    ToImpact6(d);
    Next(d);
    Next(d);
    d.Select(kPitch1List, 3);
    Next(d);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact10Template);
    ShowButtons(d);
    // Without an answer there is just Back; Next appears after Yes, as the check for BN- further
    // down shows.
    EXPECT_EQ(d.SheetButtons(), "B--");
    // The button shares its id with the alignment's "Return to Step 1" but carries this page's own
    // text and target.
    EXPECT_EQ(d.Text(kReturnToStep1Button), u"Return to Step 7");
    EXPECT_FALSE(d.Visible(kReadjustButton));
    d.Click(kNoRadio);
    d.ProcessEvents();
    EXPECT_TRUE(d.Visible(kReadjustButton));
    d.Click(kReadjustButton);
    ASSERT_EQ(ActiveTemplate(), kImpact8Template);
    // Index 14 is the value 0 in all four lists, so the +11 chosen before (index 3) is not sent a
    // second time.
    for (int id : {kPitch1List, kPitch2List, kPitch3List, kPitch4List}) EXPECT_EQ(d.Selection(id), 14) << id;
    // Back from the values leads to the confirmation they were opened from, not to step 8.
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kImpact10Template);
    ShowButtons(d);
    d.Click(kReturnToStep1Button);
    ASSERT_EQ(ActiveTemplate(), kImpact6Template);
    EXPECT_EQ(sheet_->GetReturnPage(), kImpact10Template);
    // Jumps straight to the confirmation by its sheet index, which saves walking steps 7 to 10
    // again.
    sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kImpact10Template));
    ShowButtons(d);
    d.Click(kYesRadio);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "BN-");
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), u"All platen-rolling adjustments are done.\nReturn to Main screen.");
    EXPECT_EQ(sheet_->GetReturnPage(), kImpact10Template);
  });
}

TEST_F(RollFiringPlaten, DemonstrationPassesEveryMenuEntry) {
  // With the simulator stopped, no entry can lean on a printer's answer: each first page must open
  // from the demonstration values alone, without a message.
  simulator_.Stop();
  app_.EnableDemoMode();
  const struct {
    int radio;
    // These are template ids, not sheet indexes. The alignment enters at 138, although 137 stands
    // before it in the page list, and the platen feeding enters at its pre-check, 252.
    int firstPage;
  } entries[] = {{kHeadReplacementRadio, 228}, {kFiringRadio, 129}, {kPlatenRadio, 252}, {kAlignmentRadio, 138},
                 {kIpAddressRadio, 307},      {kLogRadio, 201},    {kClockRadio, 309},  {kScheduleRadio, 310}};
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EXPECT_EQ(d.Items(kPrinterList), std::vector<std::u16string>{u"Virtual printer"});
    for (const auto& entry : entries) {
      // Index 0 is the main page, so each entry is chosen from there whatever page the one before
      // it opened.
      sheet_->SetActivePage(0);
      EnterFromMainPage(d, entry.radio);
      EXPECT_EQ(ActiveTemplate(), entry.firstPage) << entry.radio;
    }
    EXPECT_TRUE(Messages().empty());
  });
}

}  // namespace
}  // namespace maintenance::roll

// The platen-feeding adjustment walked from the main page through the widgets against the
// simulator: the pre-check box, the round-trip reset and check pattern 267, the FWD/RVS values,
// the Yes/No/Re-adjust/Return roads of step 6, pattern 287, the belt pitch and its refusal, the
// pages of steps 10 to 12 (reached only by activating them), and the walk in demonstration mode.
#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include <span>
#include <string>
#include <vector>

#include "ProcedureFixture.h"
#include "maintenance/PlatenPages.h"
#include "ui/Bitmap.h"
#include "ui/Module.h"

namespace maintenance {
namespace {

using printer_sim::SimCommand;
using ui::test::Driver;
using Bytes = std::vector<uint8_t>;

// Walks the platen procedure page by page and compares what the simulator received, commands and
// raw pattern jobs alike, with what each step should send. ToStep2 and ToStep4 reach a step by the
// user's own clicks, and the tests go on from there inside the RunSheet callback. The pre-check is
// step 1, so the template kImpactN is step N + 1: kImpact3Template is step 4. Sending happens on
// Next, and a refused command leaves the page where it is. Logs grow through a test, so expected
// counts include what the helpers already sent.
constexpr uint16_t kRoundTrip = 0x6D;
constexpr uint16_t kBeltPitch = 0x72;
constexpr char16_t kPlatenDone[] = u"All platen-rolling adjustments are done.\nReturn to Main screen.";

class PlatenPages : public testing::ProcedureFixture {
 protected:
  // The job the program carries as "ZKP" `id`.
  Bytes PatternJob(int id) const {
    // A resource that is not found gives an empty pattern, which CarriesPattern rejects, so a
    // missing job fails the test instead of matching trivially.
    const ui::RawResource* raw = sheet_->GetVariant().module()->FindRaw("ZKP", id);
    return raw != nullptr ? Bytes(raw->data.begin(), raw->data.end()) : Bytes();
  }
  // The raw jobs the printer holds once `count` arrived (the port keeps a job when its
  // connection ends, which may follow the sender's return).
  std::vector<Bytes> RawJobs(Driver& d, size_t count) {
    // Returns at once when count is 0. When the rounds run out it still returns what has arrived,
    // so callers check the size themselves.
    d.WaitFor([&] { return simulator_.Snapshot().rawJobs.size() >= count; }, kWaitRounds);
    return simulator_.Snapshot().rawJobs;
  }
  // The job ends with the pattern's bytes, unchanged, after the job port's header.
  static bool CarriesPattern(const Bytes& job, const Bytes& pattern) {
    // The size test has to come before the subtraction, which would otherwise step in front of the
    // job's first byte. With a job of 100 bytes and a pattern of 80, the comparison starts at
    // offset 20 and the header is ignored.
    return !pattern.empty() && job.size() >= pattern.size() &&
           std::equal(pattern.begin(), pattern.end(), job.end() - static_cast<std::ptrdiff_t>(pattern.size()));
  }
  // From the main page to step 2 with the box ticked.
  void ToStep2(Driver& d) {
    EnterFromMainPage(d, kPlatenRadio);
    ASSERT_EQ(ActiveTemplate(), kImpactPreCheckTemplate);
    ShowButtons(d);
    // Next is not offered until the box is ticked.
    d.Click(kPreCheckBox);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact1Template);
  }
  // Step 2 to step 4 (the reset and pattern 267 sent).
  void ToStep4(Driver& d) {
    ToStep2(d);
    // Against the simulator this leaves one reset command and one raw job in the logs, which is
    // why later tests expect their own pattern as the second job.
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact2Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact3Template);
  }
  static std::vector<std::u16string> Texts(std::initializer_list<const char16_t*> items) {
    return std::vector<std::u16string>(items.begin(), items.end());
  }
};

TEST_F(PlatenPages, PreCheckOffersNextOnlyWhileTickedAndBackFromStepTwoKeepsTheTick) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kPlatenRadio);
    ASSERT_EQ(ActiveTemplate(), kImpactPreCheckTemplate);
    ShowButtons(d);
    EXPECT_EQ(d.Text(kPreCheckStep), u"Step 1:");
    EXPECT_EQ(d.SheetButtons(), "B--");
    EXPECT_FALSE(d.Checked(kPreCheckBox));
    d.Click(kPreCheckBox);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "BN-");
    d.Click(kPreCheckBox);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "B--") << "unticking removes Next";
    // The third click on the box leaves it ticked, as step 2 needs.
    d.Click(kPreCheckBox);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact1Template);
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kImpactPreCheckTemplate);
    ShowButtons(d);
    EXPECT_TRUE(d.Checked(kPreCheckBox)) << "Back from step 2 keeps the confirmation";
    EXPECT_EQ(d.SheetButtons(), "BN-");
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kMainPageTemplate);
    // The same page as after Back from step 2, but entered from the main page; the way in decides
    // whether the tick survives.
    EnterFromMainPage(d, kPlatenRadio);
    ShowButtons(d);
    EXPECT_FALSE(d.Checked(kPreCheckBox)) << "a start from the main page clears it";
    EXPECT_EQ(d.SheetButtons(), "B--");
    // Commands have reached the printer by now, so the empty list of round-trip commands below
    // means that entering the procedure and visiting step 2 reset nothing.
    EXPECT_TRUE(Received().size() > 0);
    EXPECT_TRUE(ReceivedOf(kRoundTrip).empty());
  });
}

TEST_F(PlatenPages, StepTwoResetsTheCorrectionThenSendsPattern267AndARefusedResetSendsNothing) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep2(d);
    // The code applies to one command: the Next below is refused with 6, and the one after it goes
    // through.
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {6}; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kImpact1Template);
    ASSERT_EQ(Messages().size(), 1u);
    // The first 36 characters are the sentence of 34 and two line breaks; the result code is
    // looked for separately in the rest.
    EXPECT_EQ(Messages()[0].substr(0, 36), u"The printer has failed to operate.\n\n");
    EXPECT_NE(Messages()[0].find(u"(6)"), std::u16string::npos);
    EXPECT_TRUE(RawJobs(d, 0).empty()) << "no pattern after a refused reset";

    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact2Template);
    const auto resets = ReceivedOf(kRoundTrip);
    // The refused reset is logged as well, so two are expected although one took effect.
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_EQ(resets.back().data.at(0), 1) << "the reset form of the command";
    const auto jobs = RawJobs(d, 1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(CarriesPattern(jobs[0], PatternJob(kFeedingPattern1)));
    EXPECT_EQ(d.Text(kImpact2Text).substr(0, 35), u"- Confirm that \"FEEDING PATTERN(1)\"");
  });
}

TEST_F(PlatenPages, StepFourSendsTheChosenNumbersRvsFirstAndTheDefaultSendsZeros) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d);
    const auto items = d.Items(kImpact3Fwd);
    // Row i stands for the value 10 - i, so row 0 is +10, row 10 is 0 and row 20 is -10.
    ASSERT_EQ(items.size(), 21u);
    EXPECT_EQ(items[0], u"+10");
    EXPECT_EQ(items[9], u"+1");
    EXPECT_EQ(items[10], u"0");
    EXPECT_EQ(items[11], u"-1");
    EXPECT_EQ(items[20], u"-10");
    EXPECT_EQ(d.Items(kImpact3Rvs), items);
    EXPECT_EQ(d.Selection(kImpact3Fwd), 10);
    EXPECT_EQ(d.Selection(kImpact3Rvs), 10);
    d.Select(kImpact3Fwd, 6);   // +4
    d.Select(kImpact3Rvs, 15);  // -5
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact4Template);
    EXPECT_EQ(sheet_->GetReturnPage(), kImpact3Template);
    const auto sent = ReceivedOf(kRoundTrip).back().data;
    // Keeps the three-byte slice below within the data.
    ASSERT_GE(sent.size(), 3u);
    // The first byte 0 marks the form that carries values, where the reset form has 1. RVS follows
    // as a signed byte, -5 being 256 - 5 = 0xFB, and then FWD, +4 being 0x04.
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 3), (Bytes{0x00, 0xFB, 0x04}));
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact5Template);
    ShowButtons(d);
    // Re-adjust is shown after No, so the answer is given before the button is pressed.
    d.Click(kImpactNoRadio);
    d.Click(kImpactReadjustButton);
    ASSERT_EQ(ActiveTemplate(), kImpact3Template);
    EXPECT_EQ(d.Selection(kImpact3Fwd), 10) << "each activation starts at 0";
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact4Template);
    const auto zeros = ReceivedOf(kRoundTrip).back().data;
    EXPECT_EQ(Bytes(zeros.begin(), zeros.begin() + 3), (Bytes{0x00, 0x00, 0x00}));
    EXPECT_TRUE(Messages().empty());
  });
}

TEST_F(PlatenPages, StepFiveGoesOnlyOnAndStepSixWaitsForYesAndReadjustsOrReturnsToStepTwo) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d);
    // Both lists are set to their ends, +10 and -10, so that their return to row 10 after
    // Re-adjust is visible in each.
    d.Select(kImpact3Fwd, 0);
    d.Select(kImpact3Rvs, 20);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact4Template);
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "-N-") << "step 5 cannot go back";
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact5Template);
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "B--");
    EXPECT_FALSE(d.Visible(kImpactReadjustButton));
    EXPECT_FALSE(d.Visible(kImpact5Click));
    EXPECT_FALSE(d.Visible(kImpact5Hint));
    d.Click(kImpactNoRadio);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "B--");
    EXPECT_TRUE(d.Visible(kImpactReadjustButton));
    d.Click(kImpactYesRadio);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "BN-");
    EXPECT_FALSE(d.Visible(kImpactReadjustButton));
    EXPECT_TRUE(d.Visible(kImpact5Click));
    // Yes has hidden the Re-adjust button, so No is chosen again to bring it back.
    d.Click(kImpactNoRadio);

    // Re-adjust: step 4 with both lists at 0, whose Back returns to step 6.
    d.Click(kImpactReadjustButton);
    ASSERT_EQ(ActiveTemplate(), kImpact3Template);
    EXPECT_EQ(d.Selection(kImpact3Fwd), 10);
    EXPECT_EQ(d.Selection(kImpact3Rvs), 10);
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kImpact5Template);
    // Coming back to step 6 clears the earlier No, and the question has to be answered anew.
    EXPECT_FALSE(d.Checked(kImpactYesRadio));
    EXPECT_FALSE(d.Checked(kImpactNoRadio));

    // Return to Step 2: its Next resets again and resends 267.
    d.Click(kImpactReturnButton);
    ASSERT_EQ(ActiveTemplate(), kImpact1Template);
    // Earlier commands with this code carried values too, so the count is taken here and one more
    // is expected after Next.
    const size_t resets = ReceivedOf(kRoundTrip).size();
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact2Template);
    EXPECT_EQ(ReceivedOf(kRoundTrip).size(), resets + 1);
    EXPECT_EQ(ReceivedOf(kRoundTrip).back().data.at(0), 1);
    const auto jobs = RawJobs(d, 2);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(CarriesPattern(jobs[1], PatternJob(kFeedingPattern1)));
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact3Template);
    // Re-adjust was used earlier in this run, but returning to step 2 ends that detour, so Back
    // follows the normal order again.
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kImpact2Template) << "without step 6's road, Back leads to step 3";
  });
}

TEST_F(PlatenPages, StepsSevenToNineSendPattern287WithoutResetAndTheBeltPitchEndingOnTheMainPage) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d);
    // This Next sends the untouched zeros from step 4 and the following one passes step 5, which
    // brings the sheet to step 6.
    Next(d);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact5Template);
    ShowButtons(d);
    d.Click(kImpactYesRadio);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact6Template);
    EXPECT_EQ(sheet_->GetReturnPage(), kImpact5Template);
    // Counted just before step 7 sends, because the reset and the values of the earlier steps are
    // already in the log.
    const size_t roundTrips = ReceivedOf(kRoundTrip).size();
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact7Template);
    EXPECT_EQ(ReceivedOf(kRoundTrip).size(), roundTrips) << "no reset before pattern 287";
    const auto jobs = RawJobs(d, 2);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(CarriesPattern(jobs[1], PatternJob(kFeedingPattern2)));
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact8Template);

    // Row i stands for 14 - i, so row 14 is 0 and the 29 rows run from +14 down to -14.
    const auto items = d.Items(kPitch1List);
    ASSERT_EQ(items.size(), 29u);
    EXPECT_EQ(items[0], u"+14");
    EXPECT_EQ(items[13], u"+1");
    EXPECT_EQ(items[14], u"0");
    EXPECT_EQ(items[28], u"-14");
    for (int id : {kPitch1List, kPitch2List, kPitch3List, kPitch4List}) EXPECT_EQ(d.Selection(id), 14) << id;
    d.Select(kPitch1List, 0);    // +14
    d.Select(kPitch4List, 28);   // -14
    // Refuses just the next command, so the page can be seen to stay and then to succeed on a
    // second try.
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {7}; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kImpact8Template);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].substr(0, 40), u"The printer setting change has failed.\n\n");
    EXPECT_NE(Messages()[0].find(u"(7)"), std::u16string::npos);
    // Pressed again without choosing anew: the bytes checked below show that the lists kept their
    // values through the refusal.
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kMainPageTemplate);
    const auto pitch = ReceivedOf(kBeltPitch).back().data;
    ASSERT_GE(pitch.size(), 4u);
    // One signed byte for each list, in list order: +14 is 0x0E, the two untouched lists give 0,
    // and -14 is 256 - 14 = 0xF2.
    EXPECT_EQ(Bytes(pitch.begin(), pitch.begin() + 4), (Bytes{0x0E, 0x00, 0x00, 0xF2}));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], kPlatenDone);
    EXPECT_EQ(sheet_->GetReturnPage(), kImpact8Template);
  });
}

TEST_F(PlatenPages, TheDefaultBeltPitchSendsFourZerosAndBackLeadsToStepEight) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    // The page is activated directly, without walking through step 8, and Back must still lead
    // there. SetActivePage takes an index, so the template number is translated first.
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kImpact8Template)));
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kImpact7Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact8Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kMainPageTemplate);
    const auto pitch = ReceivedOf(kBeltPitch).back().data;
    EXPECT_EQ(Bytes(pitch.begin(), pitch.begin() + 4), (Bytes{0, 0, 0, 0}));
  });
}

TEST_F(PlatenPages, StepsTenToTwelveAreReachedOnlyByActivatingThemAndOnlyStepTenSends) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kImpact9Template)));
    EXPECT_EQ(d.Text(kImpact9Step), u"Step 10:");
    // Taken before step 10 sends; the same number is compared again at the end, which covers the
    // Next of step 12 too.
    const size_t before = Received().size();
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact10Template);
    const auto jobs = RawJobs(d, 1);
    ASSERT_EQ(jobs.size(), 1u);
    // This pattern is a separate resource from the one step 7 sends.
    EXPECT_TRUE(CarriesPattern(jobs[0], PatternJob(kFeedingPattern2Second)));
    EXPECT_EQ(Received().size(), before) << "no command besides the job";
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact11Template);
    EXPECT_EQ(sheet_->GetReturnPage(), kImpact10Template);
    const auto items = d.Items(kPitch5List);
    ASSERT_EQ(items.size(), 29u);
    EXPECT_EQ(items[0], u"14") << "no plus sign on step 12";
    EXPECT_EQ(items[28], u"-14");
    EXPECT_EQ(d.Selection(kPitch8List), 14);
    // A value is chosen and then abandoned through Back, so the later activation has something to
    // clear.
    d.Select(kPitch5List, 3);
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kImpact10Template);
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kImpact9Template);
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kImpact8Template);
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kImpact11Template)));
    EXPECT_EQ(d.Selection(kPitch5List), 14) << "each activation starts at 0";
    // Unlike step 9, leaving step 12 for the main page sends no command and shows no message.
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    EXPECT_EQ(Received().size(), before);
    EXPECT_EQ(RawJobs(d, 1).size(), 1u);
    EXPECT_TRUE(Messages().empty());
  });
}

TEST_F(PlatenPages, ExampleButtonsOpenTheirDialogsAndStepSixGivesItTheSheet) {
  std::vector<int> shown;
  for (int id : {kImpactExam1Template, kImpactExam2Template, kImpactExam3Template, kImpactExam4Template}) {
    // The handler runs after this loop has ended, so id is captured by value; shown outlives the
    // sheet's run and can be captured by reference.
    driver_.OnModal(id, [&shown, id](Driver& d) {
      shown.push_back(id);
      EXPECT_EQ(d.Text(ui::IDOK), u"Close");
      if (id == kImpactExam2Template) {
        // Given the sheet, the dialog sets its headings semibold.
        for (int heading : {kExam2Good, kExam2Bad}) {
          // The headings are compared as at least DemiBold and the example's text as lighter, so
          // the check does not depend on one exact weight.
          EXPECT_GE(d.Control(heading).Widget()->font().weight(), QFont::DemiBold) << heading;
        }
        EXPECT_LT(d.Control(kExam2GoodText).Widget()->font().weight(), QFont::DemiBold);
        EXPECT_EQ(d.Text(kExam2Good), u"Good example :");
      }
      d.Click(ui::IDOK);
    });
  }
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    for (int page : {kImpact3Template, kImpact5Template, kImpact8Template, kImpact11Template}) {
      ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(page)));
      // All four pages use the same button id, so the active page decides which dialog opens. The
      // handler closes it with OK before the loop goes on.
      d.Click(kImpactExampleButton);
    }
  });
  // Comparing the whole list shows that each page opened its own dialog exactly once, in the order
  // the pages were visited.
  EXPECT_EQ(shown, (std::vector<int>{kImpactExam1Template, kImpactExam2Template, kImpactExam3Template,
                                     kImpactExam4Template}));
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

TEST_F(PlatenPages, TheWholeWalkRunsInDemonstrationModeWithoutAPrinter) {
  // With the simulator stopped there is no printer to answer, so a step that still tried to reach
  // it could not complete as it does here.
  simulator_.Stop();
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d);
    d.Select(kImpact3Fwd, 0);
    Next(d);
    Next(d);
    ShowButtons(d);
    d.Click(kImpactYesRadio);
    // This Next and the two after it lead from step 6 through steps 7 and 8 to step 9, where the
    // default pitch is left as it is.
    Next(d);
    Next(d);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact8Template);
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    // A single message means no step reported a failure on the way; the one shown is the closing
    // notice.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], kPlatenDone);
  });
}

}  // namespace
}  // namespace maintenance

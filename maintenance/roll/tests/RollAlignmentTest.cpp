// The roll build's main page and white/colour alignment walked through the widgets against the
// simulator: the model check, the note, the seven pages with the two patterns, the average of the
// four rows, the range check against the stored X, and the roads of the last page.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RollFixture.h"
#include "roll/RollIds.h"

namespace maintenance::roll {
namespace {

using printer_sim::SimCommand;
using testing::RollPattern;
using ui::test::Driver;

constexpr uint16_t kAlignmentCode = 0x3F;

// The pair of commands SetWhiteColorAlignment (Y, X) makes.
std::vector<SimCommand> AlignmentPair(int y, int x) {
  // X goes in the third byte and Y in the fourth, although Y is the first argument. The first
  // command carries the doubled values, the second the plain ones. Negative numbers wrap to two's
  // complement: y = -1, x = 1 gives 02 FE in the first command and 01 FF in the second.
  return {{kAlignmentCode, {1, 0, static_cast<uint8_t>(2 * x), static_cast<uint8_t>(2 * y), 0, 0, 0, 0}},
          {kAlignmentCode, {0, 0, static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 0, 0, 0}}};
}

// Each test starts with a stored X of 0, far from the values the range check refuses; a test of
// that check stores its own X before it opens the sheet.
class RollAlignment : public testing::RollFixture {
 protected:
  void SetUp() override {
    RollFixture::SetUp();
    StoreX(0);
  }
  // Writes X as a signed 16-bit number, high byte first: 63 becomes 00 3F and -64 becomes FF C0.
  // at() throws if the simulator has no such block, so a wrong block number cannot pass unnoticed.
  void StoreX(int16_t x) {
    simulator_.Update([x](printer_sim::PrinterState& s) {
      auto& block = s.eepromBlocks.at(0x8013).data;
      block[42] = static_cast<uint8_t>(static_cast<uint16_t>(x) >> 8);
      block[43] = static_cast<uint8_t>(x);
    });
  }
  // From the main page to step 4: patterns 214 and 301 sent on the way.
  void ToStep4(Driver& d) {
    // A fatal assertion in this helper ends the helper but not the calling test, which then goes
    // on from whatever page is showing.
    EnterFromMainPage(d, kAlignmentRadio);
    ASSERT_EQ(ActiveTemplate(), kPos2Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos7Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos3Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos4Template);
  }
  // Selects the shown X values of the four rows (the lists run 6 down to -6).
  static void SelectX(Driver& d, std::array<int, 4> shown) {
    // Turns a shown value into its list index: 6 is index 0, 0 is index 6 and -6 is index 12.
    // Values beyond 6 or -6 have no item.
    for (size_t row = 0; row < shown.size(); ++row) d.Select(kRowXCombos[row], 6 - shown[row]);
  }
};

// The refusal must leave the main page showing with the one message, and Back from step 1 must
// lead there again.
TEST_F(RollAlignment, MainPageChecksTheRollModelAndShowsItsNote) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.optionalEquipment = 0; });
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EXPECT_EQ(d.Items(kPrinterList), std::vector<std::u16string>{u"Vok Roll Press"});
    EXPECT_EQ(d.Text(kMainPageNote),
              u"*For Vok pro-Roll machines, add \u201cRoll\u201d to the printer\u2019s name in the Devices and "
              u"Printers view on the Control Panel.");
    EnterFromMainPage(d, kAlignmentRadio);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], u"Not supported by this model. (391)");
    EXPECT_EQ(driver_.Requests()[0].caption, u"Vok pro Maintenance (Roll)");
    // The equipment changes while the sheet is open, and the same choice then passes, so the check
    // has to read the printer again on Next and not keep its first answer.
    simulator_.Update([](printer_sim::PrinterState& s) { s.optionalEquipment = 1; });
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos2Template);
    EXPECT_EQ(d.Text(kPos2Step), u"Step 1:");
    EXPECT_EQ(d.Text(kPos2Placement), u"- Feed the film to the printable position.");
    EXPECT_FALSE(ShowsABitmap(d, kStepPicture)) << "the roll build carries no picture 207";
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    EXPECT_EQ(sheet_->GetReturnPage(), kPos2Template);
    EXPECT_EQ(sheet_->IsBlackPaper(), 0) << "the T-shirt stays the background";
  });
}

// Walks all seven steps without touching a list. The jobs are compared by position, so the order
// 214, 301, 214, 301 is part of what is tested.
TEST_F(RollAlignment, AllRowsAtZeroStoreZeroAndBothPatternsAreSentTwice) {
  StoreX(0);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d);
    // Waiting comes first because indexing RawJobs() before the jobs have arrived would read past
    // its end.
    ASSERT_TRUE(WaitForRawJobs(d, 2));
    EXPECT_TRUE(RawJobs()[0] == RollPattern(214));
    EXPECT_TRUE(RawJobs()[1] == RollPattern(301));
    for (size_t row = 0; row < 4; ++row) {
      EXPECT_EQ(d.Text(kRowLabels[row]), u"[" + std::u16string(1, static_cast<char16_t>(u'1' + row)) + u"]");
      for (int id : {kRowXCombos[row], kRowYCombos[row]}) {
        ASSERT_EQ(d.Items(id).size(), 13u);
        EXPECT_EQ(d.Items(id).front(), u"6");
        EXPECT_EQ(d.Items(id).back(), u"-6");
        // Index 6 is the item 0 in a list that runs from 6 to -6. Left alone, four such rows give
        // (24 - 24) / 4 = 0.
        EXPECT_EQ(d.Selection(id), 6) << id;
      }
    }
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos8Template);
    EXPECT_EQ(ReceivedOf(kAlignmentCode), AlignmentPair(0, 0));
    ASSERT_TRUE(WaitForRawJobs(d, 3));
    EXPECT_TRUE(RawJobs()[2] == RollPattern(214)) << "the roll module's own job";
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "-N-") << "step 5 has no Back";
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos5Template);
    ASSERT_TRUE(WaitForRawJobs(d, 4));
    EXPECT_TRUE(RawJobs()[3] == RollPattern(301));
    EXPECT_EQ(d.Text(kPos5Step), u"Step 6:");
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos6Template);
    EXPECT_EQ(d.Text(kPos6Step), u"Step 7:");
    ShowButtons(d);
    d.Click(kYesRadio);
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    EXPECT_TRUE(Messages().empty()) << "no closing message";
  });
}

TEST_F(RollAlignment, TheFourRowsAreAveragedTowardZeroWithTheSignReversed) {
  const struct {
    std::array<int, 4> shown;
    // The mean is (sum of indexes - 24) / 4. Shown 1, 1, 1, 0 are indexes 5, 5, 5, 6: (21 - 24) /
    // 4 truncates to 0, where rounding to the nearest would give -1. Shown -2, -2, -1, -1 sum to
    // 30, and 6 / 4 gives 1, not 2.
    int x;
  } cases[] = {{{1, 1, 1, 0}, 0}, {{-2, -2, -1, -1}, 1}, {{6, 6, 6, 6}, -6}, {{-3, 0, 0, 0}, 0}};
  for (const auto& c : cases) {
    driver_.RunSheet(*sheet_, [&](Driver& d) {
      ToStep4(d);
      SelectX(d, c.shown);
      d.Select(kRowYCombos[2], 6 - 4);  // Y: -(4 / 4) = -1
      Next(d);
      ASSERT_EQ(ActiveTemplate(), kPos8Template);
      const auto sent = ReceivedOf(kAlignmentCode);
      ASSERT_GE(sent.size(), 2u);
      // Commands of the earlier rounds stay in the simulator's record, so the pair of this round
      // is taken from the end.
      const std::vector<SimCommand> last(sent.end() - 2, sent.end());
      EXPECT_EQ(last, AlignmentPair(-1, c.x)) << c.shown[0] << c.shown[1] << c.shown[2] << c.shown[3];
      d.ClickSheetButton(ui::IDCANCEL);
    });
  }
}

TEST_F(RollAlignment, TheRangeCheckRefusesAnXThatLeavesTheStoredRange) {
  const struct {
    int16_t stored;
    // Each case steps outward from its end. Four times -1 gives a mean of +1, and 63 + 1 = 64;
    // four times 1 gives -1, and -64 - 1 = -65.
    std::array<int, 4> shown;
  } cases[] = {{63, {-1, -1, -1, -1}}, {-64, {1, 1, 1, 1}}};
  for (const auto& c : cases) {
    StoreX(c.stored);
    driver_.RunSheet(*sheet_, [&](Driver& d) {
      ToStep4(d);
      // Both patterns sent on the way must have arrived before the jobs are counted, or a late one
      // would look like a pattern sent after the refusal.
      ASSERT_TRUE(WaitForRawJobs(d, 2));
      const size_t jobs = RawJobs().size();
      // Messages from the first case are still in the list during the second, hence a count to
      // compare with and not a fixed number.
      const size_t messages = Messages().size();
      SelectX(d, c.shown);
      Next(d);
      EXPECT_EQ(ActiveTemplate(), kPos4Template);
      ASSERT_EQ(Messages().size(), messages + 1);
      EXPECT_EQ(Messages().back(),
                u"The X value is beyond the adjustable range. Mechanical issue may occur. Please contact a "
                u"representative of the Quorvel support network.");
      EXPECT_TRUE(ReceivedOf(kAlignmentCode).empty()) << "nothing stored";
      EXPECT_EQ(RawJobs().size(), jobs) << "no pattern";
      d.ClickSheetButton(ui::IDCANCEL);
    });
  }
}

// Three times Next leads from step 4 through steps 5 and 6 to step 7, the last page, where both
// ways back are tried in turn.
TEST_F(RollAlignment, ReadjustAndReturnToStep1FromTheLastPage) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ToStep4(d);
    SelectX(d, {2, 2, 2, 2});
    Next(d);
    Next(d);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos6Template);
    ShowButtons(d);
    d.Click(kNoRadio);
    EXPECT_TRUE(d.Visible(kReadjustButton));
    d.Click(kReadjustButton);
    ASSERT_EQ(ActiveTemplate(), kPos4Template);
    // The lists are back at 0. A leftover 2 in each row would be sent as a second correction of -2
    // on the next pass.
    for (size_t row = 0; row < 4; ++row) EXPECT_EQ(d.Selection(kRowXCombos[row]), 6);
    // Back returns to the page that step 4 was entered from, here the last page and not step 3.
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kPos6Template);
    ShowButtons(d);
    d.Click(kReturnToStep1Button);
    ASSERT_EQ(ActiveTemplate(), kPos2Template);
    EXPECT_EQ(d.Text(kPos2Step), u"Step 1:");
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
}

}  // namespace
}  // namespace maintenance::roll

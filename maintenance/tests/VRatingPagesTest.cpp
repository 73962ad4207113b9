// The head-replacement procedure: the serial number's normalisation and check as a table (no
// window), and both heads walked from the main page through the widgets against the simulator,
// with its refusals, and in demonstration mode.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

#include "ProcedureFixture.h"
#include "maintenance/VRatingPages.h"

namespace maintenance {
namespace {

using printer_sim::SimCommand;
using ui::test::Driver;
using Bytes = std::vector<uint8_t>;

// The colour head's value is at this byte of block 0x8016 and the white head's at the next one.
constexpr size_t kColourVRatingByte = 432;
constexpr char16_t kRefusedSerial[] = u"Unrecognized serial no.\nCheck the serial no. and try again. (-223)";
constexpr char16_t kAllDone[] =
    u"All initial settings have been completed after head replacement.\nReturning to the main screen.";

// Makes text printable in failure messages and readable for std::stoi. A character outside ASCII
// becomes a question mark, so the result is not fit for comparing serial numbers.
std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// The serial number's ASCII bytes as the 0x88 command carries them after the head type.
std::string SerialOf(const SimCommand& command) {
  std::string serial;
  // The first four bytes are the head type. The serial number runs from byte 4 to the first zero
  // or to the end of the data, whichever comes first.
  for (size_t i = 4; i < command.data.size() && command.data[i] != 0; ++i) serial += static_cast<char>(command.data[i]);
  return serial;
}

class VRatingPages : public testing::ProcedureFixture {
 protected:
  void SetUp() override {
    ProcedureFixture::SetUp();
    // The two heads get different values, 11 and 5, so reading the wrong byte is noticed. The
    // block has to exist already, because at() throws for a missing key.
    simulator_.Update([](printer_sim::PrinterState& s) {
      auto& block = s.eepromBlocks.at(0x8016).data;
      block[kColourVRatingByte] = 11;
      block[kColourVRatingByte + 1] = 5;
    });
  }
  // The step-1 Next with `radio` clicked; step 2 is then shown.
  void ChooseHead(Driver& d, int radio) {
    // A failed ASSERT returns from this helper only. The test that called it continues on whatever
    // page is showing.
    ASSERT_EQ(ActiveTemplate(), kVRating1Template);
    d.Click(radio);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kVRating2Template);
  }
  // Turns the selected row into the number it displays, because the list counts down and an index
  // is not a rating: index 6 shows 11. Without a selection the result is -1.
  static int ShownVRating(Driver& d) {
    const int index = d.Selection(kVRatingList);
    return index < 0 ? -1 : std::stoi(Narrow(d.Items(kVRatingList)[static_cast<size_t>(index)]));
  }
};

TEST_F(VRatingPages, SerialNumbersAreNormalisedCheckedPerHeadAndSentAsNormalised) {
  const struct {
    std::u16string typed;
    int head;
    bool accepted;
    std::string sent;
  } rows[] = {
      {u"gxa1234", 0, true, "GXA1234"},
      {u"\u3000 \uFF27\uFF38\uFF21\uFF11\uFF12\uFF13\uFF14 \u3000", 0, true, "GXA1234"},  // full width, blanks around
      {u"XAA1234", 1, true, "XAA1234"},
      {u"xaz0000\t", 1, true, "XAZ0000"},
      {u"XAA1234", 0, false, ""},   // the white head's letters for the colour head
      {u"GXA1234", 1, false, ""},
      {u"GXA123", 0, false, ""},    // 6 characters
      {u"GXA12345", 0, false, ""},  // 8 characters
      {u"GX01234", 0, false, ""},   // a digit in third place
      {u"GXA12B4", 0, false, ""},   // a letter among places 4-7
      {u"GXA 234", 0, false, ""},
      {u"", 0, false, ""},
  };
  // The page object is used without being shown. The check needs only the sheet, which supplies
  // the selected head and the connection to the simulator.
  CVRating2Page page(*sheet_);
  for (const auto& row : rows) {
    // The head has to be set before the check, since the same text can pass for one head and fail
    // for the other: "XAA1234" is accepted for head 1 and refused for head 0.
    sheet_->SetSelectedHead(row.head);
    const size_t before = ReceivedOf(0x88).size();
    const int32_t result = page.CheckAndSendSerial(row.typed);
    const auto sent = ReceivedOf(0x88);
    if (row.accepted) {
      EXPECT_EQ(result, 0) << Narrow(row.typed);
      ASSERT_EQ(sent.size(), before + 1) << Narrow(row.typed);
      EXPECT_EQ(SerialOf(sent.back()), row.sent);
      // The head type is a big-endian 32-bit number, so 0 or 1 stands in the last of its four
      // bytes.
      EXPECT_EQ(sent.back().data[3], row.head) << "the head type goes first";
    } else {
      // A refusal has to come before any command goes out, so the count of 0x88 commands must not
      // move.
      EXPECT_EQ(result, -223) << Narrow(row.typed);
      EXPECT_EQ(sent.size(), before) << Narrow(row.typed) << ": nothing is sent";
    }
  }
  // Full-width characters U+FF01 to U+FF5E lie 0xFEE0 above their ASCII forms, and this input uses
  // both ends of that range. U+FF41 becomes "a" and then "A", while the two signs have no upper
  // case and only change width.
  EXPECT_EQ(CVRating2Page::NormaliseSerial(u"  \uFF41\uFF5E\uFF01 "), u"A~!");
}

TEST_F(VRatingPages, ColourThenWhiteHeadEndOnTheMainPageWithMessage257) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kHeadReplacementRadio);
    ASSERT_EQ(ActiveTemplate(), kVRating1Template);
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "BN-");
    EXPECT_TRUE(d.Checked(kVRatingColourRadio)) << "nothing done: the colour head is preselected";
    EXPECT_EQ(d.Text(kVRatingColourState), u"Not Done");
    EXPECT_EQ(d.Text(kVRatingWhiteState), u"Not Done");

    ChooseHead(d, kVRatingColourRadio);
    EXPECT_EQ(sheet_->HeadVRating[0], 11) << "read from byte 432 of block 0x8016";
    EXPECT_EQ(d.Text(kHeadName), u"Color Head");
    EXPECT_EQ(ShownVRating(d), 11);
    EXPECT_EQ(d.Text(kSerialEdit), u"");
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "B--") << "Next waits for the serial number";
    d.Type(kSerialEdit, u"gxa1234");
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "BN-");
    // The list starts at 17 and counts down by one, so the row for a rating is 17 minus that
    // rating: row 5 is 12.
    d.Select(kVRatingList, 17 - 12);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kVRating1Template);
    ASSERT_EQ(ReceivedOf(0x88).size(), 1u);
    EXPECT_EQ(SerialOf(ReceivedOf(0x88)[0]), "GXA1234");
    ASSERT_EQ(ReceivedOf(0x48).size(), 1u);
    // Two big-endian 32-bit numbers: the head type 0, then the rating 12 that was selected in
    // place of the stored 11.
    EXPECT_EQ(ReceivedOf(0x48)[0], (SimCommand{0x48, {0, 0, 0, 0, 0, 0, 0, 12}}));
    // Both searches run over this one copy, because iterators of separate copies could not be
    // compared. The counts checked above guarantee that both codes are found.
    const auto received = Received();
    const auto serialAt = std::find_if(received.begin(), received.end(), [](auto& c) { return c.code == 0x88; });
    const auto ratingAt = std::find_if(received.begin(), received.end(), [](auto& c) { return c.code == 0x48; });
    EXPECT_LT(serialAt - received.begin(), ratingAt - received.begin()) << "the serial number goes first";

    // Back on step 1: the colour head is done, the white head is preselected.
    EXPECT_TRUE(d.Checked(kVRatingWhiteRadio));
    // The page moves the choice to the head still to be done, so the next step can be taken
    // without clicking a radio button.
    EXPECT_FALSE(d.Checked(kVRatingColourRadio));
    EXPECT_EQ(d.Text(kVRatingColourState), u"Done");
    EXPECT_EQ(d.Text(kVRatingWhiteState), u"Not Done");
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kVRating2Template);
    EXPECT_EQ(d.Text(kHeadName), u"White Head");
    // The rating read for the white head is left as it is, and Next must send this 5 together with
    // head type 1.
    EXPECT_EQ(ShownVRating(d), 5);
    d.Type(kSerialEdit, u"XAB0001");
    Next(d);
    // With both heads done, step 2 leads to the main page and not back to step 1. The single
    // message counted below shows that finishing the colour head gave none.
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    ASSERT_EQ(ReceivedOf(0x48).size(), 2u);
    EXPECT_EQ(ReceivedOf(0x48)[1], (SimCommand{0x48, {0, 0, 0, 1, 0, 0, 0, 5}}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], kAllDone);
    EXPECT_TRUE(sheet_->IsVRatingDone(0) && sheet_->IsVRatingDone(1));
  });
}

TEST_F(VRatingPages, ARefusedSerialSelectsTheEditAndSendsNothing) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kHeadReplacementRadio);
    ChooseHead(d, kVRatingColourRadio);
    // The serial number is well formed but carries the white head's letters, so it is the choice
    // of the colour head that makes it wrong.
    d.Type(kSerialEdit, u"XAA1234");
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kVRating2Template);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], kRefusedSerial);
    EXPECT_TRUE(ReceivedOf(0x88).empty());
    EXPECT_TRUE(ReceivedOf(0x48).empty());
    // The focus and the selection let the user type over the refused number at once.
    EXPECT_TRUE(d.HasFocus(kSerialEdit));
    auto* edit = qobject_cast<QLineEdit*>(d.Control(kSerialEdit).Widget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->selectedText(), QString("XAA1234")) << "the whole text is selected for retyping";
    EXPECT_FALSE(sheet_->IsVRatingDone(0));
  });
}

TEST_F(VRatingPages, ARefusedVRatingLeavesTheHeadNotDoneWithTheSerialAlreadySent) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kHeadReplacementRadio);
    ChooseHead(d, kVRatingColourRadio);
    d.Type(kSerialEdit, u"GXA7777");
    // The codes are used up in order: 0 lets the serial number through, and 7 refuses the rating
    // sent after it.
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {0, 7}; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kVRating2Template);
    ASSERT_EQ(ReceivedOf(0x88).size(), 1u) << "the serial number went out first";
    ASSERT_EQ(Messages().size(), 1u);
    // Only the first 34 characters and the code in parentheses are compared, so the wording
    // between them may change.
    EXPECT_EQ(Messages()[0].substr(0, 34), u"The printer setting change has fai");
    EXPECT_NE(Messages()[0].find(u"(7)"), std::u16string::npos);
    // The head counts as done only when both commands succeed. The serial number already sent is
    // not enough, and step 1 must still offer this head.
    EXPECT_FALSE(sheet_->IsVRatingDone(0));
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kVRating1Template);
    EXPECT_EQ(d.Text(kVRatingColourState), u"Not Done");
    EXPECT_TRUE(d.Checked(kVRatingColourRadio));
    // Step 2 again: the page empties the edit itself, which does not count as the user's change.
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kVRating2Template);
    EXPECT_EQ(d.Text(kSerialEdit), u"");
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "B--");
  });
}

TEST_F(VRatingPages, AFailedReadOfTheHeadsKeepsStepOne) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kHeadReplacementRadio);
    // The code is queued only after step 1 is showing, so it meets the first command that Next
    // sends, the read that step 2 depends on.
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {6}; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kVRating1Template);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(u"(6)"), std::u16string::npos);
  });
}

TEST_F(VRatingPages, DemonstrationModeShowsSixAndNineAndTheFixedSerials) {
  // With the simulator stopped there is nothing to answer a command, so the walk can succeed only
  // if demonstration mode needs no printer.
  simulator_.Stop();
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kHeadReplacementRadio);
    ChooseHead(d, kVRatingColourRadio);
    EXPECT_EQ(ShownVRating(d), 6);
    // The serial number is filled in and fits the selected head, so Next is offered without
    // typing. The white head gets its own below, as this one would be refused for it.
    EXPECT_EQ(d.Text(kSerialEdit), u"GXA1234");
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "BN-");
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kVRating1Template);
    EXPECT_TRUE(d.Checked(kVRatingWhiteRadio));
    Next(d);
    EXPECT_EQ(ShownVRating(d), 9);
    EXPECT_EQ(d.Text(kSerialEdit), u"XAA1234");
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], kAllDone);
  });
}

TEST_F(VRatingPages, TheListsPageOpensAtNineAndSendsNothing) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kNewVRating1Template)));
    EXPECT_EQ(d.Items(kNewVRatingColourList), CVRating2Page::VRatingItems());
    EXPECT_EQ(d.Items(kNewVRatingColourList).front(), u"17");
    // Row 8 of a list that counts down from 17 is 17 - 8 = 9.
    EXPECT_EQ(d.Selection(kNewVRatingColourList), 8);
    EXPECT_EQ(d.Selection(kNewVRatingWhiteList), 8);
    EXPECT_EQ(d.Text(kNewVRatingColourNote), u"(Not use)");
    // A changed selection makes the check below meaningful: even then, leaving with Next adds no
    // command to the log.
    d.Select(kNewVRatingWhiteList, 2);
    const size_t before = Received().size();
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    EXPECT_EQ(Received().size(), before);
  });
}

}  // namespace
}  // namespace maintenance

// Vok500ConfigOption and Vok500ConfigJson through the exports, the dialog driven headless as a
// user would: what reaches the caller's record on OK and Cancel, the refusals before any window,
// the number-of-prints message, the colour chooser, the texts, and the JSON text written back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "OptionJson.h"
#include "OptionRules.h"
#include "Vok500DialogFixture.h"
#include "platform/TextConversion.h"
#include "ui/Messages.h"

namespace vok500dialog::test {
namespace {

using vok500::kInkColourAndWhite;
using vok500::kInkWhite;
// Print methods of a record (the dialog ids of the method radios are kMethodDtg and the rest).
constexpr uint8_t kDtg = vok500::kMethodDtg;
constexpr uint8_t kCutSheet = vok500::kMethodDtfCutSheet;

// Compares the whole struct byte for byte, so the names, the reserved words and what lies behind a
// string's terminator count as much as the settings.
bool SameBytes(const PrintOption& a, const PrintOption& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(Vok500DialogTest, OkWritesTheEditsAndCancelNothing) {
  PrintOption record = Record(kInkColourAndWhite);
  std::strcpy(record.szFileName, "/tmp/front.zkxp");
  const int32_t result = Run(record, [](Driver& d) {
    // Two layers of white must come first: without them the highlight stops at 9 and the thumb
    // could not reach 12. At highlight 12 the white enhancement may go to 2 x 13 - 2 x 12 = 2 half
    // steps, exactly the 2 dragged next.
    d.Click(kDivide);
    d.DragThumb(kHighlight, 12);
    d.DragThumb(kWhiteEnhance, 2);
    d.Click(kBleedReduce);  // disabled on DTG: no change
    TypeCopies(d, u"12");
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  // The unary plus makes a temporary of the value, so gtest's reference parameter binds to that
  // and not to the field itself.
  EXPECT_EQ(+record.uiCopies, 12u);
  EXPECT_EQ(+record.bDivide, 1);
  EXPECT_EQ(record.byHighlight, 12);
  EXPECT_EQ(record.byWhiteEnhance, 2);
  // Had the disabled box taken the click, its value would have flipped to 0.
  EXPECT_EQ(+record.bBleedReduce, 1);
  EXPECT_STREQ(record.szFileName, "/tmp/front.zkxp");
  EXPECT_STREQ(record.szJobName, "Shirt front");
  EXPECT_EQ(vok500::CheckOptionRecord(record), 0);

  // The second run opens on the record the first OK wrote. A new method and ink reset several
  // settings in the model, so an unchanged record shows that the model works apart from it until
  // OK.
  const PrintOption before = record;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  d.Click(kMethodCutSheet);
                  d.Select(kInkList, 1);
                  d.Click(kCancel);
                }),
            0);
  EXPECT_TRUE(SameBytes(record, before));
  EXPECT_TRUE(driver.UnexpectedDialogs().empty());
}

TEST_F(Vok500DialogTest, RefusedBeforeAnyWindow) {
  bool shown = false;
  const auto mark = [&shown](Driver& d) {
    shown = true;
    d.Click(kCancel);
  };
  PrintOption platen = Record(kInkColourAndWhite);
  // The model could show code 5, as the "14x16.5" entry, so it is the check ahead of the dialog
  // that refuses it.
  platen.byPlatenSize = 5;
  EXPECT_EQ(Run(platen, mark), VOK500_E_OPTION_PLATEN);
  PrintOption copies = Record(kInkColourAndWhite);
  copies.uiCopies = 0;
  EXPECT_EQ(Run(copies, mark), VOK500_E_OPTION_COPIES);
  PrintOption record = Record(kInkColourAndWhite);
  // The address of a plain int serves as an owner that is no window. The record is in order, so
  // the code returned is due to the owner alone.
  int notAWindow = 0;
  EXPECT_EQ(Run(record, mark, &notAWindow), VOK500_E_CONFIG_NOT_WINDOW);
  // Run takes a record, so for a null one the handler is registered by hand. Were the dialog to
  // open, mark would set the flag and close it.
  driver.OnModal(kTemplateId, mark);
  EXPECT_EQ(Vok500ConfigOption(nullptr, nullptr), VOK500_E_CONFIG_FAILED);
  EXPECT_FALSE(shown);
  EXPECT_EQ(platen.byPlatenSize, 5);
}

TEST_F(Vok500DialogTest, DtgOnlyBitShowsDtgAndCancelLeavesTheRecordAsItWas) {
  // The record's method differs from the one the bit makes the dialog show, so Cancel and OK leave
  // different methods behind.
  PrintOption record = Record(kInkWhite, kCutSheet);
  record.uiReserved1 = VOK500_DTG_ONLY_BIT;
  const PrintOption before = record;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  for (int id = kMethodLabel; id <= kMethodCutSheet; ++id) EXPECT_FALSE(d.Visible(id)) << id;
                  EXPECT_TRUE(d.Checked(kMethodDtg));
                  // Six platens and four inks are the DTG lists; the cut sheet has two of each.
                  EXPECT_EQ(d.Items(kPlatenList).size(), 6u);
                  EXPECT_EQ(d.Items(kInkList).size(), 4u);
                  d.Click(kCancel);
                }),
            0);
  EXPECT_TRUE(SameBytes(record, before));
  // OK without an edit still changes the record: the DTG method shown replaces the cut sheet.
  EXPECT_EQ(Run(record, [](Driver& d) { d.Click(kOk); }), 1);
  EXPECT_EQ(record.byPrintMethod, kDtg);
  EXPECT_EQ(vok500::CheckOptionRecord(record), 0);
}

TEST_F(Vok500DialogTest, OkWithoutAValidNumberOfPrintsShowsTheMessageAndStaysOpen) {
  PrintOption record = Record(kInkColourAndWhite);
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  TypeCopies(d, u"0");
                  d.Click(kOk);
                  // Checked inside the handler, while the dialog is still open. A failed ASSERT
                  // leaves just the lambda, not the test.
                  ASSERT_EQ(d.Requests().size(), 1u);
                  EXPECT_EQ(d.Requests()[0].kind, ui::CommonDialogKind::MessageBox);
                  EXPECT_EQ(d.Requests()[0].caption, u"Vok500");
                  EXPECT_EQ(d.Requests()[0].text, u"Number of prints :\nInput a number between 1 and 999");
                  EXPECT_EQ(d.Requests()[0].buttons, ui::MB_OK);
                  EXPECT_TRUE(d.HasFocus(kCopies));
                  EXPECT_FALSE(d.Current().HasEnded());
                  // The same dialog goes on after the message; Enter then counts as OK.
                  TypeCopies(d, u"3");
                  d.PressEnter();
                }),
            1);
  EXPECT_EQ(+record.uiCopies, 3u);
}

TEST_F(Vok500DialogTest, ColourChooserSetsTheTransparentColour) {
  // Each request gets OK for an answer, and a colour as well when it comes from the colour
  // chooser.
  driver.AnswerDialogs([](const ui::CommonDialogRequest& request) {
    ui::CommonDialogAnswer answer;
    answer.code = ui::IDOK;
    if (request.kind == ui::CommonDialogKind::Colour) answer.colour = 0x2080E0;
    return answer;
  });
  PrintOption record = Record(kInkColourAndWhite);
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  // The chooser's button is disabled until the transparent colour is ticked, so
                  // the order of these clicks matters.
                  d.Click(kTransColor);
                  d.Click(kChooseColour);
                  d.Click(kOk);
                }),
            1);
  ASSERT_EQ(driver.Requests().size(), 1u);
  EXPECT_EQ(driver.Requests()[0].initialColour, 0x00FFFFFFu);
  EXPECT_EQ(+record.bTransColor, 1);
  // The three bytes differ, so an exchange of red and blue would show up as 0xE08020.
  EXPECT_EQ(+record.colorTrans, 0x2080E0u);
}

TEST_F(Vok500DialogTest, EveryLanguageShowsTheEnglishTexts) {
  for (const uint32_t language : {22u, 17u, 9u}) {
    // Set before Run, because the dialog takes the language of its texts from this value.
    SetToolsDword("SetupLangID", language);
    PrintOption record = Record(kInkColourAndWhite);
    Run(record, [](Driver& d) {
      EXPECT_EQ(d.Current().GetText(), u"Print Settings");
      EXPECT_EQ(d.Text(1262), u"White Enhance :");
      // The template itself says "AntiblurWidth :" here and "DTF Non Bleeding" on the check box
      // below, so these two checks prove that the template's texts were replaced.
      EXPECT_EQ(d.Text(1275), u"W/C Border NonBleed :");
      EXPECT_EQ(d.Text(kBleedReduce), u"Bleeding Reduction");
      EXPECT_EQ(d.Text(kResolutionPq), u"1200dpi x 1200dpi PQ");
      EXPECT_EQ(d.Text(1018), u"Ink Volume :");
      EXPECT_EQ(d.Text(kMultiple), u"Color Multiple Pass Printing");
      EXPECT_EQ(d.Text(kWhiteEnhanceValue), u"0");
      EXPECT_EQ(d.Text(kWhitenessText), u"400%");
      d.Click(kCancel);
    });
  }
}

TEST_F(Vok500DialogTest, AnotherThreadGetsCannotShowAndTheRecordStays) {
  PrintOption record = Record(kInkColourAndWhite);
  const PrintOption before = record;
  std::vector<char16_t> json(5000, u'\0');
  const std::u16string text = u"{\"byPrintMethod\":0,\"uiCopies\":4}";
  std::copy(text.begin(), text.end(), json.begin());
  int32_t option = 0;
  int32_t fromJson = 0;
  // The join comes before the checks, so both results are written by the time this thread reads
  // them.
  std::thread([&] {
    option = Vok500ConfigOption(nullptr, &record);
    fromJson = Vok500ConfigJson(nullptr, json.data(), static_cast<int32_t>(json.size()));
  }).join();
  EXPECT_EQ(option, VOK500_E_CONFIG_FAILED);
  EXPECT_TRUE(SameBytes(record, before));
  EXPECT_EQ(fromJson, VOK500_E_CONFIG_FAILED);
  // The text is written back all the same.
  PrintOption expected = vok500::DefaultPrintOption();
  // Keys missing from the text take the default record's values, so the default with 4 copies is
  // the expected record.
  expected.uiCopies = 4;
  EXPECT_EQ(platform::Utf16ToUtf8Lossy(std::u16string(json.data())), vok500::OptionRecordToJson(expected));
}

TEST_F(Vok500DialogTest, ConfigJsonWritesTheRecordBackWhateverTheResult) {
  std::vector<char16_t> json(5000, u'\0');
  const std::u16string text = u"{\"byPrintMethod\":2,\"byInk\":1,\"szJobName\":\"front\",\"unknown\":1}";
  std::copy(text.begin(), text.end(), json.begin());
  EXPECT_EQ(RunJson(json.data(), static_cast<int32_t>(json.size()), [](Driver& d) { d.Click(kCancel); }), 0);
  // The expected text is the parsed record written out again, not the input: the buffer gets the
  // record's own JSON even after Cancel.
  const PrintOption parsed = vok500::OptionRecordFromJson(platform::Utf16ToUtf8Lossy(text));
  EXPECT_EQ(platform::Utf16ToUtf8Lossy(std::u16string(json.data())), vok500::OptionRecordToJson(parsed));
  // What follows the text must be zero up to the end of the buffer, not just the one terminator.
  EXPECT_TRUE(std::all_of(json.begin() + static_cast<long>(std::u16string(json.data()).size()), json.end(),
                          [](char16_t c) { return c == u'\0'; }));

  // OK writes the edits.
  EXPECT_EQ(RunJson(json.data(), static_cast<int32_t>(json.size()),
                    [](Driver& d) {
                      TypeCopies(d, u"7");
                      d.Click(kMethodDtg);
                      d.Click(kOk);
                    }),
            1);
  const PrintOption edited =
      vok500::OptionRecordFromJson(platform::Utf16ToUtf8Lossy(std::u16string(json.data())));
  EXPECT_EQ(+edited.uiCopies, 7u);
  EXPECT_EQ(edited.byPrintMethod, kDtg);
  EXPECT_STREQ(edited.szJobName, "front");

  // A refused record (platen 5) is written back too, and its code returned.
  std::vector<char16_t> refused(5000, u'\0');
  const std::u16string badPlaten = u"{\"byPrintMethod\":0,\"byPlatenSize\":5}";
  std::copy(badPlaten.begin(), badPlaten.end(), refused.begin());
  // Called without a driver handler, since the refusal comes before a dialog could open.
  EXPECT_EQ(Vok500ConfigJson(nullptr, refused.data(), static_cast<int32_t>(refused.size())),
            VOK500_E_OPTION_PLATEN);
  EXPECT_NE(std::u16string(refused.data()).find(u"\"byPlatenSize\":5"), std::u16string::npos);
  EXPECT_EQ(std::u16string(refused.data()).front(), u'{');
}

TEST_F(Vok500DialogTest, ConfigJsonWithoutARecordOrRoomForTheText) {
  bool shown = false;
  const auto mark = [&shown](Driver& d) {
    shown = true;
    d.Click(kCancel);
  };
  // JSON that cannot become a record: no dialog, the buffer as it was.
  std::vector<char16_t> empty = {u'{', u'}', u'\0', u'x', u'y'};
  const std::vector<char16_t> emptyBefore = empty;
  EXPECT_EQ(RunJson(empty.data(), static_cast<int32_t>(empty.size()), mark), VOK500_E_OPTION_JSON);
  EXPECT_EQ(empty, emptyBefore);
  EXPECT_FALSE(shown);

  // A text that does not fit: the dialog runs, then the buffer is zero-filled and -1203 returned;
  // nothing past `size` is touched.
  std::vector<char16_t> small(64, u'#');
  const std::u16string text = u"{\"byPrintMethod\":0}";
  std::copy(text.begin(), text.end(), small.begin());
  small[text.size()] = u'\0';
  // The input's 19 characters fit into 40, but the full record's JSON does not. The error takes
  // the place of the 0 that Cancel would give.
  EXPECT_EQ(RunJson(small.data(), 40, mark), VOK500_E_OPTION_JSON_TOO_LONG);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(std::all_of(small.begin(), small.begin() + 40, [](char16_t c) { return c == u'\0'; }));
  EXPECT_TRUE(std::all_of(small.begin() + 40, small.end(), [](char16_t c) { return c == u'#'; }));
}

}  // namespace
}  // namespace vok500dialog::test

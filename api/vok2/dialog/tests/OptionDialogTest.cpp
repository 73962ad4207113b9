// The Vok-2 print-settings dialog driven as a user would through its export: the ink choosing the
// controls shown, the resolution and highlight rules, the copies check, the transfer box and the
// state byte, Default, the colour chooser and Cancel.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>

#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include "Vok2DialogFixture.h"
#include "options/TransferFileChecks.h"
#include "ui/Messages.h"

namespace vok2dialog::test {
namespace {

using OptionDialogTest = Vok2DialogTest;

// Types into the copies edit as a user who selected its text first.
void TypeCopies(Driver& d, std::u16string_view text) {
  // If the control is not a spin box the cast gives null and the assertion leaves this helper
  // only; the calling test goes on, already marked as failed.
  auto* spin = qobject_cast<QSpinBox*>(d.Control(kCopies).Widget());
  ASSERT_NE(spin, nullptr);
  // The inner line edit is emptied directly, since a spin box always holds some number. Without
  // this the typed digits could join the old text, a 3 after a 1 giving 13.
  spin->findChild<QLineEdit*>()->clear();
  d.Type(kCopies, text);
}

// Both ends of a range count: {1018, 1024} gives seven ids and {1037, 1037} just one. Overlapping
// ranges do no harm in a set.
std::set<int> Ids(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> ids;
  for (const auto& [first, last] : ranges) {
    for (int id = first; id <= last; ++id) ids.insert(id);
  }
  return ids;
}

// Every control the template has is shown exactly when its group fits the ink.
TEST_F(OptionDialogTest, EachInkShowsExactlyItsControls) {
  // The groups are cut by the inks that show them: whiteInks for both entries with white, bothInks
  // for colour and white together, cmyInks for the two entries with colour, colourInks for all but
  // white only, noWhite for colour only and black only. A control added to the dialog belongs in
  // one of them if its visibility depends on the ink.
  const std::set<int> whiteInks = Ids({{1082, 1083}, {1037, 1037}, {1018, 1024}, {1089, 1089}, {1046, 1047},
                                       {1041, 1045}, {1048, 1051}, {1139, 1139}, {1054, 1054}, {1183, 1184},
                                       {1194, 1200}, {1102, 1113}});
  // The minimum-whiteness scale shows only the values in range: 1 and 2 for "Normal".
  const std::set<int> bothInks = Ids({{1070, 1072}, {1138, 1138}, {1052, 1052}, {1185, 1193}, {1053, 1053},
                                      {1121, 1123}, {1093, 1094}, {1115, 1116}, {1124, 1137}});
  const std::set<int> cmyInks = Ids({{1165, 1173}});
  const std::set<int> colourInks = Ids({{1055, 1055}, {1154, 1164}, {1174, 1176}});
  const std::set<int> noWhite = Ids({{1038, 1038}, {1027, 1036}, {1096, 1096}, {1101, 1101}, {1098, 1098}, {1056, 1059}});
  // These are in no case's list, so they are expected to be hidden for all four inks while the
  // range is that of "Normal".
  const std::set<int> hiddenMinWhiteTicks = {1114, 1117, 1118, 1119, 1120};
  struct Case {
    int entry;
    std::vector<const std::set<int>*> shown;
    const char16_t* heading;
    const char16_t* firstRow;
    const char16_t* secondRow;
  };
  const Case cases[] = {
      {kEntryColourAndWhite, {&whiteInks, &bothInks, &cmyInks, &colourInks}, u"White Ink Settings :", u"Highlight :", u"Mask :"},
      {kEntryWhiteOnly, {&whiteInks}, u"White Ink Settings :", u"Highlight :", u"Mask :"},
      {kEntryColourOnly, {&cmyInks, &colourInks, &noWhite}, u"Color Ink Settings :", u"Ink Volume :", u"Double Printing :"},
      {kEntryBlackOnly, {&colourInks, &noWhite}, u"Color Ink Settings :", u"Ink Volume :", u"Double Printing :"},
  };
  // Collects the ids whose visibility is under a rule. What is left out of it, such as the machine
  // label 1005, has to be visible with each ink.
  std::set<int> grouped;
  for (const auto* group : {&whiteInks, &bothInks, &cmyInks, &colourInks, &noWhite, &hiddenMinWhiteTicks}) {
    grouped.insert(group->begin(), group->end());
  }
  grouped.insert(kResolution600);  // shown only where "SetupMode" offers 600 dpi
  PrintOption record = NamedRecord();
  // All four inks are chosen in one open dialog, so the test also proves that controls hidden by
  // one choice return with a later one.
  Run(record, [&](Driver& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.entry);
      d.Select(kInkList, c.entry);
      std::set<int> expected;
      for (const auto* group : c.shown) expected.insert(group->begin(), group->end());
      // The range spans the dialog's ids from OK, 1002, to the last interval label, 1200. Numbers
      // in between that no control uses are skipped.
      for (int id = 1002; id <= 1200; ++id) {
        if (!d.Exists(id)) continue;
        // Example for white only: 1038 is grouped through noWhite but not expected, so it must be
        // hidden; 1037 is expected through whiteInks; 1005 is in no group and must be visible.
        const bool shown = expected.count(id) != 0 || grouped.count(id) == 0;
        EXPECT_EQ(d.Visible(id), shown) << id;
      }
      EXPECT_EQ(d.Text(kSettingsHeading), c.heading);
      EXPECT_EQ(d.Text(kFirstRowLabel), c.firstRow);
      EXPECT_EQ(d.Text(kSecondRowLabel), c.secondRow);
    }
    d.Click(kCancel);
  });
}

TEST_F(OptionDialogTest, WhiteInkTakesSixHundredDpiAwayAndColourGivesItBack) {
  for (const uint32_t setupMode : {0u, 1u}) {
    SCOPED_TRACE(setupMode);
    // Set before Run, because the model receives the setup mode when it is constructed and keeps
    // it while the dialog is open.
    SetToolsDword("SetupMode", setupMode);
    PrintOption record = NamedRecord();
    record.byInk = 0;  // colour only
    EXPECT_EQ(Run(record,
                  [&](Driver& d) {
                    EXPECT_EQ(d.Visible(kResolution600), setupMode == 1);
                    EXPECT_EQ(d.Enabled(kResolution600), setupMode == 1);
                    // Only this click asks for 600 dpi. The later check that 600 is ticked again
                    // therefore proves that the choice was kept while white ink forced 1200.
                    if (setupMode == 1) d.Click(kResolution600);
                    d.Select(kInkList, kEntryWhiteOnly);
                    EXPECT_TRUE(d.Checked(kResolution1200));
                    EXPECT_FALSE(d.Enabled(kResolution600));
                    d.Select(kInkList, kEntryColourOnly);
                    EXPECT_EQ(d.Enabled(kResolution600), setupMode == 1);
                    EXPECT_EQ(d.Checked(kResolution600), setupMode == 1);
                    d.Click(kOk);
                  }),
              1);
    EXPECT_EQ(+record.byInk, 0);
    // byResolution is 0 for 600 dpi and 1 for 1200. The unary plus passes a promoted value, so a
    // failing byte field is printed as a number and not as a character.
    EXPECT_EQ(+record.byResolution, setupMode == 1 ? 0 : 1);
  }
}

TEST_F(OptionDialogTest, AHighlightOfTwelveWaitsAtNineForTwoLayerWhite) {
  PrintOption record = NamedRecord();
  record.byHighlight = 12;
  record.uiReserved1 = 0x20000;  // extended white: the check passes 12 without two layers
  const PrintOption before = record;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  // The 12 is not lost: the model keeps it beside the limited value of 9, and the
                  // trackbar, its text and the whiteness follow the limited one.
                  EXPECT_EQ(Bar(d, kHighlight).GetPos(), 9);
                  EXPECT_EQ(d.Text(kHighlightValue), u"9");
                  EXPECT_EQ(d.Text(kWhitenessText), u"600%");
                  EXPECT_FALSE(d.Enabled(kHighlightTick11));
                  EXPECT_FALSE(d.Enabled(kDivideSpan));
                  // Ticking two-layer white lifts the limit, and the kept 12 returns without the
                  // user touching the trackbar.
                  d.Click(kDivide);
                  EXPECT_EQ(Bar(d, kHighlight).GetPos(), 12);
                  EXPECT_EQ(d.Text(kHighlightValue), u"12");
                  EXPECT_EQ(d.Text(kWhitenessText), u"750%");
                  EXPECT_TRUE(d.Enabled(kHighlightTick11));
                  EXPECT_TRUE(d.Enabled(kHighlightTick13));
                  EXPECT_TRUE(d.Enabled(kDivideSpan));
                  // The second click unticks the box, which brings the limit of 9 back.
                  d.Click(kDivide);
                  EXPECT_EQ(Bar(d, kHighlight).GetPos(), 9);
                  d.DragThumb(kHighlight, 13);  // single-layer white holds it at 9
                  EXPECT_EQ(Bar(d, kHighlight).GetPos(), 9);
                  EXPECT_EQ(d.Text(kHighlightValue), u"9");
                  d.Click(kCancel);
                }),
            0);
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST_F(OptionDialogTest, OkWithCopiesOutOfRangeExplainsAndStaysOpen) {
  PrintOption record = NamedRecord();
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  // The two values lie just outside the accepted range of 1 to 999, one at each
                  // end.
                  for (const char16_t* copies : {u"1000", u"0"}) {
                    TypeCopies(d, copies);
                    // Counting first shows that each OK brings exactly one message box, and that
                    // the box read below belongs to this click and not to the round before.
                    const size_t asked = d.Requests().size();
                    d.Click(kOk);
                    ASSERT_EQ(d.Requests().size(), asked + 1);
                    const ui::CommonDialogRequest& box = d.Requests().back();
                    EXPECT_EQ(box.kind, ui::CommonDialogKind::MessageBox);
                    EXPECT_EQ(box.caption, u"Vok-2");
                    EXPECT_EQ(box.text, u"Number of prints :\nInput a number between 1 and 999");
                    EXPECT_FALSE(d.Current().HasEnded());
                    EXPECT_TRUE(d.HasFocus(kCopies));
                  }
                  // Typed into the same dialog, which proves that a refused OK leaves it usable.
                  TypeCopies(d, u"3");
                  d.Click(kOk);
                }),
            1);
  EXPECT_EQ(+record.uiCopies, 3u);
}

TEST_F(OptionDialogTest, TheTransferBoxNamesAndStateByteComeBackFromOk) {
  PrintOption record = NamedRecord();
  // Any value but 0 is meant to tick the box, and OK writes a plain 1, so the 2 is the one thing
  // in the record expected to change.
  record.byTransLayer = 2;
  record.bMultiple = 1;
  record.byPlatenSize = 3;
  // The layer file the colour pass reads, made for this resolution and platen.
  std::vector<char> head(printoptions::kTransferHeaderSize, 0);
  head[0] = head[1] = '#';
  head[7] = 8;
  // These two bytes are copied from the record and so must be filled after byPlatenSize is set
  // above; the layer file has to agree with the record it is used with.
  head[printoptions::kTransferResolutionByte] = static_cast<char>(record.byResolution);
  head[printoptions::kTransferPlatenByte] = static_cast<char>(record.byPlatenSize);
  const auto layer = config.Path() / "front.layer";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the dialog is opened.
  std::ofstream(layer, std::ios::binary).write(head.data(), static_cast<std::streamsize>(head.size()));
  vok2_test::SetText(record.szTransFile, layer.string());
  // Every bit of the dialog's byte: the multiple-pass choice, 600 dpi kept under white ink, a kept
  // highlight of 10 and the hidden first platen.
  record.uiReserved1 = 0x87000000u;
  // The top byte 0x87 is 1000 0111 in binary: bit 0 is the multiple-pass choice, bit 1 the kept
  // 600 dpi, bits 2 to 5 hold 1 and stand for a highlight of 1 + 9 = 10, and bit 7 hides the first
  // platen.
  const PrintOption before = record;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  EXPECT_TRUE(d.Checked(kTransLayer));
                  const std::vector<std::u16string> platens = {u"16x18", u"14x16", u"10x12", u"7x8"};
                  EXPECT_EQ(d.Items(kPlatenList), platens);
                  // With "16x21" left out, the entries move up by one, so platen 3 is found at
                  // entry 2. Reading the entry as the platen number would write the wrong platen
                  // on OK.
                  EXPECT_EQ(d.Selection(kPlatenList), 2);
                  d.Click(kOk);
                }),
            1);
  EXPECT_EQ(+record.byTransLayer, 1);
  PrintOption expected = before;
  expected.byTransLayer = 1;
  // Comparing all the bytes also covers the names, the state byte and the fields whose shown value
  // a rule overrides.
  EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
}

TEST_F(OptionDialogTest, CancelLeavesTheRecordAsItWas) {
  PrintOption record = NamedRecord();
  const PrintOption before = record;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  d.Select(kInkList, kEntryBlackOnly);
                  d.DragThumb(kBlackBalance, 4);
                  d.Click(kUniDirection);
                  // Default falls between the edits, so the test shows that neither the user's
                  // changes nor the standard settings reach the record before OK.
                  d.Click(kDefault);
                  TypeCopies(d, u"7");
                  d.Click(kCancel);
                }),
            0);
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST_F(OptionDialogTest, DefaultShowsTheStandardSettingsAndKeepsTheTransferBox) {
  PrintOption record = NamedRecord();
  record.byInk = 3;
  record.byTransLayer = 1;
  record.iBlackBalance = -3;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  // Unticks the box the record had ticked, so the tick seen after Default can only
                  // have come from the record.
                  d.Click(kTransLayer);
                  d.Click(kDefault);
                  EXPECT_EQ(d.Selection(kInkList), kEntryColourAndWhite);
                  EXPECT_EQ(d.Selection(kPlatenList), 2);
                  EXPECT_EQ(d.Text(kCopies), u"1");
                  EXPECT_EQ(d.Text(kHighlightValue), u"5");
                  EXPECT_EQ(d.Text(kBlackBalanceValue), u"0");
                  EXPECT_TRUE(d.Checked(kTransLayer));  // the record's, not the user's click
                  EXPECT_FALSE(d.Checked(kTransColor));
                  EXPECT_FALSE(d.Enabled(kChooseColour));
                  d.Click(kOk);
                }),
            1);
  // byInk 2 is entry 0 of the ink list, colour and white; the record and the list number the inks
  // differently.
  EXPECT_EQ(+record.byInk, 2);
  EXPECT_EQ(+record.uiCopies, 1u);
  EXPECT_EQ(+record.byTransLayer, 1);
  EXPECT_EQ(+record.iBlackBalance, 0);
}

TEST_F(OptionDialogTest, ControlsThatFollowOtherControls) {
  PrintOption record = NamedRecord();
  // Both start values are picked to be changed by a rule: a mask of 5 has to drop to 3, and a
  // minimum whiteness of 4 lies outside the 1 to 2 of "Normal".
  record.byMask = 5;
  record.byMinWhite = 4;
  // Set before Run so that the answer is ready when "Change..." asks for it. Requests of other
  // kinds are answered with cancel.
  driver.AnswerDialogs([](const ui::CommonDialogRequest& request) {
    return ui::CommonDialogAnswer{request.kind == ui::CommonDialogKind::Colour ? ui::IDOK : ui::IDCANCEL, {},
                                  0x2080E0};
  });
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  // Minimum whiteness: "Special" for 4, its range 1-6; "Normal" sets 1-2 at 1.
                  EXPECT_TRUE(d.Checked(kMinWhiteSpecial));
                  EXPECT_EQ(Bar(d, kMinWhite).GetRangeMax(), 6);
                  d.Click(kMinWhiteNormal);
                  EXPECT_EQ(Bar(d, kMinWhite).GetRangeMax(), 2);
                  // The position goes to 1, not to the nearest value in range, which would be 2
                  // for the earlier 4.
                  EXPECT_EQ(Bar(d, kMinWhite).GetPos(), 1);
                  // Background black: the mask goes to 3 and the minimum whiteness out of play.
                  d.Click(kMaterialBlack);
                  EXPECT_EQ(d.Text(kMaskValue), u"3");
                  EXPECT_FALSE(d.Enabled(kMinWhite));
                  EXPECT_FALSE(d.Enabled(kMinWhiteSpecial));
                  // The pause enables its interval.
                  EXPECT_FALSE(d.Enabled(kPauseSpan));
                  d.Click(kPause);
                  EXPECT_TRUE(d.Enabled(kPauseSpan));
                  // Balances show their sign.
                  d.DragThumb(kCyanBalance, 3);
                  EXPECT_EQ(d.Text(kCyanBalanceValue), u"+3");
                  d.DragThumb(kCyanBalance, -2);
                  EXPECT_EQ(d.Text(kCyanBalanceValue), u"-2");
                  // The transparent colour enables its sample, "Change..." and the tolerance.
                  EXPECT_FALSE(d.Enabled(kChooseColour));
                  d.Click(kTransColor);
                  EXPECT_TRUE(d.Enabled(kSwatch));
                  EXPECT_TRUE(d.Enabled(kTolerance));
                  EXPECT_EQ(d.Text(kChooseColour), u"Change...");
                  d.Click(kChooseColour);
                  // The chooser opens with the transparent colour held so far, white, and not with
                  // the one it is about to return.
                  EXPECT_EQ(d.Requests().back().initialColour, 0xFFFFFFu);
                  d.Click(kOk);
                }),
            1);
  EXPECT_EQ(+record.bMaterialBlack, 1);
  EXPECT_EQ(+record.byMask, 3);
  // The 1 set by "Normal" is written although background black has since disabled the control.
  EXPECT_EQ(+record.byMinWhite, 1);
  EXPECT_EQ(+record.bPause, 1);
  EXPECT_EQ(+record.iCyanBalance, -2);
  EXPECT_EQ(+record.bTransColor, 1);
  EXPECT_EQ(+record.colorTrans, 0x2080E0u);
}

}  // namespace
}  // namespace vok2dialog::test

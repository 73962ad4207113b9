// The print-settings dialog driven as a user would, through DuviduConfigOption: the method and ink
// rules, what is shown for each ink and method, the minimum-whiteness range, the derived values,
// the colour chooser, Default, and the ways to leave it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QSpinBox>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "OptionDialogProc.h"
#include "ui/Messages.h"

namespace optiondialog::test {
namespace {

// Opens the print-settings dialog on prepared records, works its controls from a script, and
// checks the controls while the dialog is open and the record after it has closed. Run goes
// through the export, which gives 1 for OK and 0 for the ways of leaving without saving, and
// writes the controls' values to the record on OK. The registry set up by a test must be written
// before Run, since the dialog is opened inside that call. The last test bypasses the export and
// runs OptionDialogProc over the process-wide state, which it has to point at its record first and
// clear afterwards.
constexpr uint8_t kDtg = printoptions::kMethodDtg;
constexpr uint8_t kRoll = printoptions::kMethodDtfRoll;
constexpr uint8_t kCut = printoptions::kMethodDtfCutSheet;
constexpr uint8_t kColour = printoptions::kInkColour;
constexpr uint8_t kWhite = printoptions::kInkWhite;
constexpr uint8_t kBoth = printoptions::kInkColourAndWhite;
constexpr uint8_t kBlack = printoptions::kInkBlack;

// The tests select inks by position: 0 is both inks, 1 white only, 2 colour only and 3 black only.
// The two-ink list is the start of the four-ink list, so positions 0 and 1 mean the same ink in
// both.
const std::vector<std::u16string> kFourInks = {u"Color+White Ink", u"White Ink Only", u"Color Ink Only", u"Black Ink Only"};
const std::vector<std::u16string> kTwoInks = {u"Color+White Ink", u"White Ink Only"};

// Starts from NamedRecord, so the fields other than method, ink and, for roll, the platen keep
// their defaults. The pair is not checked here: film with an ink other than the two white ones
// would be refused by the export before a dialog opens.
PrintOption RecordWith(uint8_t method, uint8_t ink) {
  PrintOption record = NamedRecord();
  record.byPrintMethod = method;
  record.byInk = ink;
  // DTF-Roll prints on its one platen.
  if (method == printoptions::kMethodDtfRoll) record.byPlatenSize = 0;
  return record;
}

// A copy of a field of the packed record: the test macros take references, which a packed field
// cannot bind to.
template <class T>
T Field(T value) {
  return value;
}

class OptionDialogTest : public DialogTest {};

// Ink entry 2 and platen entry 3 are both choices that roll cannot keep, so the fall to entry 0
// shows in each list.
TEST_F(OptionDialogTest, RollKeepsTwoInksAndTheFirstPlatenAndDtgBringsFourBack) {
  PrintOption record = RecordWith(kDtg, kColour);
  record.byPlatenSize = 3;
  Run(record, [](Driver& d) {
    EXPECT_EQ(d.Items(kInkList), kFourInks);
    EXPECT_EQ(d.Selection(kInkList), 2);
    EXPECT_EQ(d.Selection(kPlatenList), 3);
    EXPECT_TRUE(d.Enabled(kPlatenList));
    d.Click(kMethodRoll);
    EXPECT_EQ(d.Items(kInkList), kTwoInks);
    EXPECT_EQ(d.Selection(kInkList), 0);  // "Color Ink Only" became the first entry
    EXPECT_EQ(d.Selection(kPlatenList), 0);
    EXPECT_EQ(d.Items(kPlatenList)[0], u"16x21");
    EXPECT_FALSE(d.Enabled(kPlatenList));
    // Entry 1 is chosen because a reset to 0 on the way back to DTG would then be noticed.
    d.Select(kInkList, 1);
    d.Click(kMethodDtg);
    EXPECT_EQ(d.Items(kInkList), kFourInks);
    EXPECT_EQ(d.Selection(kInkList), 1);  // a selection that exists in both lists stays
    EXPECT_TRUE(d.Enabled(kPlatenList));
    d.Click(kCancel);
  });
}

// The second white layer widens the highlight range from 9 to 13 and enables the tick labels above
// 9. Taking it away must also pull back a position that no longer fits.
TEST_F(OptionDialogTest, TwoLayerWhiteRaisesTheHighlightMaximum) {
  PrintOption record = RecordWith(kDtg, kBoth);
  Run(record, [](Driver& d) {
    EXPECT_EQ(Bar(d, kHighlight).GetRangeMax(), 9);
    EXPECT_FALSE(d.Enabled(kHighlightTick11));
    EXPECT_FALSE(d.Enabled(kHighlightTick13));
    d.Click(kDivide);
    EXPECT_EQ(Bar(d, kHighlight).GetRangeMax(), 13);
    EXPECT_TRUE(d.Enabled(kHighlightTick11));
    EXPECT_TRUE(d.Enabled(kHighlightTick13));
    // 12 can be reached only with the wider range, so clearing the check has to cut it to 9, in
    // the bar and in the value text alike.
    d.DragThumb(kHighlight, 12);
    EXPECT_EQ(d.Text(kHighlightValue), u"12");
    d.Click(kDivide);
    EXPECT_EQ(Bar(d, kHighlight).GetRangeMax(), 9);
    EXPECT_EQ(Bar(d, kHighlight).GetPos(), 9);
    EXPECT_EQ(d.Text(kHighlightValue), u"9");
    // On film the second white layer does not count.
    d.Click(kDivide);
    // The check has just been set again and the maximum is 13, so the change of method alone must
    // bring it back to 9.
    d.Click(kMethodCutSheet);
    EXPECT_FALSE(d.Enabled(kDivide));
    EXPECT_EQ(Bar(d, kHighlight).GetRangeMax(), 9);
    d.Click(kCancel);
  });
}

// One setting of the dialog and the range expected from it, with low and high both included. The
// special flag makes the script click the Special radio; relaxedSetupMode stores a registry value
// before the dialog opens.
struct MinWhiteCase {
  const char* name;
  uint8_t method;
  bool special;
  bool relaxedSetupMode;
  int low, high;
};

// Normal ends at 2 and Special at 6. The lower end is 1 on a garment and 0 on film, and SetupMode
// bit 1 lowers it to 0 for DTG Special as well.
TEST_F(OptionDialogTest, MinimumWhitenessRangeAndItsTickLabels) {
  const MinWhiteCase cases[] = {
      {"DTG Normal", kDtg, false, false, 1, 2},
      {"DTG Special", kDtg, true, false, 1, 6},
      {"DTG Special, SetupMode bit 1", kDtg, true, true, 0, 6},
      {"DTF-Roll", kRoll, false, false, 0, 2},
      {"DTF Cut Sheet", kCut, false, false, 0, 2},
  };
  for (const MinWhiteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one registry, so the value is removed first; otherwise the rows after the
    // relaxed one would still run with it. The 2 stored below is bit 1 alone.
    platform::Registry().DeleteValue(ui::kToolsKey, "SetupMode");
    if (c.relaxedSetupMode) SetToolsDword("SetupMode", 2);
    PrintOption record = RecordWith(c.method, kBoth);
    Run(record, [&](Driver& d) {
      // The two end places are read before the click on Special, because a change of range lays
      // the labels out anew. With the range 1 to 2, label "1" stands where "0" belongs and label
      // "2" where "6" belongs.
      const ui::Rect zero = d.Geometry(kMinWhiteTickFirst);
      const ui::Rect six = d.Geometry(kMinWhiteTickLast);
      if (c.special) {
        d.Click(kMinWhiteSpecial);
        // Special starts at 1 even in the row whose range reaches down to 0.
        EXPECT_EQ(Bar(d, kMinWhite).GetPos(), 1);
      }
      EXPECT_EQ(d.Checked(kMinWhiteSpecial), c.special);
      EXPECT_EQ(Bar(d, kMinWhite).GetRangeMin(), c.low);
      EXPECT_EQ(Bar(d, kMinWhite).GetRangeMax(), c.high);
      for (int value = 0; value <= 6; ++value) {
        // Label ids run on from the one for "0", so adding the value gives its label. Labels
        // outside the range must be hidden, not just disabled.
        EXPECT_EQ(d.Visible(kMinWhiteTickFirst + value), value >= c.low && value <= c.high) << value;
      }
      // The shown labels spread from the place of "0" to the place of "6", evenly.
      EXPECT_EQ(d.Geometry(kMinWhiteTickFirst + c.low).left, zero.left);
      EXPECT_EQ(d.Geometry(kMinWhiteTickFirst + c.high).left, six.left);
      EXPECT_EQ(d.Geometry(kMinWhiteTickFirst + c.low).top, zero.top);
      d.Click(kCancel);
    });
  }
}

TEST_F(OptionDialogTest, FilmChecksNormalAndDisablesTheRadios) {
  PrintOption record = RecordWith(kDtg, kBoth);
  // 5 is above Normal's maximum of 2, so the dialog must open with Special checked. Changing to
  // film then checks Normal, locks both radios and cuts the position from 5 to 2.
  record.byMinWhite = 5;
  Run(record, [](Driver& d) {
    EXPECT_TRUE(d.Checked(kMinWhiteSpecial));
    EXPECT_EQ(Bar(d, kMinWhite).GetPos(), 5);
    d.Click(kMethodRoll);
    EXPECT_EQ(Bar(d, kMinWhite).GetRangeMax(), 2);
    EXPECT_TRUE(d.Checked(kMinWhiteNormal));
    EXPECT_FALSE(d.Enabled(kMinWhiteNormal));
    EXPECT_FALSE(d.Enabled(kMinWhiteSpecial));
    EXPECT_EQ(Bar(d, kMinWhite).GetPos(), 2);
    EXPECT_EQ(d.Text(kMinWhiteValue), u"2");
    d.Click(kCancel);
  });
}

// The number in the name is the time in percent, and printTime is the text expected for it: 225
// gives "x 2.25" and 150 gives "x 1.5", with no trailing zero.
struct PrintTimeCase {
  const char* name;
  PrintOption record;
  std::u16string printTime;
};

TEST_F(OptionDialogTest, PrintTimeAndWhitenessTexts) {
  PrintOption colourOnly = RecordWith(kDtg, kColour);
  PrintOption cutSheet = RecordWith(kCut, kBoth);
  cutSheet.byResolution = 1;
  PrintOption pause = RecordWith(kDtg, kBoth);
  pause.bPause = 1;
  pause.byHighlight = 6;
  const PrintTimeCase cases[] = {
      {"t 100", colourOnly, u"x 1"},
      {"t 150", cutSheet, u"x 1.5"},
      {"t 225", pause, u"x 2.25"},
  };
  for (const PrintTimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    PrintOption record = c.record;
    int32_t time = 0, whiteness = 0;
    // The expected whiteness comes from the calculation export for the same record, so the dialog
    // and that export must agree. The time texts are written out in the table instead.
    ASSERT_EQ(DuviduCalcOption(record, &time, &whiteness), 0);
    Run(record, [&](Driver& d) {
      EXPECT_EQ(d.Text(kPrintTimeText), c.printTime);
      const std::string percent = std::to_string(whiteness) + "%";
      // The text holds only digits and a percent sign, so widening it one char at a time gives
      // correct UTF-16.
      EXPECT_EQ(d.Text(kWhitenessText), std::u16string(percent.begin(), percent.end()));
      d.Click(kCancel);
    });
  }
  // The texts follow the controls: uni-directional printing doubles the time.
  PrintOption record = colourOnly;
  // The record starts at "x 1", so one click must already show "x 2", before OK is pressed.
  Run(record, [](Driver& d) {
    d.Click(kUniDirection);
    EXPECT_EQ(d.Text(kPrintTimeText), u"x 2");
    d.Click(kCancel);
  });
}

TEST_F(OptionDialogTest, SetupLanguageChoosesTheTablesLanguage) {
  // The registry holds a primary language, and the dialog works with the full Windows language id,
  // which adds 1024 for the first sublanguage: 17 gives 1041 and 9 gives 1033.
  const std::pair<uint32_t, uint16_t> cases[] = {{17, 1041}, {9, 1033}};
  for (const auto& [setup, language] : cases) {
    SCOPED_TRACE(setup);
    SetToolsDword("SetupLangID", setup);
    PrintOption record = NamedRecord();
    // The init-capture gives the lambda a plain variable of its own, since not every compiler lets
    // a lambda capture a structured binding directly.
    Run(record, [language = language](Driver& d) {
      EXPECT_EQ(ProcessDialogState().language, language);
      // Every language shows the English texts until translations are supplied.
      EXPECT_EQ(d.Current().GetText(), u"Print Settings");
      EXPECT_EQ(d.Text(kMethodRoll), u"DTF-Roll");
      d.Click(kCancel);
    });
  }
}

TEST_F(OptionDialogTest, DefaultResetsTheControlsAndKeepsTheJobName) {
  // Method, ink, tolerance and copies are all set to something other than the default, so a
  // control that Default forgets would show up in the final comparison.
  PrintOption record = RecordWith(kCut, kWhite);
  record.byTolerance = 7;
  record.uiCopies = 12;
  const PrintOption before = record;
  const int32_t result = Run(record, [&](Driver& d) {
    d.Click(kDefault);
    // The caller's record is not touched before OK.
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    EXPECT_TRUE(d.Checked(kMethodDtg));
    EXPECT_EQ(d.Selection(kInkList), 0);
    EXPECT_EQ(Bar(d, kTolerance).GetPos(), 30);
    EXPECT_EQ(d.Text(kToleranceValue), u"30");
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(record.szJobName, "Shirt front");
  // The expected record is the default one with just the job name carried over. The whole name
  // buffer is copied, including the bytes after the terminator, because the comparison below
  // covers every byte.
  PrintOption expected = printoptions::DefaultPrintOption();
  std::memcpy(expected.szJobName, before.szJobName, sizeof expected.szJobName);
  EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
}

// Which inks and methods show each group of controls, as the dialog's users see them.
struct VisibilityExpectation {
  const char* group;
  std::vector<int> controls;
  // A group is expected to be shown only if the record's ink is in this set and its method is in
  // the next one.
  std::set<uint8_t> inks;
  std::set<uint8_t> methods;
};

// Both ends are included: Ids(1048, 1051) gives four ids. The ids between must belong to the same
// group, as no gap can be left out.
std::vector<int> Ids(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Lets a row mix single ids with ranges. A braced {1139} becomes a vector holding that one number,
// so {{1139}, Ids(1194, 1200), {1054, 1183, 1184}} joins to 1 + 7 + 3 = 11 ids.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

TEST_F(OptionDialogTest, VisibilityOverInksAndMethods) {
  const std::set<uint8_t> all = {kDtg, kRoll, kCut};
  const std::set<uint8_t> whiteInks = {kBoth, kWhite};
  const std::set<uint8_t> colourInks = {kBoth, kColour, kBlack};
  // The ids and sets are written out here and not taken from VisibilityRows, so a change to the
  // dialog's visibility rules has to be made in this table too.
  const std::vector<VisibilityExpectation> table = {
      {"white ink version", {1083, 1084}, whiteInks, all},
      {"ink volume", Join({{1095, 1017, 1038}, Ids(1027, 1036), {1096}}), colourInks, all},
      {"double printing", Join({{1097, 1101}, Ids(1056, 1059), {1098}}), colourInks, all},
      {"highlight", Join({{1087, 1088, 1037}, Ids(1018, 1024), {1089}}), whiteInks, all},
      {"mask", Join({{1040, 1046}, Ids(1041, 1045), {1047}}), whiteInks, all},
      {"print time, whiteness", Ids(1048, 1051), whiteInks, all},
      {"eco mode", Ids(1070, 1072), {kBoth}, {kDtg, kCut}},
      {"print quality", Ids(1077, 1082), {kBoth, kWhite, kColour, kBlack}, {kRoll}},
      {"fast mode", {1182}, {kBoth}, all},
      {"two white layers", Join({{1139}, Ids(1194, 1200), {1054, 1183, 1184}}), whiteInks, all},
      {"pause", Join({{1138}, Ids(1187, 1193), {1052, 1185, 1186}}), {kBoth}, all},
      {"black garment", {1053}, {kBoth}, all},
      {"transparent colour", Join({{1102, 1103, 1104, 1112}, Ids(1105, 1111), {1113}}), whiteInks, all},
      // The tick labels 1114-1120 also follow the range; their own test covers them.
      {"minimum whiteness", {1121, 1122, 1093, 1094, 1123}, {kBoth}, all},
      {"choke", Join({{1136}, Ids(1124, 1135), {1137}}), {kBoth}, all},
      {"balance scale, black", Join({Ids(1154, 1164), Ids(1174, 1176)}), colourInks, all},
      {"cyan, magenta, yellow", Ids(1165, 1173), {kBoth, kColour}, all},
      {"always", {1146, 1149, 1152, 1055, 1177, 1180}, {kBoth, kWhite, kColour, kBlack}, all},
  };
  // Film prints with white ink only (the option check refuses the others, and the ink list of a
  // film method holds only the two white inks).
  const std::pair<uint8_t, uint8_t> combinations[] = {
      {kDtg, kBoth}, {kDtg, kWhite}, {kDtg, kColour}, {kDtg, kBlack},
      {kRoll, kBoth}, {kRoll, kWhite}, {kCut, kBoth}, {kCut, kWhite},
  };
  for (const auto& [method, ink] : combinations) {
    SCOPED_TRACE("method " + std::to_string(method) + " ink " + std::to_string(ink));
    PrintOption record = RecordWith(method, ink);
    const int32_t result = Run(record, [&, method = method, ink = ink](Driver& d) {
      EXPECT_EQ(d.Items(kInkList).size(), method == kDtg ? 4u : 2u);
      for (const VisibilityExpectation& row : table) {
        // Both sets must match: eco mode with both inks is shown for DTG and Cut Sheet but hidden
        // for roll, and with white ink only it is hidden for every method.
        const bool shown = row.inks.count(ink) != 0 && row.methods.count(method) != 0;
        for (int id : row.controls) EXPECT_EQ(d.Visible(id), shown) << row.group << " " << id;
      }
      // The transfer-layer check exists in the dialog but stays hidden in all eight combinations;
      // TransferMaskModeSurvivesOk covers what it stores.
      EXPECT_FALSE(d.Visible(kTransLayer));
      d.Click(kCancel);
    });
    // The 0 also shows that the dialog opened. A record refused by the check would return an error
    // code without running the script, and none of the expectations inside would have been tested.
    EXPECT_EQ(result, 0);
  }
}

TEST_F(OptionDialogTest, ResolutionRadiosOnlyForCutSheetWithTheRememberedChoice) {
  PrintOption record = RecordWith(kCut, kBoth);
  // Value 4 is the HQ radio and 5, expected at the end, the PQ one. Leaving Cut Sheet checks the
  // plain radio and disables all three, yet the dialog remembers HQ and checks it again on return.
  record.byResolution = 4;
  const int32_t result = Run(record, [](Driver& d) {
    EXPECT_TRUE(d.Checked(kResolutionHq));
    for (int id : {kResolutionPq, kResolutionHq, kResolutionPlain}) EXPECT_TRUE(d.Enabled(id)) << id;
    d.Click(kMethodDtg);
    EXPECT_TRUE(d.Checked(kResolutionPlain));
    for (int id : {kResolutionPq, kResolutionHq, kResolutionPlain}) EXPECT_FALSE(d.Enabled(id)) << id;
    d.Click(kMethodCutSheet);
    EXPECT_TRUE(d.Checked(kResolutionHq));
    d.Click(kResolutionPq);
    EXPECT_TRUE(d.Checked(kResolutionPq));
    EXPECT_TRUE(d.Enabled(kResolutionPq));
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(record.byResolution, 5);
}

// Expected enabled states, which are separate from visibility. DTG with both inks shows the ink
// volume but disables it, while Cut Sheet with white only hides it and leaves it enabled.
struct GroupCase {
  uint8_t method, ink;
  bool inkVolume, doublePrint, multiplePass;
};

TEST_F(OptionDialogTest, InkVolumeDoublePrintingAndMultiplePassFollowInkAndMethod) {
  const GroupCase cases[] = {
      {kDtg, kBoth, false, false, true},   {kDtg, kWhite, false, false, false}, {kDtg, kColour, true, true, true},
      {kDtg, kBlack, true, true, true},    {kRoll, kBoth, true, false, false},  {kCut, kBoth, true, false, true},
      {kCut, kWhite, true, false, true},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE("method " + std::to_string(c.method) + " ink " + std::to_string(c.ink));
    PrintOption record = RecordWith(c.method, c.ink);
    Run(record, [&](Driver& d) {
      // The ids are the group's single controls and the two ends of its tick labels, standing for
      // the whole range.
      for (int id : {1095, 1017, 1038, 1027, 1036, 1096}) EXPECT_EQ(d.Enabled(id), c.inkVolume) << id;
      for (int id : {1097, 1101, 1056, 1059, 1098}) EXPECT_EQ(d.Enabled(id), c.doublePrint) << id;
      EXPECT_EQ(d.Enabled(kMultiple), c.multiplePass);
      d.Click(kCancel);
    });
  }
  // The ink list's selection change applies the same rules.
  PrintOption record = RecordWith(kDtg, kBoth);
  Run(record, [](Driver& d) {
    // Double printing starts disabled, as in the first row above, so it is the selection change
    // that enables it. White only then disables the multiple pass.
    d.Select(kInkList, 2);
    EXPECT_TRUE(d.Enabled(kDoublePrint));
    EXPECT_FALSE(d.Visible(kHighlight));
    d.Select(kInkList, 1);
    EXPECT_FALSE(d.Enabled(kMultiple));
    d.Click(kCancel);
  });
}

TEST_F(OptionDialogTest, IntervalsFollowTheirChecksAndFilm) {
  PrintOption record = RecordWith(kDtg, kBoth);
  Run(record, [](Driver& d) {
    // Each check is paired with the controls of its interval: caption, bar, value and the two end
    // tick labels.
    const std::pair<int, std::vector<int>> checks[] = {{kDivide, {1054, kDivideSpan, kDivideSpanValue, 1194, 1200}},
                                                       {kPause, {1052, kPauseSpan, kPauseSpanValue, 1187, 1193}}};
    for (const auto& [check, interval] : checks) {
      SCOPED_TRACE(check);
      EXPECT_TRUE(d.Enabled(check));
      for (int id : interval) EXPECT_FALSE(d.Enabled(id)) << id;
      d.Click(check);
      for (int id : interval) EXPECT_TRUE(d.Enabled(id)) << id;
      // Film disables the check without clearing it. That is why the interval is enabled again as
      // soon as DTG returns, with no second click on the check.
      d.Click(kMethodCutSheet);
      EXPECT_FALSE(d.Enabled(check));
      for (int id : interval) EXPECT_FALSE(d.Enabled(id)) << id;
      d.Click(kMethodDtg);
      for (int id : interval) EXPECT_TRUE(d.Enabled(id)) << id;
    }
    d.Click(kCancel);
  });
}

TEST_F(OptionDialogTest, BlackGarmentSetsTheMaskAndTurnsTheMinimumWhitenessOff) {
  PrintOption record = RecordWith(kDtg, kBoth);
  // 5 differs from the 3 that a black garment sets, so the change of the mask is visible.
  record.byMask = 5;
  Run(record, [](Driver& d) {
    EXPECT_EQ(Bar(d, kMask).GetPos(), 5);
    d.Click(kMaterialBlack);
    EXPECT_EQ(Bar(d, kMask).GetPos(), 3);
    EXPECT_EQ(d.Text(kMaskValue), u"3");
    // 1115 is the tick label "1", one after the "0" label 1114, and it is among those shown in the
    // DTG Normal range. The labels must be disabled together with the bar.
    for (int id : {kMinWhiteGroup, kMinWhite, kMinWhiteValue, kMinWhiteNormal, kMinWhiteSpecial, 1115}) {
      EXPECT_FALSE(d.Enabled(id)) << id;
    }
    d.Click(kMaterialBlack);
    for (int id : {kMinWhiteGroup, kMinWhite, kMinWhiteNormal, kMinWhiteSpecial}) EXPECT_TRUE(d.Enabled(id)) << id;
    // DTF Cut Sheet has no black garment.
    d.Click(kMethodCutSheet);
    EXPECT_FALSE(d.Enabled(kMaterialBlack));
    d.Click(kCancel);
  });
}

TEST_F(OptionDialogTest, TransparentColourCheckEnablesItsGroup) {
  PrintOption record = RecordWith(kDtg, kBoth);
  Run(record, [](Driver& d) {
    // 1105, 1106 and 1111 stand for the tick labels 1105 to 1111. The record starts with the check
    // off, so the group must open disabled.
    const int group[] = {kSwatch, kChooseColour, 1105, 1106, 1111, kTolerance, kToleranceValue};
    for (int id : group) EXPECT_FALSE(d.Enabled(id)) << id;
    d.Click(kTransColor);
    for (int id : group) EXPECT_TRUE(d.Enabled(id)) << id;
    d.Click(kCancel);
  });
}

TEST_F(OptionDialogTest, CopiesOutsideTheRangeKeepTheDialogOpen) {
  PrintOption record = NamedRecord();
  const int32_t result = Run(record, [](Driver& d) {
    auto* spin = qobject_cast<QSpinBox*>(d.Control(kCopies).Widget());
    ASSERT_NE(spin, nullptr);
    // The edit line is a child that Qt creates inside the spin box. The test needs it to empty the
    // text and to read the selection, which the driver's calls used here do not offer.
    QLineEdit* line = spin->findChild<QLineEdit*>();
    for (const char16_t* typed : {u"0", u"1000"}) {
      // Without this the typed digits would join what is already there, for example "1000" after
      // the "0" left from the first round.
      line->clear();
      d.Type(kCopies, typed);
      d.Click(kOk);
      ASSERT_FALSE(d.Requests().empty());
      // Requests keeps the earlier boxes as well, so the last entry is the one from this round.
      const ui::CommonDialogRequest& box = d.Requests().back();
      EXPECT_EQ(box.kind, ui::CommonDialogKind::MessageBox);
      EXPECT_EQ(box.caption, u"Vok pro");
      EXPECT_EQ(box.text, u"Number of prints :\nInput a number between 1 and 999");
      EXPECT_EQ(box.buttons, ui::MB_OK);
      EXPECT_TRUE(d.HasFocus(kCopies));
      // The refused number stays in the field and is selected, so the user's next key replaces it.
      EXPECT_EQ(line->selectedText().toStdU16String(), std::u16string(typed));
      EXPECT_FALSE(d.Current().HasEnded());
    }
    line->clear();
    // 999 is the upper end of the range and must be accepted, which lets this OK close the dialog.
    d.Type(kCopies, u"999");
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Field(record.uiCopies), 999u);
}

TEST_F(OptionDialogTest, OkWritesTheControlsAndKeepsTheFieldsWithoutControls) {
  PrintOption record = RecordWith(kDtg, kBoth);
  // Text fields with bytes after their terminator, and reserved words: none may change.
  std::memset(record.szFileName, 'f', sizeof record.szFileName);
  std::strcpy(record.szFileName, "/tmp/job.zkp");
  std::memset(record.szJobName, 'j', sizeof record.szJobName);
  std::strcpy(record.szJobName, "Job");
  std::memset(record.szTransFile, 't', sizeof record.szTransFile);
  std::strcpy(record.szTransFile, "/tmp/mask.bin");
  record.uiReserved1 = 0x00000203;
  record.uiReserved2 = 0x12345678;
  record.uiReserved3 = 0xA5A5A5A5;
  record.uiReserved4 = 0xFFFFFFFF;
  // This mode has no visible control, so nothing the script does may alter it.
  record.byTransLayer = 1;
  PrintOption before = record;
  const int32_t result = Run(record, [](Driver& d) {
    // The ink has to change first: with both inks on DTG the ink volume and double printing bars
    // are disabled, and colour only enables them for the drags below.
    d.Select(kInkList, 2);  // colour only
    d.Select(kPlatenList, 4);
    d.DragThumb(kInkVolume, 7);
    d.DragThumb(kDoublePrint, 3);
    d.DragThumb(kSaturation, 33);
    d.DragThumb(kCyanBalance, -4);
    d.DragThumb(kBlackBalance, 5);
    d.Click(kUniDirection);
    d.Click(kEcoMode);
    auto* spin = qobject_cast<QSpinBox*>(d.Control(kCopies).Widget());
    spin->findChild<QLineEdit*>()->clear();
    d.Type(kCopies, u"42");
    // Enter must act like OK, which the result of 1 confirms.
    d.PressEnter();
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(record.byInk, kColour);
  EXPECT_EQ(record.byPlatenSize, 4);
  EXPECT_EQ(record.byInkVolume, 7);
  EXPECT_EQ(record.byDoublePrint, 3);
  EXPECT_EQ(record.bySaturation, 33);
  EXPECT_EQ(Field(record.iCyanBalance), -4);
  EXPECT_EQ(Field(record.iBlackBalance), 5);
  EXPECT_EQ(Field(record.bUniDirection), 1);
  EXPECT_EQ(Field(record.bEcoMode), 1);
  EXPECT_EQ(Field(record.uiCopies), 42u);
  EXPECT_EQ(record.byTransLayer, 1);
  EXPECT_EQ(std::memcmp(record.szFileName, before.szFileName, sizeof record.szFileName), 0);
  EXPECT_EQ(std::memcmp(record.szJobName, before.szJobName, sizeof record.szJobName), 0);
  EXPECT_EQ(std::memcmp(record.szTransFile, before.szTransFile, sizeof record.szTransFile), 0);
  EXPECT_EQ(Field(record.uiReserved1), Field(before.uiReserved1));
  EXPECT_EQ(Field(record.uiReserved2), Field(before.uiReserved2));
  EXPECT_EQ(Field(record.uiReserved3), Field(before.uiReserved3));
  EXPECT_EQ(Field(record.uiReserved4), Field(before.uiReserved4));
  // Everything the dialog did not change comes back as it went in.
  before.byInk = kColour;
  before.byPlatenSize = 4;
  before.byInkVolume = 7;
  before.byDoublePrint = 3;
  before.bySaturation = 33;
  before.iCyanBalance = -4;
  before.iBlackBalance = 5;
  before.bUniDirection = 1;
  before.bEcoMode = 1;
  before.uiCopies = 42;
  // The saved copy now holds the eleven steps' new values, so any other byte that differs is a
  // field the dialog changed on its own.
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST_F(OptionDialogTest, CancelEscapeAndCloseBoxLeaveTheRecord) {
  const std::pair<const char*, std::function<void(Driver&)>> ways[] = {
      {"Cancel", [](Driver& d) { d.Click(kCancel); }},
      {"Escape", [](Driver& d) { d.PressEscape(); }},
      {"close box", [](Driver& d) { d.CloseBox(); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    PrintOption record = RecordWith(kRoll, kWhite);
    const PrintOption before = record;
    const int32_t result = Run(record, [&leave = leave](Driver& d) {
      // A method click and a drag come first, so there are edits that leaving the dialog has to
      // throw away.
      d.Click(kMethodDtg);
      d.DragThumb(kTolerance, 3);
      leave(d);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
  }
}

TEST_F(OptionDialogTest, DtgOnlyBitFixesTheMethodEvenOnCancel) {
  PrintOption record = RecordWith(kCut, kBoth);
  // The record asks for Cut Sheet, but this bit in the reserved word limits it to DTG: the method
  // controls are hidden and DTG is checked. The method is corrected in the caller's record even on
  // Cancel, the one exception to Cancel leaving the record as it was.
  record.uiReserved1 = printoptions::kDtgOnlyBit;
  const int32_t result = Run(record, [](Driver& d) {
    // Relies on the method label and its radios having consecutive ids.
    for (int id = kMethodLabel; id <= kMethodCutSheet; ++id) EXPECT_FALSE(d.Visible(id)) << id;
    EXPECT_TRUE(d.Checked(kMethodDtg));
    d.Click(kCancel);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(record.byPrintMethod, kDtg);
}

TEST_F(OptionDialogTest, ColourChooserColourReachesTheRecordAndCustomColoursStay) {
  const ui::COLORREF chosen = ui::RGB(10, 200, 30);
  const ui::COLORREF custom = ui::RGB(1, 2, 3);
  // This answer stays in force for both dialogs below. Each request is answered with OK and the
  // chosen colour, and a colour request also gets its own sixteen custom colours back with entry 5
  // changed.
  driver.AnswerDialogs([&](const ui::CommonDialogRequest& request) {
    ui::CommonDialogAnswer answer{ui::IDOK, {}, chosen};
    if (request.kind == ui::CommonDialogKind::Colour) {
      std::array<ui::COLORREF, 16> colours = request.customColours;
      colours[5] = custom;
      answer.customColours = colours;
    }
    return answer;
  });
  PrintOption record = RecordWith(kDtg, kBoth);
  // The button that opens the chooser is enabled only while transparent colour is on, so the
  // record has to start with it set.
  record.bTransColor = 1;
  record.colorTrans = ui::RGB(255, 0, 0);
  const int32_t result = Run(record, [&](Driver& d) {
    d.Click(kChooseColour);
    ASSERT_EQ(d.Requests().size(), 1u);
    EXPECT_EQ(d.Requests()[0].kind, ui::CommonDialogKind::Colour);
    EXPECT_EQ(d.Requests()[0].initialColour, ui::RGB(255, 0, 0));
    d.ProcessEvents();
    // The swatch repaints in the chosen colour.
    const QImage swatch = d.Control(kSwatch).Widget()->grab().toImage();
    // The centre pixel is read to keep clear of any frame around the swatch.
    const QColor centre = swatch.pixelColor(swatch.width() / 2, swatch.height() / 2);
    EXPECT_EQ(centre, QColor(10, 200, 30));
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Field(record.colorTrans), chosen);
  EXPECT_EQ(Field(record.bTransColor), 1);

  // The next dialog shows the chooser the custom colour the user left.
  Run(record, [&](Driver& d) {
    d.Click(kChooseColour);
    // The driver is the same one, so its list still holds the first dialog's request and this one
    // is the second. The custom colour outlives the dialog that received it, while the initial
    // colour comes from the record that OK wrote.
    ASSERT_EQ(d.Requests().size(), 2u);
    EXPECT_EQ(d.Requests()[1].customColours[5], custom);
    EXPECT_EQ(d.Requests()[1].initialColour, chosen);
    d.Click(kCancel);
  });
}

TEST_F(OptionDialogTest, TransparentColourIsReadAsOffWithoutWhiteInk) {
  PrintOption record = RecordWith(kDtg, kBoth);
  record.bTransColor = 1;
  Run(record, [](Driver& d) {
    // Colour only hides the transparent-colour group. OK must then store 0, even though the record
    // came in with 1 and the check was never clicked.
    d.Select(kInkList, 2);
    d.Click(kOk);
  });
  EXPECT_EQ(record.byInk, kColour);
  EXPECT_EQ(Field(record.bTransColor), 0);
}

// The hidden transfer-layer check keeps the mode of a record that prints with the transfer file's
// mask (2): reading it back as 1 would turn the print into making transfer data. The export's
// check needs a real transfer file for such a record, so the dialog runs here on its own.
TEST_F(OptionDialogTest, TransferMaskModeSurvivesOk) {
  for (uint8_t layer : {0, 1, 2}) {
    // The cast makes the trace print a number, as a uint8_t would be written as a character.
    SCOPED_TRACE(static_cast<int>(layer));
    PrintOption record = NamedRecord();
    record.byTransLayer = layer;
    OptionDialogState& state = ProcessDialogState();
    // The state is shared by the whole process and only points at the record, so it must be set
    // before the dialog runs.
    state.record = &record;
    OptionDialogProc dialog(state, nullptr);
    const int result = driver.Run(dialog, [layer](Driver& d) {
      // The check has two states for three modes: 1 and 2 both show as checked. OK therefore
      // cannot take the mode from the check alone and has to keep the 2 that the record came with.
      EXPECT_EQ(d.Checked(kTransLayer), layer != 0);
      d.Click(kOk);
    });
    // The record ends with this round of the loop, and the shared state must not keep a pointer to
    // it.
    state.record = nullptr;
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.byTransLayer, layer);
  }
}

}  // namespace
}  // namespace optiondialog::test

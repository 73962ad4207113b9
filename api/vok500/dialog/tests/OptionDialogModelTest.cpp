// The Vok500 print-settings dialog's rules, driven on the model without windows: the lists of
// each method and their mappings, what a change of method resets, the highlight, white
// enhancement and border limits, the minimum-whiteness range, which controls each ink and method
// show and enable, the number of prints on OK, the DTG-only bit, the estimates and the Default
// button.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "DerivedTexts.h"
#include "ModelFixture.h"
#include "OptionRules.h"

namespace vok500dialog::test {
namespace {

using vok500::kInkBlack;
using vok500::kInkColour;
using vok500::kInkColourAndWhite;
using vok500::kInkWhite;
// Print methods of a record (the dialog ids of the method radios are kMethodDtg and the rest).
constexpr uint8_t kDtg = vok500::kMethodDtg;
constexpr uint8_t kCutSheet = vok500::kMethodDtfCutSheet;

// The braces select the vector's range constructor: the list's iterators point to pointers and do
// not convert to strings, so they cannot be taken as two elements.
std::vector<std::u16string> Names(std::initializer_list<const char16_t*> names) {
  return {names.begin(), names.end()};
}

// In the order of the list, which is not that of the record's codes: entries 0 to 5 stand for
// codes 0, 1, 7, 2, 3 and 4. A selection index must therefore be mapped before it is compared with
// byPlatenSize.
const std::vector<std::u16string> kDtgPlatens =
    Names({u"16x21", u"16x18", u"14x16.5", u"14x16", u"10x12", u"7x8"});
const std::vector<std::u16string> kDtfPlatens = Names({u"16x21", u"14x16.5"});
const std::vector<std::u16string> kDtgInks =
    Names({u"Color+White Ink", u"White Ink Only", u"Color Ink Only", u"Black Ink Only"});
// The first two DTG inks in the same order, so a selection of 0 or 1 means the same ink under both
// methods.
const std::vector<std::u16string> kDtfInks = Names({u"Color+White Ink", u"White Ink Only"});

TEST_F(Vok500DialogModelTest, DtfShowsTwoPlatensAndTwoInksAndDtgRestoresAllKeepingTheChoice) {
  PrintOption record = Record(kInkWhite, kCutSheet);
  // Code 7 is "14x16.5", which both lists contain, but at entry 1 for DTF and entry 2 for DTG. The
  // change of method has to carry the platen over by its code; keeping the index would turn it
  // into "16x18".
  record.byPlatenSize = 7;
  OptionDialogModel model = Open(record);
  EXPECT_EQ(model.Control(kPlatenList).items, kDtfPlatens);
  EXPECT_EQ(model.Control(kPlatenList).selection, 1);
  EXPECT_EQ(model.Control(kInkList).items, kDtfInks);
  EXPECT_EQ(model.Control(kInkList).selection, 1);

  model.Click(kMethodDtg);
  EXPECT_EQ(model.Control(kPlatenList).items, kDtgPlatens);
  EXPECT_EQ(model.Control(kPlatenList).selection, 2);  // still "14x16.5"
  EXPECT_EQ(model.Control(kInkList).items, kDtgInks);
  EXPECT_EQ(model.Control(kInkList).selection, 1);
  // Read starts from a zeroed record here, so the 7 can come from nowhere but the model.
  EXPECT_EQ(Read(model).byPlatenSize, 7);

  // Back to DTF from "10x12" and black only: the platen becomes "14x16.5", the ink the first one.
  model.Select(kPlatenList, 4);
  model.Select(kInkList, 3);
  model.Click(kMethodCutSheet);
  EXPECT_EQ(model.Control(kPlatenList).selection, 1);
  EXPECT_EQ(model.Control(kInkList).selection, 0);
  // The replaced choices are also what reaches a record: 7 in place of the 3 of "10x12", and
  // colour and white in place of black.
  EXPECT_EQ(Read(model).byPlatenSize, 7);
  EXPECT_EQ(Read(model).byInk, kInkColourAndWhite);
}

TEST_F(Vok500DialogModelTest, ListEntriesAndCodesMapBothWays) {
  struct Case {
    uint8_t method;
    uint8_t platen;
    const char16_t* platenName;
    uint8_t ink;
    const char16_t* inkName;
  };
  // The rows cover the six DTG platens, both DTF platens, the four DTG inks and both DTF inks.
  for (const Case c : {Case{kDtg, 0, u"16x21", kInkColour, u"Color Ink Only"},
                       Case{kDtg, 1, u"16x18", kInkWhite, u"White Ink Only"},
                       Case{kDtg, 2, u"14x16", kInkColourAndWhite, u"Color+White Ink"},
                       Case{kDtg, 3, u"10x12", kInkBlack, u"Black Ink Only"},
                       Case{kDtg, 4, u"7x8", kInkColour, u"Color Ink Only"},
                       Case{kDtg, 7, u"14x16.5", kInkColour, u"Color Ink Only"},
                       Case{kCutSheet, 0, u"16x21", kInkWhite, u"White Ink Only"},
                       Case{kCutSheet, 7, u"14x16.5", kInkColourAndWhite, u"Color+White Ink"}}) {
    // The braces turn the uint8_t values into int; streamed as they are, they would print as
    // characters.
    SCOPED_TRACE(testing::Message() << "method " << int{c.method} << " platen " << int{c.platen} << " ink "
                                    << int{c.ink});
    PrintOption record = Record(c.ink, c.method);
    record.byPlatenSize = c.platen;
    const OptionDialogModel model = Open(record);
    const ControlState& platen = model.Control(kPlatenList);
    const ControlState& ink = model.Control(kInkList);
    // With at(), a list without a selection fails the test: -1 becomes a huge index and throws,
    // where plain indexing would read out of bounds.
    EXPECT_EQ(platen.items.at(static_cast<size_t>(platen.selection)), c.platenName);
    EXPECT_EQ(ink.items.at(static_cast<size_t>(ink.selection)), c.inkName);
    // Nothing was clicked in between, so opening and reading alone must undo each other.
    const PrintOption read = Read(model);
    EXPECT_EQ(read.byPlatenSize, c.platen);
    EXPECT_EQ(read.byInk, c.ink);
  }
  // Codes 5 and 6 have no entry of their own: they show as "14x16.5", which reads back as 7.
  EXPECT_EQ(PlatenEntryOfCode(5), 2);
  EXPECT_EQ(PlatenEntryOfCode(6), 2);
  // With false the entry is one of the six-entry DTG list; the DTF list has no entry 2.
  EXPECT_EQ(PlatenCodeOfEntry(false, 2), 7);
}

TEST_F(Vok500DialogModelTest, DtgToDtfClearsTheDtgOnlySettingsAndBackSetsChokeTwo) {
  PrintOption record = Record(kInkColourAndWhite);
  // Each setting starts away from the value the change of method should give it, so a reset that
  // is left out shows. The enhancement of 4 is within its limit of 2 x 13 - 2 x 5 = 16 at two
  // layers and highlight 5.
  record.bFastMode = 1;
  record.bDivide = 1;
  record.bPause = 1;
  record.bMaterialBlack = 1;
  record.byDoublePrint = 2;
  record.byWhiteEnhance = 4;
  record.byWhiteEnhanceNonBleed = 2;
  record.byChoke = 5;
  record.byMinWhite = 5;
  OptionDialogModel model = Open(record);
  // A minimum whiteness of 5 is above the normal range's 2, so opening the record must tick
  // Special. Without that the reset to Normal below would prove nothing.
  ASSERT_TRUE(model.Control(kMinWhiteSpecial).checked);

  model.Click(kMethodCutSheet);
  for (int id : {kFastMode, kDivide, kPause, kMaterialBlack, kMinWhiteSpecial})
    EXPECT_FALSE(model.Control(id).checked) << id;
  EXPECT_TRUE(model.Control(kMinWhiteNormal).checked);
  const PrintOption dtf = Read(model);
  EXPECT_EQ(dtf.byDoublePrint, 0);
  EXPECT_EQ(dtf.byWhiteEnhance, 0);
  EXPECT_EQ(dtf.byWhiteEnhanceNonBleed, 0);
  // DTF brings its own choke width, 3, whatever was set before; the 5 is not remembered for the
  // way back.
  EXPECT_EQ(dtf.byChoke, 3);
  // Leaving Special for Normal lowers the 5 to the top of the normal range.
  EXPECT_EQ(dtf.byMinWhite, 2);
  // The value labels follow the values the change set.
  EXPECT_EQ(model.Control(kDoublePrintValue).text, u"0");
  EXPECT_EQ(model.Control(kChokeValue).text, u"3");
  EXPECT_EQ(model.Control(kMinWhiteValue).text, u"2");
  EXPECT_EQ(model.Control(kWhiteEnhanceValue).text, u"0");
  EXPECT_EQ(model.Control(kNonBleedValue).text, u"0");
  // The resets together must leave a record the library accepts, since this is what OK would pass
  // on.
  EXPECT_EQ(vok500::CheckOptionRecord(dtf), 0);

  // On the cut sheet the resolution is free; back on DTG it is 1200 x 1200 dpi again.
  model.Click(kResolutionPq);
  EXPECT_EQ(Read(model).byResolution, 5);
  model.Click(kMethodDtg);
  const PrintOption dtg = Read(model);
  // Not the 5 the record came with and not DTF's 3: each real change of method sets the choke
  // width anew.
  EXPECT_EQ(dtg.byChoke, 2);
  EXPECT_EQ(dtg.byResolution, 1);
  // The return to DTG leaves the lowered value as it is and does not go back to 5.
  EXPECT_EQ(dtg.byMinWhite, 2);
  EXPECT_EQ(vok500::CheckOptionRecord(dtg), 0);
}

TEST_F(Vok500DialogModelTest, ClickingTheCheckedMethodAgainChangesNothing) {
  PrintOption record = Record(kInkColourAndWhite);
  // A choke width of 7 is the marker: a real change to DTG would set it to 2. The resets must
  // depend on the method changing, not on the click.
  record.byChoke = 7;
  OptionDialogModel model = Open(record);
  model.Click(kMethodDtg);
  EXPECT_EQ(Read(model).byChoke, 7);
}

TEST_F(Vok500DialogModelTest, HighlightLimitsTheWhiteEnhancementAndTheEnhancementTheBorder) {
  PrintOption record = Record(kInkColourAndWhite);
  record.bDivide = 1;
  record.byHighlight = 5;
  OptionDialogModel model = Open(record);

  // Two layers of white on DTG: 2 x 13 - 2 x 5 = 16 half steps, shown as 8.
  model.Drag(kWhiteEnhance, 24);
  EXPECT_EQ(model.Control(kWhiteEnhance).position, 16);
  EXPECT_EQ(model.Control(kWhiteEnhanceValue).text, u"8");
  // The slider counts half steps, so position 7 is shown as 3.5.
  model.Drag(kWhiteEnhance, 7);
  EXPECT_EQ(model.Control(kWhiteEnhanceValue).text, u"3.5");
  model.Drag(kNonBleed, 3);
  EXPECT_EQ(model.Control(kNonBleed).position, 3);

  // One drag sets off a chain: at highlight 13 the limit is 2 x 13 - 2 x 13 = 0, so the
  // enhancement drops to 0, and the border, which may not exceed the enhancement, drops to 0 and
  // is disabled.
  model.Drag(kHighlight, 13);
  EXPECT_EQ(model.Control(kHighlight).position, 13);
  EXPECT_EQ(model.Control(kWhiteEnhance).position, 0);
  EXPECT_EQ(model.Control(kWhiteEnhanceValue).text, u"0");
  EXPECT_EQ(model.Control(kNonBleed).position, 0);
  EXPECT_EQ(model.Control(kNonBleedValue).text, u"0");
  EXPECT_FALSE(model.Control(kNonBleed).enabled);

  // Without two layers the highlight stops at 9, and 2 x 9 - 2 x 9 leaves no enhancement.
  model.Click(kDivide);
  // Clearing the box pulls the highlight itself down from 13, not just the limit that depends on
  // it.
  EXPECT_EQ(model.Control(kHighlight).position, 9);
  EXPECT_EQ(model.Control(kHighlightValue).text, u"9");
  // A lower highlight raises the limit to 2 x 9 - 2 x 7 = 4 but does not bring back an enhancement
  // lost before, so that has to be dragged again.
  model.Drag(kHighlight, 7);
  model.Drag(kWhiteEnhance, 24);
  EXPECT_EQ(model.Control(kWhiteEnhance).position, 4);
  model.Drag(kNonBleed, 3);
  EXPECT_EQ(model.Control(kNonBleed).position, 3);
  // Lowering the enhancement to 1 takes the border from 3 to 1 with it, although the border slider
  // was not touched.
  model.Drag(kWhiteEnhance, 1);
  EXPECT_EQ(model.Control(kNonBleed).position, 1);
  // Reads over the original record, so the fields the dialog does not set keep their values for
  // the check.
  EXPECT_EQ(vok500::CheckOptionRecord(Read(model, record)), 0);
}

TEST_F(Vok500DialogModelTest, MinimumWhitenessRangeAndScale) {
  struct Case {
    const char* name;
    uint8_t method;
    uint8_t ink;
    bool special;
    uint32_t setupMode;
    int low, high;
    bool scaleShown;
  };
  for (const Case c : {Case{"normal", kDtg, kInkColourAndWhite, false, 0, 1, 2, true},
                       Case{"special", kDtg, kInkColourAndWhite, true, 0, 1, 6, true},
                       Case{"relaxed setup mode", kDtg, kInkColourAndWhite, false, 2, 0, 2, true},
                       Case{"DTF", kCutSheet, kInkColourAndWhite, false, 0, 0, 2, true},
                       Case{"white only", kDtg, kInkWhite, true, 0, 1, 6, false}}) {
    SCOPED_TRACE(c.name);
    // Set before the model opens, and in every case, so that the 2 of the relaxed case does not
    // reach the cases after it.
    SetSetupMode(c.setupMode);
    PrintOption record = Record(c.ink, c.method);
    // 4 is above the normal range and makes the record open on Special; 1 lies within both ranges,
    // so opening has no need to alter it.
    record.byMinWhite = c.special ? 4 : 1;
    const OptionDialogModel model = Open(record);
    EXPECT_EQ(model.Control(kMinWhite).low, c.low);
    EXPECT_EQ(model.Control(kMinWhite).high, c.high);
    // Goes through all seven labels, so those outside the range are checked to be hidden as well.
    // White only hides them all, though its slider runs from 1 to 6.
    for (int value = 0; value <= 6; ++value) {
      const ControlState& label = model.Control(kMinWhiteTickFirst + value);
      EXPECT_EQ(label.shown, c.scaleShown && value >= c.low && value <= c.high) << value;
    }
    // The lowest and highest labels of the range sit where "0" and "6" sit in the template.
    EXPECT_EQ(model.Control(kMinWhiteTickFirst + c.low).x, 349);
    EXPECT_EQ(model.Control(kMinWhiteTickFirst + c.high).x, 469);
  }
  // Special to Normal brings a minimum whiteness of 4 down to 2.
  PrintOption record = Record(kInkColourAndWhite);
  record.byMinWhite = 4;
  // The last case left SetupMode at 0, so the normal range here is 1 to 2.
  OptionDialogModel model = Open(record);
  model.Click(kMinWhiteNormal);
  EXPECT_EQ(Read(model).byMinWhite, 2);
  EXPECT_EQ(model.Control(kMinWhiteValue).text, u"2");
}

TEST_F(Vok500DialogModelTest, EachInkAndMethodShowsItsControls) {
  struct Case {
    const char* name;
    uint8_t ink;
    uint8_t method;
    std::vector<int> shown;
    std::vector<int> hidden;
  };
  // The lists are samples of the controls, not the full tables. Shown and enabled are separate
  // states: 1038 is shown for colour and white on DTG although it is disabled there, and the cut
  // sheet shows the enhancement slider 1263 but disables it.
  const std::vector<Case> cases = {
      {"colour and white, DTG",
       kInkColourAndWhite,
       kDtg,
       {1038, 1018, 1101, 1037, 1025, 1046, 1049, 1051, 1102, 1139, 1070, 1182,
        1138, 1053, 1122, 1136, 1263, 1271, 1276, 1279, 1165, 1174, 1060, 1055},
       {1077, 1078, 1080, 1178}},
      {"white only, DTG",
       kInkWhite,
       kDtg,
       {1037, 1046, 1049, 1102, 1113, 1139, 1183, 1060},
       {1038, 1095, 1101, 1070, 1182, 1138, 1053, 1122, 1114, 1136, 1263, 1276, 1165, 1174, 1154}},
      {"colour only, DTG",
       kInkColour,
       kDtg,
       {1038, 1101, 1165, 1172, 1174, 1154},
       {1037, 1046, 1049, 1102, 1139, 1070, 1182, 1122, 1136, 1263}},
      {"black only, DTG", kInkBlack, kDtg, {1038, 1101, 1174, 1176}, {1165, 1168, 1171, 1037, 1102, 1263}},
      {"colour and white, DTF cut sheet",
       kInkColourAndWhite,
       kCutSheet,
       {1070, 1072, 1038, 1037, 1182, 1263, 1122},
       {1077}},
      {"white only, DTF cut sheet", kInkWhite, kCutSheet, {1037, 1102}, {1038, 1070, 1182, 1263, 1165}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens a model of its own, so nothing hidden by one case carries over to the next.
    const OptionDialogModel model = Open(Record(c.ink, c.method));
    for (int id : c.shown) EXPECT_TRUE(model.Control(id).shown) << id;
    for (int id : c.hidden) EXPECT_FALSE(model.Control(id).shown) << id;
  }
  // A change of ink in the running dialog re-applies the table.
  OptionDialogModel model = Open(Record(kInkColourAndWhite));
  // Entry 2 of the DTG list is "Color Ink Only", so the controls for white go and 1165 stays.
  model.Select(kInkList, 2);
  EXPECT_FALSE(model.Control(1263).shown);
  EXPECT_TRUE(model.Control(1165).shown);
  EXPECT_FALSE(model.Control(kMinWhiteTickFirst + 1).shown);
}

TEST_F(Vok500DialogModelTest, EnableRulesOfMethodInkAndChecks) {
  // Method: resolution only on the cut sheet, black background everywhere else, fast mode on DTG,
  // bleeding reduction on DTF.
  for (const uint8_t method : {kDtg, kCutSheet}) {
    const bool cutSheet = method == kCutSheet;
    // The default record with colour and white, so the differences found between the two rounds
    // come from the method alone.
    const OptionDialogModel model = Open(Record(kInkColourAndWhite, method));
    SCOPED_TRACE(cutSheet ? "cut sheet" : "DTG");
    for (int id : {1013, 1014, 1015, 1016}) EXPECT_EQ(model.Control(id).enabled, cutSheet) << id;
    EXPECT_EQ(model.Control(kMaterialBlack).enabled, !cutSheet);
    EXPECT_EQ(model.Control(kFastMode).enabled, !cutSheet);
    EXPECT_EQ(model.Control(kBleedReduce).enabled, cutSheet);
    EXPECT_EQ(model.Control(kDivide).enabled, !cutSheet);
    EXPECT_EQ(model.Control(kPause).enabled, !cutSheet);
    EXPECT_EQ(model.Control(1262).enabled, !cutSheet);
    EXPECT_EQ(model.Control(kWhiteEnhance).enabled, !cutSheet);
    EXPECT_EQ(model.Control(kMinWhiteNormal).enabled, !cutSheet);
    // The minimum whiteness and the multiple passes stay usable under both methods, and the roll
    // method under neither.
    EXPECT_TRUE(model.Control(kMinWhite).enabled);
    EXPECT_TRUE(model.Control(kMultiple).enabled);
    EXPECT_FALSE(model.Control(kMethodRoll).enabled);
  }
  // Ink: ink volume for colour inks, or for white on DTF; double printing for colour inks only;
  // multiple passes not for white only on DTG; its label names white on DTF white only.
  struct InkCase {
    // One row for each ink and method the lists offer. multipleText is the id of the string
    // expected on the multiple-pass box.
    uint8_t ink;
    uint8_t method;
    bool inkVolume, doublePrint, multiple;
    int multipleText;
  };
  for (const InkCase c :
       {InkCase{kInkColourAndWhite, kDtg, false, false, true, 1225},
        InkCase{kInkWhite, kDtg, false, false, false, 1225},
        InkCase{kInkColour, kDtg, true, true, true, 1225}, InkCase{kInkBlack, kDtg, true, true, true, 1225},
        InkCase{kInkColourAndWhite, kCutSheet, true, false, true, 1225},
        InkCase{kInkWhite, kCutSheet, true, false, true, 1283}}) {
    SCOPED_TRACE(testing::Message() << "ink " << int{c.ink} << " method " << int{c.method});
    const OptionDialogModel model = Open(Record(c.ink, c.method));
    // For colour and white the method decides: the ink volume is disabled on DTG and enabled on
    // the cut sheet.
    for (int id : {1095, 1018, 1027, 1036, 1038, 1096})
      EXPECT_EQ(model.Control(id).enabled, c.inkVolume) << id;
    for (int id : {1097, 1056, 1059, 1101, 1098}) EXPECT_EQ(model.Control(id).enabled, c.doublePrint) << id;
    EXPECT_EQ(model.Control(kMultiple).enabled, c.multiple);
    // The expected text is loaded by its id from the same string table the model uses, so the test
    // does not depend on its wording.
    EXPECT_EQ(model.Control(kMultiple).text, EnglishText(c.multipleText));
  }

  // Checks: the intervals with their boxes, the highlight's "11" and "13" with two layers, the
  // transparent colour's controls with its box, the minimum whiteness without black background.
  OptionDialogModel model = Open(Record(kInkColourAndWhite));
  for (int id : {1183, 1184, 1194, 1200, 1054, 1185, 1186, 1187, 1193, 1052, 1024, 1025, 1103, 1104, 1106,
                 1112, 1113}) {
    EXPECT_FALSE(model.Control(id).enabled) << id;
  }
  // Each click ticks one box, and together the three release the whole list. The boxes can be
  // clicked because the model is on DTG, which leaves two layers and pause enabled.
  model.Click(kDivide);
  model.Click(kPause);
  model.Click(kTransColor);
  for (int id : {1183, 1184, 1194, 1200, 1054, 1185, 1186, 1187, 1193, 1052, 1024, 1025, 1103, 1104, 1106,
                 1112, 1113}) {
    EXPECT_TRUE(model.Control(id).enabled) << id;
  }
  // The first click ticks black background and locks the minimum whiteness; the second one clears
  // it and must give all of these controls back.
  model.Click(kMaterialBlack);
  for (int id : {1121, 1122, 1114, 1120, 1123, 1093, 1094}) EXPECT_FALSE(model.Control(id).enabled) << id;
  model.Click(kMaterialBlack);
  for (int id : {1121, 1122, 1114, 1120, 1123, 1093, 1094}) EXPECT_TRUE(model.Control(id).enabled) << id;
}

TEST_F(Vok500DialogModelTest, EnhancementScaleAndBorderLabelsFollowTheLimits) {
  // Highlight 5 without two layers: limit 8, so "2" and "4" (over 0 and 4) but not "6".
  PrintOption record = Record(kInkColourAndWhite);
  OptionDialogModel model = Open(record);
  // A label n stands at 2n half steps. With the limit 2 x 9 - 2 x 5 = 8, "4" at 8 is just
  // reachable and "6" at 12 is not.
  EXPECT_TRUE(model.Control(1266).enabled);
  EXPECT_TRUE(model.Control(1267).enabled);
  EXPECT_FALSE(model.Control(1268).enabled);
  model.Click(kDivide);  // limit 16: up to "8"
  EXPECT_TRUE(model.Control(1269).enabled);
  // "10" would need 20 half steps, above the 16 allowed.
  EXPECT_FALSE(model.Control(1270).enabled);
  model.Drag(kHighlight, 1);  // limit 24: all
  // "12" is at 24 half steps, exactly 2 x 13 - 2 x 1.
  EXPECT_TRUE(model.Control(1271).enabled);

  struct Case {
    int enhancement;
    bool labels[4];
    bool slider;
  };
  // The border may go up to the enhancement, so with 1 the labels "0" and "1" are live. With 0
  // there is no choice left, and even "0" is disabled together with the slider.
  for (const Case c :
       {Case{0, {false, false, false, false}, false}, Case{1, {true, true, false, false}, true},
        Case{2, {true, true, true, false}, true}, Case{3, {true, true, true, true}, true}}) {
    // Highlight 1 and two layers are still set from above, so none of these drags is cut.
    model.Drag(kWhiteEnhance, c.enhancement);
    for (int step = 0; step < 4; ++step)
      EXPECT_EQ(model.Control(kNonBleedTickFirst + step).enabled, c.labels[step]) << c.enhancement;
    for (int id : {1275, kNonBleed, kNonBleedValue}) EXPECT_EQ(model.Control(id).enabled, c.slider) << id;
  }
}

TEST_F(Vok500DialogModelTest, OkTakesOneToNineHundredNinetyNinePrints) {
  struct Case {
    int copies;
    bool valid;
    CommandOutcome outcome;
  };
  // One model serves all the cases: Click just returns an outcome, and ending the dialog is left
  // to the caller. The model can therefore be asked again after kEndOk.
  OptionDialogModel model = Open(Record(kInkColourAndWhite));
  for (const Case c :
       {Case{0, true, CommandOutcome::kCopiesRefused}, Case{1, true, CommandOutcome::kEndOk},
        Case{999, true, CommandOutcome::kEndOk}, Case{1000, true, CommandOutcome::kCopiesRefused},
        Case{5, false, CommandOutcome::kCopiesRefused}}) {
    // The 5 of the last case is within the range but flagged as no number, so the flag alone must
    // be enough to refuse it.
    model.SetCopies(c.copies, c.valid);
    EXPECT_EQ(model.Click(kOk), c.outcome) << c.copies << (c.valid ? "" : " (no number)");
  }
  // The copies are still the refused ones of the last case; Cancel does not look at them.
  EXPECT_EQ(model.Click(kCancel), CommandOutcome::kEndCancel);
  EXPECT_EQ(model.Click(kChooseColour), CommandOutcome::kNone);  // disabled while 1102 is clear
  model.Click(kTransColor);
  // The model opens no chooser itself. It returns the request and leaves the window side to carry
  // it out.
  EXPECT_EQ(model.Click(kChooseColour), CommandOutcome::kChooseColour);
}

TEST_F(Vok500DialogModelTest, DtgOnlyBitHidesTheMethodAndShowsADtfRecordAsDtg) {
  PrintOption record = Record(kInkWhite, kCutSheet);
  record.uiReserved1 = VOK500_DTG_ONLY_BIT;
  const OptionDialogModel model = Open(record);
  for (int id = kMethodLabel; id <= kMethodCutSheet; ++id) EXPECT_FALSE(model.Control(id).shown) << id;
  EXPECT_TRUE(model.Control(kMethodDtg).checked);
  // The lists have to follow the method shown, not the one in the record, or the platen and ink
  // indices would be read by the wrong mapping.
  EXPECT_EQ(model.Control(kPlatenList).items, kDtgPlatens);
  EXPECT_EQ(model.Control(kInkList).items, kDtgInks);
  // Reading gives DTG even though nobody clicked a method.
  EXPECT_EQ(Read(model).byPrintMethod, kDtg);

  // Without the bit the same record opens on the cut sheet.
  record.uiReserved1 = 0;
  EXPECT_TRUE(Open(record).Control(kMethodCutSheet).checked);
  EXPECT_TRUE(Open(record).Control(kMethodLabel).shown);
}

TEST_F(Vok500DialogModelTest, EstimatesAreThoseOfTheNormalisedSettings) {
  // Fast mode on colour only: normalising clears it, which changes the print time.
  PrintOption record = Record(kInkColour);
  record.bFastMode = 1;
  record.byResolution = 5;
  const OptionDialogModel model = Open(record);
  PrintOption shown{};
  model.Read(shown);
  // The box stays ticked in what the model reads out; the normalising is done for the estimate and
  // does not reach the controls.
  ASSERT_EQ(+shown.bFastMode, 1);
  int32_t printTime = 0;
  int32_t whiteness = 0;
  ASSERT_EQ(vok500::CalcOptionImpl(Read(model, record), &printTime, &whiteness), 0);
  // Makes sure the example tells the two apart: if both settings gave the same time, the next
  // check would pass with either.
  EXPECT_NE(printTime, vok500::EstimatePrintTime(shown));
  EXPECT_EQ(model.Control(kPrintTimeText).text, optiondialog::PrintTimeText(printTime));
  // No white ink is printed, so the whiteness is 0 whatever the highlight says.
  EXPECT_EQ(model.Control(kWhitenessText).text, u"0%");

  // Colour and white: 400 % at highlight 5 plus 25 % per half step of enhancement.
  OptionDialogModel white = Open(Record(kInkColourAndWhite));
  white.Drag(kWhiteEnhance, 3);
  // 400 + 3 x 25 = 475. The 3 half steps are within the limit of 8 that highlight 5 leaves without
  // two layers.
  EXPECT_EQ(white.Control(kWhitenessText).text, u"475%");
  // A click on an option that affects the time must refresh the text at once, so the time is
  // calculated again from the new settings.
  white.Click(kUniDirection);
  ASSERT_EQ(vok500::CalcOptionImpl(Read(white, Record(kInkColourAndWhite)), &printTime, &whiteness), 0);
  EXPECT_EQ(white.Control(kPrintTimeText).text, optiondialog::PrintTimeText(printTime));
}

TEST_F(Vok500DialogModelTest, ReadingLeavesNamesTransferFileAndReservedWordsAlone) {
  PrintOption record = Record(kInkColourAndWhite);
  // Values that differ from an empty record in each field the dialog must not touch, so that a
  // stray write becomes visible.
  std::strcpy(record.szFileName, "/tmp/out.zkxp");
  std::strcpy(record.szTransFile, "/tmp/mask.zktr");
  record.bConvICC = 1;
  record.byTransLayer = 2;
  record.uiReserved1 = 0x3;
  record.uiReserved2 = 0x01020304;
  record.uiReserved4 = 9;
  OptionDialogModel model = Open(record);
  // Default is the hardest case: it resets the dialog's settings as a whole, yet must not take the
  // names and reserved words with them.
  model.Click(kDefault);
  // Read writes into a copy of the caller's record, as on OK; the fields it leaves out keep what
  // the copy brought along.
  PrintOption read = record;
  model.Read(read);
  EXPECT_STREQ(read.szFileName, "/tmp/out.zkxp");
  EXPECT_STREQ(read.szJobName, "Shirt front");
  EXPECT_STREQ(read.szTransFile, "/tmp/mask.zktr");
  EXPECT_EQ(+read.bConvICC, 1);
  EXPECT_EQ(+read.uiReserved1, 0x3u);
  EXPECT_EQ(+read.uiReserved2, 0x01020304u);
  EXPECT_EQ(+read.uiReserved4, 9u);
  // Default clears the transfer layer; a record printing with the transfer file's mask keeps
  // that mode when the dialog leaves the (hidden) box ticked.
  EXPECT_EQ(read.byTransLayer, 0);
  // A fresh model without the click on Default, read over the record it was opened on.
  const PrintOption kept = Read(Open(record), record);
  EXPECT_EQ(kept.byTransLayer, 2);
}

TEST_F(Vok500DialogModelTest, DefaultSetsTheDefaultRecordsValues) {
  // The method, the ink and the values below start away from the defaults, so a setting that
  // Default misses stands out in the comparison.
  PrintOption record = Record(kInkWhite, kCutSheet);
  record.uiCopies = 40;
  record.byPlatenSize = 0;
  record.byHighlight = 11;
  record.bTransColor = 1;
  record.colorTrans = 0x123456;
  record.bySaturation = 30;
  record.iCyanBalance = -4;
  OptionDialogModel model = Open(record);
  model.Click(kDefault);
  const PrintOption defaults = vok500::DefaultPrintOption();
  // Starts from the default record because Read leaves the names alone; with the opened record as
  // the base, the job name would make the bytes differ.
  PrintOption read = defaults;
  model.Read(read);
  // Compares all bytes at once, so a setting added to the record and the dialog is covered without
  // a line of its own.
  EXPECT_EQ(std::memcmp(&read, &defaults, sizeof read), 0);
  // The method goes back to DTG, so the lists must be rebuilt too, not just the selections.
  EXPECT_EQ(model.Control(kPlatenList).items, kDtgPlatens);
  // The labels must follow the sliders: 5 in place of the record's 30, and 0 in place of -4 for
  // the cyan balance.
  EXPECT_EQ(model.Control(kSaturationValue).text, u"5");
  EXPECT_EQ(model.Control(kCyanBalanceValue).text, u"0");
}

}  // namespace
}  // namespace vok500dialog::test

// The Vok8e dialog driven as a user would, through Vok8eConfigOption: its lists and value tables,
// the method's and the resolutions' rules, the highlight limit, the minimum whiteness, fill and
// read back of the build's fields, Default and Cancel, texts, language and caption; the template;
// and the two exports' codes and figures.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Vok8eDialogFixture.h"
#include "ui_modules/Vok8eApiModule.h"
#include "vok8dialog/SettingsDialogTemplate.h"

namespace vok8dialog::test {
namespace {

// The tests on this fixture share one shape: ERecord makes a record, the test changes the fields
// it is about, and Run opens the dialog on it while the lambda plays the user. The lambda must end
// by clicking OK or Cancel. Run then gives 1 for OK or 0 for Cancel, and what was written is
// checked in the record afterwards.
class Vok8eSettingsDialogTest : public Vok8eDialogTest {};

// Platen 5 (24x24) stands first, so the list order is not the numeric order of byPlatenSize. The
// cases go through the six platens and reuse the list position as the height value, which covers
// heights 0 to 5 as well. For platen 1 the list position is 2, byPlatenHeight is 2 and the height
// list shows "C".
TEST_F(Vok8eSettingsDialogTest, PlatenAndHeightListsMapToTheRecordValues) {
  const std::vector<std::u16string> platens = {u"24x24", u"18x22", u"16x18", u"14x16", u"10x12", u"7x8"};
  const std::vector<std::u16string> heights = {u"Unspecified", u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H"};
  // byPlatenSize -> list position, and a height list position -> byPlatenHeight (position - 1).
  const std::pair<uint8_t, int> cases[] = {{5, 0}, {6, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
  for (const auto& [platen, position] : cases) {
    SCOPED_TRACE(platen);
    Vok8ePrintOption record = ERecord(kDtf, kBoth);
    record.byPlatenSize = platen;
    record.bPlatenHeight = 1;
    record.byPlatenHeight = static_cast<uint8_t>(position);
    EXPECT_EQ(Run(record,
                  [&, position = position](Driver& d) {
                    EXPECT_EQ(d.Items(kPlatenList), platens);
                    EXPECT_EQ(d.Selection(kPlatenList), position);
                    // Single letters, and no DTF-only height on either method.
                    EXPECT_EQ(d.Items(kPlatenHeightList), heights);
                    // One more than the stored height, because "Unspecified" takes entry 0 of the
                    // list.
                    EXPECT_EQ(d.Selection(kPlatenHeightList), position + 1);
                    // Changing the method must neither rebuild the height list with other entries
                    // nor lose its selection.
                    d.Click(kVok8eMethodDtg);
                    EXPECT_EQ(d.Items(kPlatenHeightList), heights);
                    EXPECT_EQ(d.Selection(kPlatenHeightList), position + 1);
                    // Entry 8 is "H", the last one, and is stored as 7. That lies above each
                    // starting height, so the check after OK cannot pass on an unchanged record.
                    d.Select(kPlatenHeightList, 8);
                    d.Click(kOk);
                  }),
              1);
    EXPECT_EQ(record.byPlatenSize, platen);
    EXPECT_EQ(Field(record.bPlatenHeight), 1);
    EXPECT_EQ(record.byPlatenHeight, 7);
    EXPECT_EQ(record.byPrintMethod, kDtg);
  }
}

// Two tables are traced here: the offsets turn byResolution into a radio, and the values turn the
// radio back into byResolution. Record value 4 has offset 0, the HQ radio, whose value is 4 again.
// Record value 0 has offset 3, the 1200 x 600 radio, whose value is 3, so this one does not come
// back as it went in.
TEST_F(Vok8eSettingsDialogTest, ResolutionsShowAndWriteBackThroughTheirTable) {
  SetToolsDword("SetupMode", 0x1);  // lets resolution 0 through the check
  const struct {
    uint8_t resolution;
    int radio;
    uint8_t written;
  } cases[] = {{0, k600, 3}, {1, kPlain, 1}, {2, k900, 2}, {3, k600, 3}, {4, kHq, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.resolution));
    Vok8ePrintOption record = ERecord(kDtg, kBoth);
    record.byResolution = c.resolution;
    // 1 is the highlight limit at 1200 x 600, the lowest of the resolutions, so the same highlight
    // suits each case.
    record.byHighlight = 1;
    EXPECT_EQ(Run(record,
                  [&](Driver& d) {
                    // All four radios are looked at, so a second checked one fails the test as
                    // well as a wrong one.
                    for (int radio : {kHq, kPlain, k900, k600}) EXPECT_EQ(d.Checked(radio), radio == c.radio) << radio;
                    d.Click(kOk);
                  }),
              1);
    EXPECT_EQ(record.byResolution, c.written);
  }
}

TEST_F(Vok8eSettingsDialogTest, DtfDisablesTheDtgOnlyControlsAndMovesTheLowResolutions) {
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  record.byResolution = 2;  // 1200 x 900
  // 3 is the highest highlight that 1200 x 900 allows under DTG.
  record.byHighlight = 3;
  record.byFFVolume = 3;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  // The ids of both DTG-only tables of the build's profile, together with the two
                  // low resolution radios.
                  const int dtgOnly[] = {1073, kPlatenHeightList, kResolutionLabel, k900, k600, 1087, 1088, 1089,
                                         1090, 1095, kFfVolume, kFfVolumeValue, kMaterialBlack};
                  for (int id : dtgOnly) EXPECT_TRUE(d.Enabled(id)) << id;
                  EXPECT_EQ(d.Text(kFfVolumeValue), u"3");
                  d.Click(kVok8eMethodDtf);
                  for (int id : dtgOnly) EXPECT_FALSE(d.Enabled(id)) << id;
                  // 1200 x 900 is not offered under DTF, so the selection moves to plain 1200 x
                  // 1200.
                  EXPECT_TRUE(d.Checked(kPlain));
                  EXPECT_TRUE(d.Enabled(kHq));
                  EXPECT_TRUE(d.Enabled(kPlain));
                  // The finishing fluid keeps its value; back on DTG the user's 1200 x 900 returns.
                  EXPECT_EQ(Bar(d, kFfVolume).GetPos(), 3);
                  d.Click(kVok8eMethodDtg);
                  EXPECT_TRUE(d.Checked(k900));
                  for (int id : dtgOnly) EXPECT_TRUE(d.Enabled(id)) << id;
                  d.Click(kOk);
                }),
            1);
  EXPECT_EQ(record.byResolution, 2);
  EXPECT_EQ(record.byFFVolume, 3);
}

// The dialog remembers an HQ choice that the ink setting suspends. Without white the radio is
// disabled and 1200 x 1200 stands in for it; choosing an ink setting with white again restores HQ
// without another click on it.
TEST_F(Vok8eSettingsDialogTest, HighQualityNeedsWhiteAndComesBackWithIt) {
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  Run(record, [](Driver& d) {
    d.Click(kHq);
    EXPECT_TRUE(d.Checked(kHq));
    d.Select(kInkList, 2);  // "Color Ink Only"
    EXPECT_FALSE(d.Enabled(kHq));
    EXPECT_TRUE(d.Checked(kPlain));
    d.Select(kInkList, 0);
    EXPECT_TRUE(d.Enabled(kHq));
    EXPECT_TRUE(d.Checked(kHq));
    d.Click(kCancel);
  });
}

// The limit depends on method, resolution and layers together: at 1200 x 1200 under DTG, two
// layers raise it from 9 to 13. Two layers and the pause are allowed only in the DTG cases at 1200
// x 1200, HQ included.
TEST_F(Vok8eSettingsDialogTest, HighlightLimitAndTheWhiteSettingsByResolution) {
  const struct {
    const char* name;
    uint8_t method;
    int radio;
    bool twoLayers;
    int limit;
    bool twoLayersAllowed, pauseAllowed;
  } cases[] = {
      {"DTF", kDtf, kPlain, false, 13, false, false},
      {"1200 x 1200 with two layers", kDtg, kPlain, true, 13, true, true},
      {"1200 x 1200", kDtg, kPlain, false, 9, true, true},
      {"HQ", kDtg, kHq, false, 5, true, true},
      {"1200 x 900", kDtg, k900, false, 3, false, false},
      {"1200 x 600", kDtg, k600, false, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Vok8ePrintOption record = ERecord(c.method, kBoth);
    // Starts at the lowest limit in the table, so the record is within range whichever resolution
    // is chosen next.
    record.byHighlight = 1;
    record.bDivide = c.twoLayers ? 1 : 0;
    // HQ comes from the record as value 4. The other cases open at 1200 x 1200 and click their
    // radio, so the limit is also seen to follow a change made in the open dialog.
    record.byResolution = c.radio == kHq ? 4 : 1;
    Run(record, [&](Driver& d) {
      if (c.radio != kHq) d.Click(c.radio);
      // The thumb is always dragged to 13 and must stop at the limit: under HQ it ends at 5, and
      // the value box shows 5 too.
      d.DragThumb(kHighlight, 13);
      EXPECT_EQ(Bar(d, kHighlight).GetPos(), c.limit);
      EXPECT_EQ(d.Text(kVok8eHighlightValue), Number(c.limit));
      EXPECT_EQ(d.Enabled(1027), c.limit >= 13);
      EXPECT_EQ(d.Enabled(kDivide), c.twoLayersAllowed);
      EXPECT_EQ(d.Enabled(kPause), c.pauseAllowed);
      d.Click(kCancel);
    });
  }
}

TEST_F(Vok8eSettingsDialogTest, MinimumWhitenessStartsAtOneUnderDtfTooUnlessSetupModeLowersIt) {
  const struct {
    const char* name;
    uint8_t method;
    uint32_t setupMode;
    int lower;
  } cases[] = {{"DTG", kDtg, 0, 1}, {"DTF", kDtf, 0, 1}, {"DTG, bit 0x2", kDtg, 0x2, 0}, {"DTF, bit 0x2", kDtf, 0x2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes its own value, 0 included, so no case depends on the bits set by an earlier
    // one.
    SetToolsDword("SetupMode", c.setupMode);
    Vok8ePrintOption record = ERecord(c.method, kBoth);
    Run(record, [&](Driver& d) {
      EXPECT_EQ(Bar(d, kMinWhite).GetRangeMin(), c.lower);
      // The first tick label belongs to position 0, so it shows only when the range starts there.
      EXPECT_EQ(d.Visible(kMinWhiteTickFirst), c.lower == 0);
      d.Click(kCancel);
    });
  }
}

TEST_F(Vok8eSettingsDialogTest, TheBuildsFieldsFillAndReadBack) {
  const struct {
    const char* name;
    uint8_t method;
    int32_t eco;
    uint8_t fluid, enhance, border;
    // What the dialog shows and what OK writes.
    int methodRadio;
    bool ecoShown;
    int32_t ecoWritten;
  } cases[] = {
      {"DTG, normal", kDtg, 0, 0, 0, 0, kVok8eMethodDtg, false, 0},
      {"DTF, eco, fluid 1", kDtf, 1, 1, 6, 2, kVok8eMethodDtf, true, 1},
      // A BOOL of 5 is "Eco-Mode", written back as 1.
      {"eco mode 5", kDtg, 5, 3, 8, 3, kVok8eMethodDtg, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Vok8ePrintOption record = ERecord(c.method, kBoth);
    record.bEcoMode = c.eco;
    record.byFFVolume = c.fluid;
    record.byWhiteEnhance = c.enhance;
    record.byWhiteEnhanceNonBleed = c.border;
    // OK is clicked with no control touched, so the record comes back as the dialog filled it.
    // Only the eco mode may change, from 5 to 1.
    EXPECT_EQ(Run(record,
                  [&](Driver& d) {
                    EXPECT_TRUE(d.Checked(c.methodRadio));
                    EXPECT_EQ(d.Checked(kEcoMode), c.ecoShown);
                    EXPECT_EQ(d.Checked(kEcoNormal), !c.ecoShown);
                    EXPECT_EQ(Bar(d, kFfVolume).GetPos(), c.fluid);
                    EXPECT_EQ(d.Text(kFfVolumeValue), Number(c.fluid));
                    // The record holds the trackbar position, not the figure on the scale. The bar
                    // runs from 0 to 24 over ticks labelled 0 to 12, so position 6 stands at 3.
                    EXPECT_EQ(Bar(d, kWhiteEnhance).GetPos(), c.enhance);
                    EXPECT_EQ(Bar(d, kBorder).GetPos(), c.border);
                    EXPECT_EQ(d.Text(kBorderValue), Number(c.border));
                    d.Click(kOk);
                  }),
              1);
    EXPECT_EQ(record.byPrintMethod, c.method);
    EXPECT_EQ(Field(record.bEcoMode), c.ecoWritten);
    EXPECT_EQ(record.byFFVolume, c.fluid);
    EXPECT_EQ(record.byWhiteEnhance, c.enhance);
    EXPECT_EQ(record.byWhiteEnhanceNonBleed, c.border);
  }
}

TEST_F(Vok8eSettingsDialogTest, TheNewTrackbarsGiveTheirPositions) {
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  d.DragThumb(kFfVolume, 0);
                  EXPECT_EQ(d.Text(kFfVolumeValue), u"0");
                  // An odd position lies between two whole figures of the scale, so this would
                  // show a value rounded or halved on its way to the record.
                  d.DragThumb(kWhiteEnhance, 5);
                  d.DragThumb(kBorder, 2);
                  EXPECT_EQ(d.Text(kBorderValue), u"2");
                  d.Click(kOk);
                }),
            1);
  EXPECT_EQ(record.byFFVolume, 0);
  EXPECT_EQ(record.byWhiteEnhance, 5);
  EXPECT_EQ(record.byWhiteEnhanceNonBleed, 2);
}

// The starting values differ from the defaults where it can be seen, such as a fluid of 0 against
// the default 2. Default refills the controls only; the record changes when OK is clicked.
TEST_F(Vok8eSettingsDialogTest, DefaultThenCancelKeepsTheRecordAndDefaultThenOkWritesTheDefaultRecord) {
  Vok8ePrintOption record = ERecord(kDtf, kWhite);
  record.byFFVolume = 0;
  record.byWhiteEnhance = 4;
  record.byWhiteEnhanceNonBleed = 1;
  record.uiCopies = 7;
  ExpectDefaultWrittenOnlyByOk(record, vok8family::Vok8eDefaultPrintOption(),
                               [](Driver& d) { EXPECT_EQ(Bar(d, kFfVolume).GetPos(), 2); });
  EXPECT_EQ(record.byFFVolume, 2);
  // The default record must itself pass the option check.
  EXPECT_EQ(Vok8eCheckOption(record), 0);
}

// Bit 0x40000 of uiReserved1 restricts the record to DTG. The record comes in as DTF and leaves as
// DTG although the dialog returns 0, so a caller cannot take Cancel to mean an untouched record
// when this bit is set.
TEST_F(Vok8eSettingsDialogTest, DtgOnlyBitHidesTheMethodAndFixesDtgEvenOnCancel) {
  Vok8ePrintOption record = ERecord(kDtf, kBoth);
  record.uiReserved1 = 0x40000;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  for (int id : {kVok8eMethodLabel, kVok8eMethodDtg, kVok8eMethodDtf}) EXPECT_FALSE(d.Visible(id)) << id;
                  // The height list is disabled under DTF, so its being enabled shows that the
                  // dialog already works as DTG.
                  EXPECT_TRUE(d.Enabled(kPlatenHeightList));
                  d.Click(kCancel);
                }),
            0);
  EXPECT_EQ(record.byPrintMethod, kDtg);
}

TEST_F(Vok8eSettingsDialogTest, TextsAndTheMessageCaption) {
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  Run(record, [](Driver& d) {
    // Ids 1289 to 1294 are family controls under new numbers. The colour ink label was 1095, which
    // this template gives to a tick of the finishing fluid, so a control left with its old id
    // would clash with an added one.
    const std::pair<int, const char16_t*> texts[] = {
        {kVok8eMethodLabel, u"Printing Method :"}, {kVok8eMethodDtg, u"DTG"}, {kVok8eMethodDtf, u"DTF Cut Sheet"},
        {1076, u"Mode :"}, {kEcoNormal, u"Normal"}, {kEcoMode, u"Eco-Mode"}, {kResolutionLabel, u"Resolution :"},
        {kHq, u"1200dpi x 1200dpi HQ"}, {kPlain, u"1200dpi x 1200dpi"}, {k900, u"1200dpi x 900dpi"},
        {k600, u"1200dpi x 600dpi"}, {1087, u"FF Volume Settings :"}, {kWhiteEnhanceLabel, u"White Enhance :"},
        {kBorderLabel, u"W/C Border NonBleed :"}, {1289, u"Color Ink Settings :"}, {1291, u"Double Printing :"},
        {1293, u"White Ink Settings :"}, {1294, u"Highlight :"}, {kOk, u"OK"},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(d.Text(id), text) << id;
    EXPECT_EQ(d.Current().GetText(), u"Print Settings");
    auto* spin = qobject_cast<QSpinBox*>(d.Control(kCopies).Widget());
    // Emptied first so that the typed 0 is the whole text and not a digit added to the number
    // already there.
    spin->findChild<QLineEdit*>()->clear();
    d.Type(kCopies, u"0");
    d.Click(kOk);
    // The refused copy count raises one message and leaves the dialog open, which is why Cancel
    // still follows. The count is asserted first because back() needs a message to exist.
    ASSERT_EQ(d.Requests().size(), 1u);
    EXPECT_EQ(d.Requests().back().caption, u"Vok-8e");
    d.Click(kCancel);
  });
}

TEST_F(Vok8eSettingsDialogTest, LanguageFromTheVok8eToolsKeyWithBrazilianPortuguese) {
  // Turkish has its own whiteness format; Brazilian Portuguese is one of this build's languages
  // and shows the English texts.
  const std::pair<uint32_t, const char16_t*> cases[] = {{1055, u"%350"}, {1046, u"350%"}, {22, u"350%"}};
  // 22 is the primary language part of 1046 (1024 + 22), Portuguese without a region, and gives
  // the same texts.
  for (const auto& [language, whiteness] : cases) {
    SCOPED_TRACE(language);
    SetToolsDword("SetupLangID", language);
    Vok8ePrintOption record = ERecord(kDtg, kBoth);
    record.byHighlight = 4;
    Run(record, [&, whiteness = whiteness](Driver& d) {
      EXPECT_EQ(d.Text(kWhitenessValue), whiteness);
      EXPECT_EQ(d.Text(kWhiteEnhanceLabel), u"White Enhance :");
      d.Click(kCancel);
    });
  }
  const auto& declared = Vok8eApiModule().languages;
  // Made a set so that the order in which the module declares its languages does not matter.
  const std::set<uint16_t> languages(declared.begin(), declared.end());
  EXPECT_EQ(languages, (std::set<uint16_t>{1031, 1033, 1036, 1040, 1041, 1042, 1046, 1049, 1055, 2052, 3082}));
}

// These calls return before a dialog needs driving. A parent that is not null must be a window, a
// null record has its own code, and a null parent is accepted, since the last call gets as far as
// checking the record.
TEST_F(Vok8eSettingsDialogTest, ConfigOptionCodes) {
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  int not_a_window = 0;
  EXPECT_EQ(Vok8eConfigOption(&not_a_window, &record), VOK8E_E_CONFIG_NOT_WINDOW);
  EXPECT_EQ(Vok8eConfigOption(nullptr, nullptr), VOK8E_E_CONFIG_FAILED);
  Vok8ePrintOption badFluid = record;
  // One above the fluid's top value of 3.
  badFluid.byFFVolume = 4;
  const Vok8ePrintOption before = badFluid;
  EXPECT_EQ(Vok8eConfigOption(nullptr, &badFluid), VOK8E_E_OPTION_FF_VOLUME);
  // A refused record must come back byte for byte as it was passed.
  EXPECT_EQ(std::memcmp(&badFluid, &before, sizeof badFluid), 0);
}

TEST(Vok8eSettingsTemplate, HasTheFamilysControlsRenumberedAndTheBuildsOwnInAHigherDialog) {
  const ui::DialogTemplate* settings = nullptr;
  for (const ui::DialogTemplate* made : Vok8eApiModule().templates) {
    if (made->id == kTemplateId) settings = made;
  }
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->cx, 505);
  EXPECT_EQ(settings->cy, 536);
  std::set<int> ids;
  for (const ui::ControlTemplate& control : settings->controls) ids.insert(control.id);
  // A repeated id would make the set smaller than the list. The added rows bring 7, 10 and 7
  // controls for the fluid, the enhance and the border, and several of them use ids that family
  // controls had before renumbering.
  EXPECT_EQ(ids.size(), settings->controls.size());
  // The family's controls less the white ink version's two and the PQ resolution, and the 24 of
  // the finishing fluid, the white enhance and the border.
  EXPECT_EQ(settings->controls.size(), vok8dialog::SettingsDialogControls().size() - 3 + 24);
  const int present[] = {1283, 1284, 1285, 1014, 1015, 1016, 1017, 1076, 1071, 1072, 1087, 1088, 1089, 1090, 1091,
                         1092, 1095, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1096, 1097, 1098, 1275, 1276, 1277,
                         1279, 1280, 1281, 1282, 1289, 1290, 1291, 1292, 1293, 1294, 1295};
  for (int id : present) EXPECT_EQ(ids.count(id), 1u) << id;
  // 1099 is the dropped white ink version label, and 1018 falls free because the resolutions,
  // moved up by one, now end at 1017.
  for (int id : {1018, 1070, 1099, 1100}) EXPECT_EQ(ids.count(id), 0u) << id;
}

// The export works on a normalised form of the record, so the expected figures come from a copy
// normalised here. The records include HQ under DTF and two layers without white, settings whose
// use depends on the method or the ink.
TEST(Vok8eCalcOption, GivesTheBuildsFiguresOfTheNormalisedRecord) {
  Vok8ePrintOption dtf = ERecord(kDtf, kBoth);
  dtf.byResolution = 4;
  Vok8ePrintOption enhanced = ERecord(kDtg, kBoth);
  enhanced.byWhiteEnhance = 6;
  enhanced.byWhiteEnhanceNonBleed = 2;
  Vok8ePrintOption colourOnly = ERecord(kDtg, kColour);
  colourOnly.bDivide = 1;
  for (const Vok8ePrintOption& record : {ERecord(kDtg, kBoth), dtf, enhanced, colourOnly}) {
    Vok8ePrintOption normalised = record;
    vok8family::Vok8eNormalizeOptionRecord(normalised);
    // -1 marks a figure as not yet written. The refused ink below must leave the print time at it.
    int32_t printTime = -1, whiteness = -1;
    EXPECT_EQ(Vok8eCalcOption(record, &printTime, &whiteness), 0);
    EXPECT_EQ(printTime, vok8family::Vok8eCalcPrintTimeFactor(normalised));
    EXPECT_EQ(whiteness, vok8family::Vok8eCalcWhitenessPercent(normalised));
  }
  Vok8ePrintOption badInk = ERecord(kDtg, kBoth);
  badInk.byInk = 4;
  int32_t printTime = -1, whiteness = -1;
  EXPECT_EQ(Vok8eCalcOption(badInk, &printTime, &whiteness), VOK8E_E_OPTION_INK);
  EXPECT_EQ(printTime, -1);
}

}  // namespace
}  // namespace vok8dialog::test

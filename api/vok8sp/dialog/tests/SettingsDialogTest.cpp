// The extra-colour dialog driven as a user would, through Vok8SPConfigOption: the bleeding
// reduction's enabling, the balances, fill and read back of the extra inks' fields, Default and
// Cancel, the texts and the caption; and the two exports' codes and figures.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>

#include <cstring>
#include <set>
#include <string>

#include "Vok8SPDialogFixture.h"
#include "platform/Registry.h"
#include "ui_modules/Vok8SPApiModule.h"
#include "vok8dialog/SettingsDialogTemplate.h"

namespace vok8dialog::test {
namespace {

// Drives the dialog on a prepared record and checks what it shows, what it writes back and what
// the exports return. Run opens the dialog on the record and hands the driver to the lambda, which
// ends by clicking OK or Cancel; the result is 1 after OK. Checks on controls therefore belong
// inside the lambda and checks on written fields after Run. The last tests need no open dialog:
// they call the exports directly or inspect the template.
class Vok8SPSettingsDialogTest : public Vok8SPDialogTest {};

// The enabled state depends on the last click that touched it, not on the method and white mode
// taken together, so the order of the steps below is part of the test.
TEST_F(Vok8SPSettingsDialogTest, BleedingReductionFollowsTheMethodAndTheWhiteMode) {
  Vok8SPPrintOption record = SpRecord(kDtg, kBoth, 1);
  Run(record, [](Driver& d) {
    EXPECT_TRUE(d.Visible(kBleedReduce));
    EXPECT_TRUE(d.Enabled(kBleedReduce));
    d.Click(kMethodDtf);
    EXPECT_FALSE(d.Enabled(kBleedReduce));
    // Neither an ink change nor the extra inks switch enables it again.
    d.Select(kInkList, 1);
    // Index 1 and back to 0, so the ink choice ends where it began and only the change itself
    // could have had an effect.
    d.Select(kInkList, 0);
    EXPECT_FALSE(d.Enabled(kBleedReduce));
    d.Click(kExtraColour);
    // The second click turns the extra inks on again; with them off the control's enabling would
    // say little.
    d.Click(kExtraColour);
    EXPECT_FALSE(d.Enabled(kBleedReduce));
    // A white-mode click does, under "Normal" only.
    d.Click(kEcoMode);
    EXPECT_FALSE(d.Enabled(kBleedReduce));
    d.Click(kEcoNormal);
    // The method is still DTF here: the click on "Normal" alone enables the control.
    EXPECT_TRUE(d.Enabled(kBleedReduce));
    // Back to DTF and off again; Default enables it under its "Normal".
    d.Click(kMethodDtg);
    // "Normal" is still chosen from the step above, so this shows that the click on DTF disables
    // the control whatever the white mode.
    d.Click(kMethodDtf);
    EXPECT_FALSE(d.Enabled(kBleedReduce));
    d.Click(kDefault);
    EXPECT_TRUE(d.Enabled(kBleedReduce));
    d.Click(kCancel);
  });
}

TEST_F(Vok8SPSettingsDialogTest, BalancesShowSignedValuesAndLeaveTheFigures) {
  Vok8SPPrintOption record = SpRecord(kDtg, kBoth, 1);
  record.iOrangeBalance = 2;
  record.iGreenBalance = -1;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  EXPECT_EQ(d.Text(kOrangeBalanceValue), u"2");
                  EXPECT_EQ(d.Text(kGreenBalanceValue), u"-1");
                  // Both figures are read before the drags and compared after them, so the test
                  // needs no fixed numbers and fails if a balance enters either calculation.
                  const std::u16string printTime = d.Text(kPrintTimeValue);
                  const std::u16string whiteness = d.Text(kWhitenessValue);
                  // -5 is the lower end of the trackbar's range.
                  d.DragThumb(kOrangeBalance, -5);
                  d.DragThumb(kGreenBalance, 4);
                  EXPECT_EQ(d.Text(kOrangeBalanceValue), u"-5");
                  EXPECT_EQ(d.Text(kGreenBalanceValue), u"4");
                  EXPECT_EQ(d.Text(kPrintTimeValue), printTime);
                  EXPECT_EQ(d.Text(kWhitenessValue), whiteness);
                  d.Click(kOk);
                }),
            1);
  EXPECT_EQ(Field(record.iOrangeBalance), -5);
  EXPECT_EQ(Field(record.iGreenBalance), 4);
}

TEST_F(Vok8SPSettingsDialogTest, ExtraInksFieldsFillAndReadBack) {
  struct Case {
    const char* name;
    uint8_t extraColour, colourMode;
    int32_t ecoMode, bleedReduce;
    // The controls shown checked, and the fields OK writes.
    bool natural, eco;
    uint8_t writtenMode;
    int32_t writtenEco;
  };
  const Case cases[] = {
      {"natural, eco, bleeding reduction", 1, 1, 1, 1, true, true, 1, 1},
      {"vibrant, normal", 1, 0, 0, 0, false, false, 0, 0},
      // A BOOL of 5 is "Eco-Mode"; a colour mode of 7, allowed while the extra inks are off, is
      // "Vibrant": the values the normalisation gives them.
      {"eco mode 5", 1, 0, 5, 0, false, true, 0, 1},
      {"colour mode 7 with the extra inks off", 0, 7, 0, 0, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vok8SPPrintOption record = SpRecord(kDtg, kBoth, c.extraColour);
    record.byColorMode = c.colourMode;
    record.bEcoMode = c.ecoMode;
    record.bBleedReduce = c.bleedReduce;
    // OK is clicked with nothing changed, so the written fields are what the dialog reads back
    // from its controls. An eco mode of 5 checks "Eco-Mode" and comes back as 1; a colour mode of
    // 7 checks "Vibrant" and comes back as 0.
    EXPECT_EQ(Run(record,
                  [&](Driver& d) {
                    EXPECT_EQ(d.Checked(kExtraColour), c.extraColour != 0);
                    EXPECT_EQ(d.Checked(kColourModeNatural), c.natural);
                    EXPECT_EQ(d.Checked(kColourModeVibrant), !c.natural);
                    EXPECT_EQ(d.Checked(kEcoMode), c.eco);
                    EXPECT_EQ(d.Checked(kEcoNormal), !c.eco);
                    EXPECT_EQ(d.Checked(kBleedReduce), c.bleedReduce != 0);
                    d.Click(kOk);
                  }),
              1);
    EXPECT_EQ(record.byExtraColor, c.extraColour);
    EXPECT_EQ(record.byColorMode, c.writtenMode);
    EXPECT_EQ(Field(record.bEcoMode), c.writtenEco);
    EXPECT_EQ(Field(record.bBleedReduce), c.bleedReduce);
  }
}

TEST_F(Vok8SPSettingsDialogTest, DefaultThenCancelKeepsTheRecordAndDefaultThenOkWritesTheDefaultRecord) {
  Vok8SPPrintOption record = SpRecord(kDtf, kWhite, 0);
  record.byColorMode = 1;
  record.bBleedReduce = 1;
  record.iOrangeBalance = 3;
  record.iGreenBalance = -2;
  record.uiCopies = 7;
  ExpectDefaultWrittenOnlyByOk(record, vok8family::Vok8SPDefaultPrintOption(),
                               [](Driver& d) { EXPECT_TRUE(d.Checked(kExtraColour)); });
  // The record went in with 0 here, so the 1 can only come from the default record that OK wrote.
  EXPECT_EQ(record.byExtraColor, 1);
  EXPECT_EQ(Vok8SPCheckOption(record), 0);
}

TEST_F(Vok8SPSettingsDialogTest, TextsAndTheMessageCaption) {
  Vok8SPPrintOption record = SpRecord(kDtg, kBoth, 1);
  Run(record, [](Driver& d) {
    EXPECT_EQ(d.Text(kExtraColour), u"Extra Colors ORGR");
    EXPECT_EQ(d.Text(1076), u"Mode :");
    EXPECT_EQ(d.Text(kEcoLabel), u"White :");
    EXPECT_EQ(d.Text(kBleedReduce), u"ORGR Bleeding Reduction");
    EXPECT_EQ(d.Text(1084), u"Green Balance :");
    // The family's texts stay.
    EXPECT_EQ(d.Text(kEcoMode), u"Eco-Mode");
    EXPECT_EQ(d.Text(kOk), u"OK");
    auto* spin = qobject_cast<QSpinBox*>(d.Control(kCopies).Widget());
    // The field is emptied first so that the typed 0 is its whole content and not a digit added to
    // the old number.
    spin->findChild<QLineEdit*>()->clear();
    d.Type(kCopies, u"0");
    d.Click(kOk);
    // An assertion that returns on failure, because back() on an empty list is undefined. The
    // refused OK leaves the dialog open, hence the Cancel at the end.
    ASSERT_EQ(d.Requests().size(), 1u);
    EXPECT_EQ(d.Requests().back().caption, u"Vok-8 Extra Colors ORGR");
    d.Click(kCancel);
  });
}

TEST_F(Vok8SPSettingsDialogTest, LanguageFromTheBuildsToolsKeyWithTheFamilysTurkishFormat) {
  // Turkish under the Vok-8 SP key, and Brazilian Portuguese, which the ten languages lack.
  const std::pair<uint32_t, const char16_t*> cases[] = {{1055, u"%350"}, {1046, u"350%"}};
  for (const auto& [language, whiteness] : cases) {
    SCOPED_TRACE(language);
    // Set before Run, as the dialog takes its language from the key when it opens; each pass of
    // the loop opens a new one.
    SetToolsDword("SetupLangID", language);
    Vok8SPPrintOption record = SpRecord(kDtg, kBoth, 1);
    record.byHighlight = 4;
    // The init-capture gives the lambda a variable of its own: before C++20 a structured binding
    // could not be captured by name.
    Run(record, [&, whiteness = whiteness](Driver& d) {
      EXPECT_EQ(d.Text(kWhitenessValue), whiteness);
      // The build's texts reach every language.
      EXPECT_EQ(d.Text(kEcoLabel), u"White :");
      EXPECT_EQ(d.Text(kExtraColour), u"Extra Colors ORGR");
      d.Click(kCancel);
    });
  }
}

TEST_F(Vok8SPSettingsDialogTest, ConfigOptionCodes) {
  Vok8SPPrintOption record = SpRecord(kDtg, kBoth, 1);
  int not_a_window = 0;
  EXPECT_EQ(Vok8SPConfigOption(&not_a_window, &record), -1201);
  // The null window is not what is refused here: the same null with a record below gets as far as
  // the option check.
  EXPECT_EQ(Vok8SPConfigOption(nullptr, nullptr), -1202);
  Vok8SPPrintOption badExtra = record;
  badExtra.byExtraColor = 2;
  const Vok8SPPrintOption before = badExtra;
  EXPECT_EQ(Vok8SPConfigOption(nullptr, &badExtra), VOK8SP_E_OPTION_EXTRA_COLOR);
  // Compares every byte, so a refused record must come back without even its other fields
  // normalised.
  EXPECT_EQ(std::memcmp(&badExtra, &before, sizeof badExtra), 0);
}

TEST(Vok8SPSettingsTemplate, HasTheFamilysControlsAndTheExtraInksOnesInAHigherDialog) {
  const ui::DialogTemplate* settings = nullptr;
  for (const ui::DialogTemplate* made : Vok8SPApiModule().templates) {
    if (made->id == kTemplateId) settings = made;
  }
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->cx, 505);
  EXPECT_EQ(settings->cy, 512);
  // The family's controls and the twelve of the extra inks, 1075 to 1086.
  EXPECT_EQ(settings->controls.size(), vok8dialog::SettingsDialogControls().size() + 12);
  std::set<int> ids;
  for (const ui::ControlTemplate& control : settings->controls) ids.insert(control.id);
  // A set drops repeated ids, so equal sizes mean that no id occurs twice. With the count above
  // and the two loops below, the template holds exactly the family's ids plus 1075 to 1086.
  EXPECT_EQ(ids.size(), settings->controls.size());
  for (const ui::ControlTemplate& control : vok8dialog::SettingsDialogControls()) EXPECT_EQ(ids.count(control.id), 1u);
  for (int id = 1075; id <= 1086; ++id) EXPECT_EQ(ids.count(id), 1u) << id;
}

TEST(Vok8SPCalcOption, GivesTheBuildsFiguresOfTheNormalisedRecord) {
  Vok8SPPrintOption dtf = SpRecord(kDtf, kBoth, 1);
  dtf.byResolution = 4;
  Vok8SPPrintOption colourOnly = SpRecord(kDtg, kColour, 1);
  colourOnly.bDivide = 1;
  for (const Vok8SPPrintOption& record : {SpRecord(kDtg, kBoth, 1), dtf, colourOnly}) {
    Vok8SPPrintOption normalised = record;
    vok8family::Vok8SPNormalizeOptionRecord(normalised);
    // Starting from -1 shows up a call that returns 0 without writing its figures.
    int32_t printTime = -1, whiteness = -1;
    EXPECT_EQ(Vok8SPCalcOption(record, &printTime, &whiteness), 0);
    // The export gets the record as it stands while the expected figures come from the normalised
    // copy, so the two agree only if the export normalises too.
    EXPECT_EQ(printTime, vok8family::Vok8SPCalcPrintTimeFactor(normalised));
    EXPECT_EQ(whiteness, vok8family::Vok8SPCalcWhitenessPercent(normalised));
  }
  Vok8SPPrintOption badInk = SpRecord(kDtg, kBoth, 1);
  badInk.byInk = 4;
  int32_t printTime = -1, whiteness = -1;
  EXPECT_EQ(Vok8SPCalcOption(badInk, &printTime, &whiteness), VOK8SP_E_OPTION_INK);
  // A refused record leaves the caller's print time unwritten.
  EXPECT_EQ(printTime, -1);
}

}  // namespace
}  // namespace vok8dialog::test

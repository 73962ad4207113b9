// The extra-colour dialog's visibility table, written out from the model's documentation, and what
// the dialog shows for each ink with the extra inks off and on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vok8SPDialogFixture.h"
#include "vok8dialog/Vok8SPSettingsDialog.h"

namespace vok8dialog::test {
namespace {

const Shown kRows[] = {
    {1075, 1075, 10},                                                                          // extra inks
    {1099, 1100, 12},                                                                          // white ink version
    {1095, 1095, 11}, {1019, 1019, 11}, {1039, 1039, 11}, {1028, 1037, 11}, {1096, 1096, 11},  // colour ink
    {1097, 1097, 11}, {1101, 1101, 11}, {1058, 1061, 11}, {1098, 1098, 11},                    // double printing
    {1087, 1088, 12}, {1038, 1038, 12}, {1020, 1025, 12}, {1027, 1027, 12}, {1089, 1089, 12},  // white ink
    {1041, 1041, 12}, {1047, 1047, 12}, {1042, 1046, 12}, {1048, 1052, 12},                    // mask, figures
    {1076, 1076, 56}, {1077, 1079, 48}, {1070, 1072, 40},                                      // colour, white mode
    {1139, 1139, 12}, {1194, 1200, 12}, {1056, 1056, 12}, {1183, 1184, 12},                    // two layers
    {1138, 1138, 8}, {1187, 1193, 8}, {1053, 1053, 8}, {1185, 1186, 8},                        // pause
    {1054, 1054, 8}, {1057, 1057, 15},                                                         // black, multiple
    {1102, 1104, 12}, {1112, 1112, 12}, {1105, 1111, 12}, {1113, 1113, 12},                    // transparency
    {1121, 1122, 8}, {1093, 1094, 8}, {1114, 1120, 8}, {1123, 1123, 8},                        // minimum white
    {1136, 1136, 8}, {1124, 1135, 8}, {1137, 1137, 8},                                         // choke
    {1080, 1080, 32},                                                                          // bleeding reduction
    {1154, 1164, 11}, {1165, 1173, 10}, {1174, 1176, 11},                                      // balances
    {1081, 1086, 48},                                                                          // orange, green
};

TEST(Vok8SPVisibilityTable, IsTheVok8TableWithTheExtraInksRows) {
  const auto actual = TableRows(Vok8SPSettingsDialog().visibility);
  EXPECT_EQ(actual.size(), 146u);
  EXPECT_EQ(actual, Expanded(kRows));
  EXPECT_EQ(Vok8SPSettingsDialog().visibility.back().id, -1);
}

class Vok8SPVisibilityTest : public Vok8SPDialogTest {};

TEST_F(Vok8SPVisibilityTest, ShownByInkAndTheExtraInksSwitch) {
  // The ink list's items under DTG and the bits of their masks without and with the extra inks.
  const struct {
    uint8_t ink, bit, extraBit;
  } kItems[] = {{kBoth, 8, 32}, {kWhite, 4, 0}, {kColour, 2, 16}, {kBlack, 1, 0}};
  for (int item = 0; item < 4; ++item) {
    for (const bool extra : {false, true}) {
      const auto items = kItems[item];
      SCOPED_TRACE("ink " + std::to_string(items.ink) + (extra ? ", extra inks on" : ", extra inks off"));
      Vok8SPPrintOption record = SpRecord(kDtg, kBoth, extra ? 1 : 0);
      Run(record, [&](Driver& d) {
        d.Select(kInkList, item);
        const uint8_t bits = static_cast<uint8_t>(items.bit | (extra ? items.extraBit : 0));
        ExpectShownFor(d, kRows, bits);
        d.Click(kCancel);
      });
    }
  }
}

TEST_F(Vok8SPVisibilityTest, TheSwitchShowsAndHidesTheExtraInksControlsAtOnce) {
  Vok8SPPrintOption record = SpRecord(kDtg, kColour, 0);
  Run(record, [](Driver& d) {
    EXPECT_FALSE(d.Visible(kOrangeBalance));
    EXPECT_FALSE(d.Visible(kColourModeVibrant));
    d.Click(kExtraColour);
    EXPECT_TRUE(d.Visible(kOrangeBalance));
    EXPECT_TRUE(d.Visible(kColourModeVibrant));
    EXPECT_FALSE(d.Visible(kBleedReduce));
    d.Click(kExtraColour);
    EXPECT_FALSE(d.Visible(kGreenBalance));
    d.Click(kCancel);
  });
}

}  // namespace
}  // namespace vok8dialog::test

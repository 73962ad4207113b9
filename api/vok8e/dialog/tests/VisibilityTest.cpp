// The Vok8e dialog's visibility table, written out from the model's documentation (the mode rows
// keep the extra-colour build's masks 56 and 40, which act as 8 here), and what the
// dialog shows for each ink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vok8eDialogFixture.h"
#include "vok8dialog/Vok8eSettingsDialog.h"

namespace vok8dialog::test {
namespace {

const Shown kRows[] = {
    {1289, 1289, 11}, {1019, 1019, 11}, {1039, 1039, 11}, {1028, 1037, 11}, {1290, 1290, 11},  // colour ink
    {1291, 1291, 11}, {1101, 1101, 11}, {1058, 1061, 11}, {1292, 1292, 11},                    // double printing
    {1293, 1294, 12}, {1038, 1038, 12}, {1020, 1025, 12}, {1027, 1027, 12}, {1295, 1295, 12},  // highlight
    {1041, 1041, 12}, {1047, 1047, 12}, {1042, 1046, 12}, {1048, 1048, 12},                    // mask
    {1062, 1068, 8},  {1096, 1098, 8},                                                         // white enhance
    {1049, 1052, 12},                                                                          // figures
    {1076, 1076, 56}, {1071, 1072, 40},                                                        // mode
    {1279, 1282, 8},  {1275, 1277, 8},                                                         // border
    {1139, 1139, 12}, {1194, 1200, 12}, {1056, 1056, 12}, {1183, 1184, 12},                    // two layers
    {1138, 1138, 8},  {1187, 1193, 8},  {1053, 1053, 8},  {1185, 1186, 8},                     // pause
    {1054, 1054, 8},  {1057, 1057, 15},                                                        // black, multiple
    {1102, 1104, 12}, {1112, 1112, 12}, {1105, 1111, 12}, {1113, 1113, 12},                    // transparency
    {1121, 1122, 8},  {1093, 1094, 8},  {1114, 1120, 8},  {1123, 1123, 8},                     // minimum white
    {1136, 1136, 8},  {1124, 1135, 8},  {1137, 1137, 8},                                       // choke
    {1154, 1164, 11}, {1165, 1173, 10}, {1174, 1176, 11},                                      // balances
};

TEST(Vok8eVisibilityTable, IsTheVok8TableRenumberedWithTheWhiteEnhanceAndBorderRows) {
  const auto actual = TableRows(Vok8eSettingsDialog().visibility);
  EXPECT_EQ(actual.size(), 149u);
  EXPECT_EQ(actual, Expanded(kRows));
  EXPECT_EQ(Vok8eSettingsDialog().visibility.back().id, -1);
}

class Vok8eVisibilityTest : public Vok8eDialogTest {};

TEST_F(Vok8eVisibilityTest, ShownByInkWithTheFinishingFluidAlways) {
  // The ink list's items under DTG and their bits.
  const struct {
    uint8_t ink, bit;
  } kItems[] = {{kBoth, 8}, {kWhite, 4}, {kColour, 2}, {kBlack, 1}};
  for (int item = 0; item < 4; ++item) {
    SCOPED_TRACE("ink " + std::to_string(kItems[item].ink));
    Vok8ePrintOption record = ERecord(kDtg, kBoth);
    Run(record, [&](Driver& d) {
      d.Select(kInkList, item);
      ExpectShownFor(d, kRows, kItems[item].bit);
      for (int id : {1087, 1088, 1089, 1090, 1095, kFfVolume, kFfVolumeValue}) EXPECT_TRUE(d.Visible(id)) << id;
      d.Click(kCancel);
    });
  }
}

}  // namespace
}  // namespace vok8dialog::test

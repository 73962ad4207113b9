// What the dialog shows and enables for every ink, print method and resolution a user can choose:
// the visibility table as the model's documentation lists it, and the enable rules of the method,
// ink, resolution, two layers of white, pause, background black and highlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vok8DialogFixture.h"
#include "vok8dialog/Vok8SettingsDialog.h"

namespace vok8dialog::test {
namespace {

const Shown kVisibility[] = {
    {1099, 1100, 12},                                              // white ink version
    {1095, 1095, 11}, {1019, 1019, 11}, {1039, 1039, 11}, {1028, 1037, 11}, {1096, 1096, 11},  // colour ink
    {1097, 1097, 11}, {1101, 1101, 11}, {1058, 1061, 11}, {1098, 1098, 11},                    // double printing
    {1087, 1088, 12}, {1038, 1038, 12}, {1020, 1025, 12}, {1027, 1027, 12}, {1089, 1089, 12},  // white ink
    {1041, 1041, 12}, {1047, 1047, 12}, {1042, 1046, 12}, {1048, 1048, 12},                    // mask
    {1049, 1052, 12},                                                                         // figures
    {1070, 1072, 8},                                                                          // eco mode
    {1139, 1139, 12}, {1194, 1200, 12}, {1056, 1056, 12}, {1183, 1184, 12},                    // two layers
    {1138, 1138, 8}, {1187, 1193, 8}, {1053, 1053, 8}, {1185, 1186, 8},                        // pause
    {1054, 1054, 8}, {1057, 1057, 15},                                                        // black, multiple
    {1102, 1104, 12}, {1112, 1112, 12}, {1105, 1111, 12}, {1113, 1113, 12},                    // transparency
    {1121, 1122, 8}, {1093, 1094, 8}, {1114, 1120, 8}, {1123, 1123, 8},                        // minimum white
    {1136, 1136, 8}, {1124, 1135, 8}, {1137, 1137, 8},                                         // choke
    {1154, 1164, 11},                                                                         // balance ticks
    {1165, 1173, 10},                                                                         // C, M, Y balance
    {1174, 1176, 11},                                                                         // K balance
};

// Always shown: platen, method, height, ink, resolution, picture adjustment, direction, copies,
// buttons.
const int kAlwaysShown[] = {1007, 1008, 1090, 1091, 1092, 1073, 1074, 1009, 1069, 1013, 1014, 1015, 1016, 1017,
                            1018, 1145, 1146, 1147, 1148, 1149, 1150, 1151, 1152, 1153, 1177, 1179, 1180,
                            1002, 1003, 1004};

// The ink list's items and their masks' bits.
const std::pair<uint8_t, uint8_t> kInkOfItem[] = {{kBoth, 8}, {kWhite, 4}, {kColour, 2}, {kBlack, 1}};

TEST(Vok8VisibilityTable, IsTheDocumentedTable) {
  EXPECT_EQ(TableRows(Vok8SettingsDialog().visibility), Expanded(kVisibility));
  EXPECT_EQ(TableRows(Vok8SettingsDialog().visibility).size(), 134u);
  EXPECT_EQ(Vok8SettingsDialog().visibility.back().id, -1);
}

class Vok8VisibilityTest : public Vok8DialogTest {};

TEST_F(Vok8VisibilityTest, ShownAndEnabledByInkMethodAndResolution) {
  for (const bool dtf : {false, true}) {
    for (int item = 0; item < (dtf ? 2 : 4); ++item) {
      for (int radio = 0; radio < 5; ++radio) {
        const auto [ink, bit] = kInkOfItem[item];
        SCOPED_TRACE((dtf ? "DTF" : "DTG") + std::string(", ink ") + std::to_string(ink) + ", radio " +
                     std::to_string(radio));
        Vok8PrintOption record = RecordWith(kDtg, kBoth);
        Run(record, [&, ink = ink, bit = bit](Driver& d) {
          if (dtf) d.Click(kMethodDtf);
          d.Select(kInkList, item);
          if (d.Enabled(kResolutionPq + radio)) d.Click(kResolutionPq + radio);
          ExpectShownFor(d, kVisibility, bit);
          for (int id : kAlwaysShown) EXPECT_TRUE(d.Visible(id)) << id;
          EXPECT_FALSE(d.Visible(kTransLayer));

          const bool white = ink == kWhite || ink == kBoth;
          int offset = -1;
          for (int r = 0; r < 5; ++r) {
            if (d.Checked(kResolutionPq + r)) offset = r;
          }
          ASSERT_GE(offset, 0);
          // The radio clicked stays chosen where it is offered.
          if (d.Enabled(kResolutionPq + radio)) {
            EXPECT_EQ(offset, radio);
          }
          const bool full = offset <= 2;
          EXPECT_EQ(d.Enabled(kResolutionPq), white && dtf);
          EXPECT_EQ(d.Enabled(kResolutionHq), white);
          EXPECT_TRUE(d.Enabled(kResolutionPlain));
          EXPECT_EQ(d.Enabled(kResolution900), !dtf);
          EXPECT_EQ(d.Enabled(kResolution600), !dtf);
          EXPECT_EQ(d.Enabled(kMaterialBlack), !dtf);
          EXPECT_EQ(d.Enabled(kInkVolume), !white || dtf);
          EXPECT_EQ(d.Enabled(1033), !white || dtf);
          EXPECT_EQ(d.Enabled(kDoublePrint), full && !white);
          EXPECT_EQ(d.Enabled(1060), full && !white);
          EXPECT_EQ(d.Enabled(kUniDirection), full);
          EXPECT_EQ(d.Enabled(kDivide), full && !dtf);
          EXPECT_FALSE(d.Enabled(kDivideSpan));  // two layers off
          EXPECT_EQ(d.Enabled(kPause), (offset == 1 || offset == 2) && !dtf);
          EXPECT_FALSE(d.Enabled(kPauseSpan));  // pause off
          EXPECT_EQ(d.Enabled(kMinWhiteSpecial), !dtf);
          EXPECT_TRUE(d.Enabled(kMinWhite));
          EXPECT_FALSE(d.Enabled(kSwatch));  // transparent colour off
          EXPECT_EQ(d.Enabled(kMultiple), dtf || (ink != kWhite && full));
          const int limit = dtf ? 9 : offset == 2 ? 9 : offset <= 1 ? 5 : offset == 3 ? 3 : 1;
          EXPECT_EQ(d.Enabled(1023), limit >= 7);
          EXPECT_EQ(d.Enabled(1025), limit >= 11);
          EXPECT_LE(Bar(d, kHighlight).GetPos(), limit);
          d.Click(kCancel);
        });
      }
    }
  }
}

}  // namespace
}  // namespace vok8dialog::test

#include "VisibilityTable.h"

#include <array>

namespace optiondialog {
namespace {

constexpr uint32_t kWhiteInks = kShowColourAndWhite | kShowWhiteOnly;
constexpr uint32_t kColourInks = kShowColourAndWhite | kShowColourOnly | kShowBlackOnly;
constexpr uint32_t kEveryInk = kShowColourAndWhite | kShowWhiteOnly | kShowColourOnly | kShowBlackOnly;

constexpr std::array kRows = {
    // White ink version.
    VisibilityRow{1083, 1084, kWhiteInks},
    // Ink volume: settings label, label, trackbar, tick labels, value.
    VisibilityRow{1095, 1095, kColourInks}, VisibilityRow{1017, 1017, kColourInks}, VisibilityRow{1038, 1038, kColourInks},
    VisibilityRow{1027, 1036, kColourInks}, VisibilityRow{1096, 1096, kColourInks},
    // Double printing.
    VisibilityRow{1097, 1097, kColourInks}, VisibilityRow{1101, 1101, kColourInks}, VisibilityRow{1056, 1059, kColourInks},
    VisibilityRow{1098, 1098, kColourInks},
    // Highlight.
    VisibilityRow{1087, 1088, kWhiteInks}, VisibilityRow{1037, 1037, kWhiteInks}, VisibilityRow{1018, 1024, kWhiteInks},
    VisibilityRow{1089, 1089, kWhiteInks},
    // Mask.
    VisibilityRow{1040, 1040, kWhiteInks}, VisibilityRow{1046, 1046, kWhiteInks}, VisibilityRow{1041, 1045, kWhiteInks},
    VisibilityRow{1047, 1047, kWhiteInks},
    // Print time and whiteness.
    VisibilityRow{1048, 1051, kWhiteInks},
    // Eco mode.
    VisibilityRow{1070, 1072, kShowColourAndWhite | kShowDtg | kShowCutSheet},
    // Print quality.
    VisibilityRow{1077, 1082, kEveryInk | kShowRoll},
    // Fast mode.
    VisibilityRow{1182, 1182, kShowColourAndWhite},
    // Two white layers and their interval.
    VisibilityRow{1139, 1139, kWhiteInks}, VisibilityRow{1194, 1200, kWhiteInks}, VisibilityRow{1054, 1054, kWhiteInks},
    VisibilityRow{1183, 1184, kWhiteInks},
    // White/colour pause and its interval; black garment.
    VisibilityRow{1138, 1138, kShowColourAndWhite}, VisibilityRow{1187, 1193, kShowColourAndWhite},
    VisibilityRow{1052, 1052, kShowColourAndWhite}, VisibilityRow{1185, 1186, kShowColourAndWhite},
    VisibilityRow{1053, 1053, kShowColourAndWhite},
    // Transparent colour and tolerance.
    VisibilityRow{1102, 1104, kWhiteInks}, VisibilityRow{1112, 1112, kWhiteInks}, VisibilityRow{1105, 1111, kWhiteInks},
    VisibilityRow{1113, 1113, kWhiteInks},
    // Minimum whiteness.
    VisibilityRow{1121, 1122, kShowColourAndWhite}, VisibilityRow{1093, 1094, kShowColourAndWhite},
    VisibilityRow{1114, 1120, kShowColourAndWhite}, VisibilityRow{1123, 1123, kShowColourAndWhite},
    // Choke.
    VisibilityRow{1136, 1136, kShowColourAndWhite}, VisibilityRow{1124, 1135, kShowColourAndWhite},
    VisibilityRow{1137, 1137, kShowColourAndWhite},
    // Balance scale and black balance.
    VisibilityRow{1154, 1164, kColourInks}, VisibilityRow{1174, 1176, kColourInks},
    // Cyan, magenta and yellow balance.
    VisibilityRow{1165, 1173, kShowColourAndWhite | kShowColourOnly},
};

}  // namespace

std::span<const VisibilityRow> VisibilityRows() { return kRows; }

}  // namespace optiondialog

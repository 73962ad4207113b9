#include "ControlVisibilityTable.h"

#include <array>

#include "VisibilityRules.h"

namespace vok500dialog {
namespace {

using optiondialog::VisibilityRow;

// Black only, colour only, colour and white.
constexpr uint32_t kColourInks = 0x0B;
// White only, colour and white.
constexpr uint32_t kWhiteInks = 0x0C;
constexpr uint32_t kBothInks = optiondialog::kShowColourAndWhite;
constexpr uint32_t kEveryInk = 0x0F;

constexpr std::array kRows = {
    // Colour ink settings: ink volume and double printing; the balance scale and black balance.
    VisibilityRow{1095, 1095, kColourInks},
    VisibilityRow{1018, 1018, kColourInks},
    VisibilityRow{1038, 1038, kColourInks},
    VisibilityRow{1027, 1036, kColourInks},
    VisibilityRow{1096, 1097, kColourInks},
    VisibilityRow{1101, 1101, kColourInks},
    VisibilityRow{1056, 1059, kColourInks},
    VisibilityRow{1098, 1098, kColourInks},
    VisibilityRow{1154, 1164, kColourInks},
    VisibilityRow{1174, 1176, kColourInks},
    // White ink settings: highlight, mask, print time and whiteness, two-layer white, the
    // transparent colour and its tolerance.
    VisibilityRow{1087, 1088, kWhiteInks},
    VisibilityRow{1037, 1037, kWhiteInks},
    VisibilityRow{1019, 1025, kWhiteInks},
    VisibilityRow{1089, 1089, kWhiteInks},
    VisibilityRow{1040, 1040, kWhiteInks},
    VisibilityRow{1046, 1046, kWhiteInks},
    VisibilityRow{1041, 1045, kWhiteInks},
    VisibilityRow{1047, 1051, kWhiteInks},
    VisibilityRow{1139, 1139, kWhiteInks},
    VisibilityRow{1194, 1200, kWhiteInks},
    VisibilityRow{1054, 1054, kWhiteInks},
    VisibilityRow{1183, 1184, kWhiteInks},
    VisibilityRow{1102, 1113, kWhiteInks},
    // Eco mode: colour and white on DTG or DTF cut sheet.
    VisibilityRow{1070, 1072, kBothInks | optiondialog::kShowDtg | optiondialog::kShowCutSheet},
    // Print quality: DTF roll only.
    VisibilityRow{1077, 1080, kEveryInk | optiondialog::kShowRoll},
    // Colour and white only: fast mode, the border, pause, black background, minimum whiteness,
    // choke and white enhancement.
    VisibilityRow{1182, 1182, kBothInks},
    VisibilityRow{1279, 1282, kBothInks},
    VisibilityRow{1275, 1277, kBothInks},
    VisibilityRow{1138, 1138, kBothInks},
    VisibilityRow{1187, 1193, kBothInks},
    VisibilityRow{1052, 1052, kBothInks},
    VisibilityRow{1185, 1186, kBothInks},
    VisibilityRow{1053, 1053, kBothInks},
    VisibilityRow{1121, 1122, kBothInks},
    VisibilityRow{1093, 1094, kBothInks},
    VisibilityRow{1123, 1123, kBothInks},
    VisibilityRow{1136, 1136, kBothInks},
    VisibilityRow{1124, 1135, kBothInks},
    VisibilityRow{1137, 1137, kBothInks},
    VisibilityRow{1262, 1271, kBothInks},
    // Cyan, magenta and yellow balance.
    VisibilityRow{1165, 1173, 0x0A},
};

}  // namespace

std::span<const optiondialog::VisibilityRow> ControlVisibilityTable() { return kRows; }

}  // namespace vok500dialog

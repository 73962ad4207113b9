#include "InkVisibility.h"

#include <array>

namespace zub5dialog {
namespace {

constexpr uint8_t kWhiteInks = kForWhite | kForBoth;

constexpr std::array kRows = {
    // The colour ink volume in place of the highlight.
    VisibilityRow{1032, kForColour},
    // The white settings and the two figures.
    VisibilityRow{1031, kWhiteInks}, VisibilityRow{1040, kWhiteInks}, VisibilityRow{1034, kWhiteInks},
    VisibilityRow{1035, kWhiteInks}, VisibilityRow{1036, kWhiteInks}, VisibilityRow{1037, kWhiteInks},
    VisibilityRow{1038, kWhiteInks}, VisibilityRow{1039, kWhiteInks}, VisibilityRow{1042, kWhiteInks},
    VisibilityRow{1043, kWhiteInks}, VisibilityRow{1044, kWhiteInks}, VisibilityRow{1046, kWhiteInks},
    VisibilityRow{1047, kWhiteInks},
    // Black ink and CMY gray need both inks.
    VisibilityRow{1049, kForBoth}, VisibilityRow{1050, kForBoth},
    // Multiple passes print colour.
    VisibilityRow{1051, kForColour | kForBoth},
    // The transparent colour and its tolerance.
    VisibilityRow{1101, kWhiteInks}, VisibilityRow{1143, kWhiteInks}, VisibilityRow{1103, kWhiteInks},
    VisibilityRow{1112, kWhiteInks}, VisibilityRow{1104, kWhiteInks}, VisibilityRow{1105, kWhiteInks},
    VisibilityRow{1106, kWhiteInks}, VisibilityRow{1107, kWhiteInks}, VisibilityRow{1109, kWhiteInks},
    VisibilityRow{1110, kWhiteInks}, VisibilityRow{1111, kWhiteInks}, VisibilityRow{1113, kWhiteInks},
    // Choke and the pause between white and colour need both inks.
    VisibilityRow{1126, kForBoth}, VisibilityRow{1114, kForBoth}, VisibilityRow{1115, kForBoth},
    VisibilityRow{1116, kForBoth}, VisibilityRow{1117, kForBoth}, VisibilityRow{1118, kForBoth},
    VisibilityRow{1119, kForBoth}, VisibilityRow{1120, kForBoth}, VisibilityRow{1121, kForBoth},
    VisibilityRow{1122, kForBoth}, VisibilityRow{1123, kForBoth}, VisibilityRow{1124, kForBoth},
    VisibilityRow{1125, kForBoth}, VisibilityRow{1127, kForBoth}, VisibilityRow{1128, kForBoth},
};

}  // namespace

std::span<const VisibilityRow> InkVisibilityRows() { return kRows; }

uint8_t InkBit(int inkValue) { return inkValue == 0 ? kForColour : inkValue == 1 ? kForWhite : kForBoth; }

}  // namespace zub5dialog

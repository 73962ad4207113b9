// How the Vok8e template numbers the family's controls: the method group, the colour and white
// ink groups' labels and value boxes and the mode label take new ids, the resolutions move up one
// in place of the PQ resolution, and the white ink version and the PQ resolution are gone. The
// template and the dialog's tables are both made from the family's through these.
#pragma once

#include <algorithm>
#include <iterator>

#include "vok8dialog/SettingsDialogIds.h"

namespace vok8dialog {

// A control of the Vok8 template and the id it has in the Vok8e template.
struct RenumberedControl {
  int vok8;
  int vok8e;
};

inline constexpr RenumberedControl kVok8eRenumbered[] = {
    {kMethodLabel, kVok8eMethodLabel}, {kMethodDtg, kVok8eMethodDtg}, {kMethodDtf, kVok8eMethodDtf},
    {1095, 1289}, {kInkVolumeValue, kVok8eInkVolumeValue}, {1097, 1291}, {kDoublePrintValue, kVok8eDoublePrintValue},
    {1087, 1293}, {1088, 1294}, {kHighlightValue, kVok8eHighlightValue},
    {kEcoLabel, 1076},
    {kResolutionHq, 1014}, {kResolutionPlain, 1015}, {kResolution900, 1016}, {kResolution600, 1017},
};

// The white ink version's label and list, and the PQ resolution.
inline constexpr int kVok8eDropped[] = {1099, kWhiteInkVersionList, kResolutionPq};

// The Vok8e id of a Vok8 control.
constexpr int Vok8eId(int vok8) {
  for (const RenumberedControl& row : kVok8eRenumbered) {
    if (row.vok8 == vok8) return row.vok8e;
  }
  return vok8;
}

constexpr bool DroppedFromVok8e(int vok8) {
  return std::find(std::begin(kVok8eDropped), std::end(kVok8eDropped), vok8) != std::end(kVok8eDropped);
}

}  // namespace vok8dialog

// Control and string ids of the Vok500 print-settings dialog (template 1001 of the library): the
// ids it shares with the Vok pro dialog, and its own.
#pragma once

#include "OptionDialogIds.h"

namespace vok500dialog {

// The shared ids; the ones declared below take their place where this dialog differs.
using namespace optiondialog;

// Print quality: three radios High Speed .. High Quality.
inline constexpr int kQualityLast = 1080;

// The highlight's scale labels "11" and "13".
inline constexpr int kHighlightTick11 = 1024;
inline constexpr int kHighlightTick13 = 1025;

// White enhancement and the non-bleeding border: trackbars, value labels, the first scale label
// ("0") of each.
inline constexpr int kWhiteEnhance = 1263;
inline constexpr int kWhiteEnhanceValue = 1264;
inline constexpr int kWhiteEnhanceTickFirst = 1265;
inline constexpr int kNonBleed = 1276;
inline constexpr int kNonBleedValue = 1277;
inline constexpr int kNonBleedTickFirst = 1279;

inline constexpr int kBleedReduce = 1060;

// The multiple-pass box's texts.
inline constexpr int kStringColourMultiple = 1225;
inline constexpr int kStringWhiteMultiple = 1283;

}  // namespace vok500dialog

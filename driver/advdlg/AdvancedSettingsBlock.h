// The words of the block the settings page hands to AdvancedDlg, by meaning.
#pragma once

#include <cstddef>
#include <cstdint>

namespace advdlg {

inline constexpr size_t kBlockWords = 21;

enum BlockWord : size_t {
  kWhiteInUse = 0,          // in: enables the white-ink controls
  kColourInUse = 1,         // in: enables choke, minimum whiteness and the balances
  kBlackOnly = 2,           // in: disables the cyan, magenta and yellow balance
  kBlackBackgroundOff = 3,  // in: enables the minimum-whiteness controls
  kTransColorOn = 4,        // bTransColor
  kTransColorIndex = 5,     // iTransColorIndex
  kColorTrans = 6,          // colorTrans, 0x00BBGGRR
  kCustomTransSelected = 7,  // bCustomTransSelected
  kHasCustomTrans = 8,      // bHasCustomTrans
  kColorCustomTrans = 9,    // colorCustomTrans
  kToleranceStored = 10,    // iToleranceStored: tolerance plus one, 0 read as 31
  kChoke = 11,              // iChoke
  kMinWhite = 12,           // iMinWhite
  kSaturation = 13,
  kBrightness = 14,
  kContrast = 15,
  kCyanBalance = 16,
  kMagentaBalance = 17,
  kYellowBalance = 18,
  kBlackBalance = 19,
  kUniDirection = 20,       // bUniDirection
};

// The tolerance a stored 0 stands for.
inline constexpr int32_t kDefaultToleranceStored = 31;

}  // namespace advdlg

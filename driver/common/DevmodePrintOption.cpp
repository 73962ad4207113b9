/*
 * Builds the print-option record from the private device mode. The record is zeroed first, then
 * the document name, the override mode, the ink choice and the plain settings are filled in, some
 * narrowed to a byte or shifted on the way. The small tables turn the override mode index into a
 * print method and a quality.
 */
#include "driver/DevmodePrintOption.h"

#include <algorithm>
#include <cstring>

#include "driver/DevmodeAccessors.h"

namespace driver {
namespace {

// Both tables are indexed by OverrideModeIndex, whose 0..4 fits their five places: mode 3 gives
// method 1 and quality 2.
constexpr uint8_t kPrintMethodOfMode[5] = {0, 1, 1, 1, 2};
constexpr uint8_t kQualityOfMode[5] = {0, 0, 1, 2, 0};

// The ink choice of the settings page, coded in three bools.
uint8_t InkOf(const OemPrivateDevmode& dm) {
  // This pair must be tested before bColorInkOnly alone, or black ink would be taken for colour
  // ink.
  if (dm.bColorInkOnly != 0 && dm.bBlackInkOnly != 0) return 3;  // black ink only
  if (dm.bColorInkOnly != 0) return 0;                          // colour ink only
  if (dm.bWhiteInkOnly != 0) return 1;                          // white ink only
  return 2;                                                     // colour and white
}

// Cuts a long name before a character that would straddle the end. With a three-byte character at
// 126..128, name[128] and name[127] are continuation bytes, so length falls to 126. No NUL is
// written: the caller's zeroed record ends a shorter name, and one of 128 bytes fills the field.
void CopyName(char (&field)[128], std::string_view name) {
  size_t length = std::min(name.size(), sizeof field);
  if (length < name.size()) {
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  }
  // An empty view may carry no pointer at all.
  if (length > 0) std::memcpy(field, name.data(), length);
}

}  // namespace

PrintOption PrintOptionFromDevmode(const OemPrivateDevmode& dm, std::string_view documentName) {
  PrintOption option;
  std::memset(&option, 0, sizeof option);
  CopyName(option.szJobName, documentName);
  // Without active overrides the print method and quality keep the 0 from the memset.
  if (OverridesActive(dm)) {
    option.byPrintMethod = kPrintMethodOfMode[OverrideModeIndex(dm)];
    option.byQuality = OverrideModeQuality(dm);
  }
  option.byInk = InkOf(dm);
  option.byWhiteInkVer = dm.byInkVer;
  option.byResolution = 1;
  option.bEcoMode = dm.bEcoMode;
  option.byHighlight = static_cast<uint8_t>(dm.iHighlight);
  option.byMask = static_cast<uint8_t>(dm.iMask);
  // The record stores how much is taken off the full volume of 10, so a cut of 3 gives 7.
  option.byInkVolume = static_cast<uint8_t>(10 - dm.iInkVolumeCut);
  option.byDoublePrint = static_cast<uint8_t>(dm.iDoublePrint);
  option.bFastMode = dm.bFastMode;
  option.bDivide = dm.bDivide;
  option.byDivideSpan = static_cast<uint8_t>(dm.iDivideSpan);
  option.bPause = dm.bPause;
  option.byPauseSpan = static_cast<uint8_t>(dm.iPauseSpan);
  option.bMaterialBlack = dm.bMaterialBlack;
  option.bMultiple = dm.bMultiple;
  option.bTransColor = dm.bTransColor;
  option.colorTrans = dm.colorTrans;
  // The stored tolerance is one more than the tolerance; 0 stands for the default 31.
  const int32_t tolerance = dm.iToleranceStored == 0 ? 31 : dm.iToleranceStored;
  // A stored 0 or 31 gives 30, and a stored 1 gives 0.
  option.byTolerance = static_cast<uint8_t>(tolerance - 1);
  option.byMinWhite = static_cast<uint8_t>(dm.iMinWhite);
  option.byChoke = static_cast<uint8_t>(dm.iChoke);
  option.bySaturation = static_cast<uint8_t>(dm.iSaturation);
  option.byBrightness = static_cast<uint8_t>(dm.iBrightness);
  option.byContrast = static_cast<uint8_t>(dm.iContrast);
  option.iCyanBalance = dm.iCyanBalance;
  option.iMagentaBalance = dm.iMagentaBalance;
  option.iYellowBalance = dm.iYellowBalance;
  option.iBlackBalance = dm.iBlackBalance;
  option.bUniDirection = dm.bUniDirection;
  return option;
}

uint8_t OverrideModeQuality(const OemPrivateDevmode& dm) { return kQualityOfMode[OverrideModeIndex(dm)]; }

}  // namespace driver

/*
 * Decides whether an option record may be printed and returns the code of the first rule it
 * breaks, or 0. CheckOptionRecord tests file name and copies, then runs the groups in a fixed
 * order: method and media, ink and white, colour adjustments, white enhancement, transfer layer.
 * Later groups lean on earlier ones, which have already limited the ink and the highlight. Many
 * limits apply only while the setting they belong to is in use, and several change under the film
 * rules.
 */
#include <algorithm>
#include <optional>

#include "OptionRecord.h"
#include "OptionRules.h"
#include "options/FixedText.h"
#include "options/TransferFileChecks.h"
#include "toolsregistry/ToolsRegistry.h"

namespace vok500 {
namespace {

// A mask, not a bit number: modes 2 and 3 have it set, 1 and 4 do not.
constexpr uint32_t kRelaxedMinimumBit = 2;  // of "SetupMode"

bool UsesWhite(const PrintOption& r) { return r.byInk == kInkWhite || r.byInk == kInkColourAndWhite; }

// Both ends are allowed. The 64-bit parameters hold signed and unsigned 32-bit values alike, so
// 4294967295 copies stay a huge number and are refused instead of turning into -1.
bool InRange(int64_t value, int64_t lowest, int64_t highest) { return value >= lowest && value <= highest; }

// The white enhancement a record may have: twice the highlight levels left below the base of its
// resolution, at most 24.
int32_t WhiteEnhanceLimit(const PrintOption& r) {
  // The base for resolutions not listed below. As the highlight of a white job is at least 1, they
  // leave no room for enhancement.
  int32_t base = 1;
  switch (r.byResolution) {
    case 1:
      // Without division, highlight 6 leaves 2 * (9 - 6) = 6; with it, 2 * (13 - 6) = 14.
      base = r.bDivide != 0 ? 13 : 9;
      break;
    case 4:
    case 5:
      base = 5;
      break;
    case 2:
      base = 3;
      break;
    default:
      break;
  }
  if (r.byHighlight >= base) return 0;
  // The largest result for a checked highlight is 2 * (13 - 1) = 24, so the cap only bites at
  // highlight 0.
  return std::min(2 * (base - r.byHighlight), 24);
}

int32_t CheckPrintMethodAndMedia(const PrintOption& r) {
  const bool dtf = r.byPrintMethod == kMethodDtfCutSheet;
  if (r.byPrintMethod != kMethodDtg && !dtf) return VOK500_E_OPTION_PRINT_METHOD;
  // DTF cut sheets take platens 0 and 7 only; DTG takes 0 to 4 and 7.
  const bool platenOk = dtf ? (r.byPlatenSize == 0 || r.byPlatenSize == 7) : (r.byPlatenSize <= 4 || r.byPlatenSize == 7);
  if (!platenOk) return VOK500_E_OPTION_PLATEN;
  // DTF needs an ink choice with white in it, while DTG takes every value up to kInkBlack.
  const bool inkOk = dtf ? UsesWhite(r) : r.byInk <= kInkBlack;
  if (!inkOk) return VOK500_E_OPTION_INK;
  if (dtf && r.byResolution != 1 && r.byResolution != 4 && r.byResolution != 5) return VOK500_E_OPTION_RESOLUTION;
  return 0;
}

// `film` is wider than the film bit: a DTF cut sheet counts as film even when the bit is clear.
// The tests below use one or the other, so they are not interchangeable.
int32_t CheckInkAndWhite(const PrintOption& r, bool film) {
  const bool colourOnly = r.byInk == kInkColour || r.byInk == kInkBlack;
  if (colourOnly || (r.uiReserved1 & kFilmRulesBit) != 0) {
    if (!InRange(r.byInkVolume, 1, 10)) return VOK500_E_OPTION_INK_VOLUME;
    if (r.byDoublePrint > 3) return VOK500_E_OPTION_DOUBLE_PRINT;
  }
  // Covers DTF jobs without the film bit, which the block above passes over. It tests the ink
  // volume only, not the double print.
  if (r.byPrintMethod == kMethodDtfCutSheet && r.byInk == kInkColourAndWhite && !InRange(r.byInkVolume, 1, 10)) {
    return VOK500_E_OPTION_INK_VOLUME;
  }
  if (UsesWhite(r)) {
    // 13 is also the last index of the whiteness tables in the estimates, so a higher limit here
    // would need longer tables there.
    const int32_t highest = r.bDivide != 0 || film ? 13 : 9;
    if (!InRange(r.byHighlight, 1, highest)) return VOK500_E_OPTION_HIGHLIGHT;
    if (!InRange(r.byMask, 1, 5)) return VOK500_E_OPTION_MASK;
  }
  // A span matters only while its switch is on, so a leftover value of 200 with the pause off is
  // accepted.
  if (r.byInk == kInkColourAndWhite && r.bPause != 0 && !film && r.byPauseSpan > 60) return VOK500_E_OPTION_PAUSE_SPAN;
  if (UsesWhite(r) && r.bDivide != 0 && !film && r.byDivideSpan > 60) return VOK500_E_OPTION_DIVIDE_SPAN;
  if (UsesWhite(r) && r.bTransColor != 0 && r.byTolerance > 50) return VOK500_E_OPTION_TOLERANCE;
  if (r.byInk == kInkColourAndWhite) {
    const bool relaxed = (toolsregistry::GetSetupModeOfModel(kModelBit) & kRelaxedMinimumBit) != 0;
    // The allowed range is 0 to 2 for film, 0 to 6 with the relaxed setup mode, and 1 to 6
    // otherwise.
    const int32_t lowest = relaxed || film ? 0 : 1;
    if (!InRange(r.byMinWhite, lowest, film ? 2 : 6)) return VOK500_E_OPTION_MIN_WHITE;
    // The wide-choke bit moves the range instead of stretching it: 0 to 10 becomes 4 to 14.
    const int32_t choke = (r.uiReserved1 & kWideChokeBit) != 0 ? 4 : 0;
    if (!InRange(r.byChoke, choke, choke + 10)) return VOK500_E_OPTION_CHOKE;
  }
  return 0;
}

int32_t CheckColourAdjustments(const PrintOption& r) {
  if (r.bySaturation > 40) return VOK500_E_OPTION_SATURATION;
  if (r.byBrightness > 40) return VOK500_E_OPTION_BRIGHTNESS;
  if (r.byContrast > 40) return VOK500_E_OPTION_CONTRAST;
  // Balances are judged only for inks the job prints, so colour balances do not matter for black
  // or white alone, and the black balance is skipped for white alone.
  if (r.byInk == kInkColour || r.byInk == kInkColourAndWhite) {
    if (!InRange(r.iCyanBalance, -5, 5)) return VOK500_E_OPTION_CYAN_BALANCE;
    if (!InRange(r.iMagentaBalance, -5, 5)) return VOK500_E_OPTION_MAGENTA_BALANCE;
    if (!InRange(r.iYellowBalance, -5, 5)) return VOK500_E_OPTION_YELLOW_BALANCE;
  }
  if (r.byInk != kInkWhite && r.byInk <= kInkBlack && !InRange(r.iBlackBalance, -5, 5)) {
    return VOK500_E_OPTION_BLACK_BALANCE;
  }
  return 0;
}

int32_t CheckWhiteEnhancement(const PrintOption& r, bool film) {
  if (r.byInk != kInkColourAndWhite || film) return 0;
  if (r.byWhiteEnhance > WhiteEnhanceLimit(r)) return VOK500_E_OPTION_WHITE_ENHANCE;
  // Bounded by the enhancement itself and by 3: enhancement 2 allows up to 2, enhancement 5 allows
  // 3, and 0 allows only 0.
  if (r.byWhiteEnhanceNonBleed > std::min<int32_t>(r.byWhiteEnhance, 3)) return VOK500_E_OPTION_NON_BLEED;
  return 0;
}

int32_t CheckTransferLayer(const PrintOption& r) {
  if (r.byTransLayer > 2) return VOK500_E_OPTION_TRANS_LAYER;
  // Values 0 and 1 read no existing transfer file, so the name in the record is not looked at.
  if (r.byTransLayer < 2) return 0;
  // A transfer file of this model names its platen only.
  return printoptions::CheckTransferFile(printoptions::FixedText(r.szTransFile), r.byPlatenSize, std::nullopt);
}

}  // namespace

bool FilmRules(const PrintOption& record) {
  return record.byPrintMethod == kMethodDtfRoll || record.byPrintMethod == kMethodDtfCutSheet ||
         (record.uiReserved1 & kFilmRulesBit) != 0;
}

// The order decides which code a record with several faults gets: 0 copies on a wrong platen
// reports the copies.
int32_t CheckOptionRecord(const PrintOption& r) {
  const std::string_view fileName = printoptions::FixedText(r.szFileName);
  if (!fileName.empty() && printoptions::NamesFolder(fileName)) return VOK500_E_OPTION_FILE_IS_FOLDER;
  if (!InRange(r.uiCopies, 1, 999)) return VOK500_E_OPTION_COPIES;
  const bool film = FilmRules(r);
  if (const int32_t code = CheckPrintMethodAndMedia(r)) return code;
  if (const int32_t code = CheckInkAndWhite(r, film)) return code;
  if (const int32_t code = CheckColourAdjustments(r)) return code;
  if (const int32_t code = CheckWhiteEnhancement(r, film)) return code;
  if (const int32_t code = CheckTransferLayer(r)) return code;
  return 0;
}

}  // namespace vok500

/*
 * Tests a print record rule by rule and returns the code of the first rule it breaks, or 0 when it
 * keeps them all. The order of the tests is therefore part of the result: a record with several
 * bad fields reports the earliest one. Many limits depend on the print method, the ink choice and
 * whether the job is a film print, so these are worked out first. The transfer file comes last and
 * is looked at only for a record that has passed everything else.
 */
#include <optional>
#include <string_view>

#include "options/FixedText.h"
#include "options/PrintOptions.h"
#include "options/TransferFileChecks.h"
#include "toolsregistry/ToolsRegistry.h"

namespace printoptions {
namespace {

// "SetupMode" bit 1 relaxes the check like the caller's flag.
constexpr uint32_t kRelaxedSetupModeBit = 2;

// CheckTransferFile's result is returned to the caller unchanged, so its codes have to equal the
// public ones.
static_assert(kTransferFileCannotOpen == DUVIDU_E_OPTION_TRANS_FILE_OPEN);
static_assert(kTransferFileShort == DUVIDU_E_OPTION_TRANS_FILE_SHORT);
static_assert(kTransferFileBadHeader == DUVIDU_E_OPTION_TRANS_FILE_HEADER);
static_assert(kTransferFileOtherPlaten == DUVIDU_E_OPTION_TRANS_FILE_PLATEN);

// The 64-bit parameters keep a large unsigned 32-bit count large; in 32 signed bits it could turn
// negative.
bool InRange(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

}  // namespace

int32_t CheckOptionRecord(const PrintOption& record, int32_t relaxation) {
  // Either source is enough, and the registry is read only when the caller's flag is 0.
  const bool relaxed = relaxation != 0 ||
                       (toolsregistry::GetSetupModeOfModel(toolsregistry::kVokProModelBit) & kRelaxedSetupModeBit) != 0;
  const uint8_t method = record.byPrintMethod;
  const uint8_t ink = record.byInk;
  const bool white = UsesWhite(record);
  const bool colour = UsesColour(record);
  const bool film = IsFilmPrint(record);
  const bool filmMethod = method == kMethodDtfRoll || method == kMethodDtfCutSheet;

  // An empty file name is accepted; only a name that points to a folder is refused.
  const std::string_view fileName = FixedText(record.szFileName);
  if (!fileName.empty() && NamesFolder(fileName)) return DUVIDU_E_OPTION_FILE_IS_FOLDER;
  if (!InRange(record.uiCopies, 1, 999)) return DUVIDU_E_OPTION_COPIES;
  if (method > kMethodDtfCutSheet) return DUVIDU_E_OPTION_PRINT_METHOD;
  // Roll film takes platen 0 alone, the other methods 0 to 4.
  if (method == kMethodDtfRoll ? record.byPlatenSize != 0 : record.byPlatenSize > 4) return DUVIDU_E_OPTION_PLATEN;
  // DTG takes any ink code up to kInkBlack, while both film methods need an ink choice that
  // includes white.
  if (method == kMethodDtg ? ink > kInkBlack : !white) return DUVIDU_E_OPTION_INK;
  if (white && record.byWhiteInkVer > 1) return DUVIDU_E_OPTION_WHITE_INK_VERSION;
  if (method == kMethodDtfRoll && record.byQuality > 4) return DUVIDU_E_OPTION_QUALITY;
  if (method == kMethodDtfCutSheet && record.byResolution != 1 && record.byResolution != 4 &&
      record.byResolution != 5) {
    return DUVIDU_E_OPTION_RESOLUTION;
  }
  if (ink == kInkColour || ink == kInkBlack || (record.uiReserved1 & kFilmPrintBit) != 0) {
    if (!InRange(record.byInkVolume, 1, 10)) return DUVIDU_E_OPTION_INK_VOLUME;
    if (record.byDoublePrint > 3) return DUVIDU_E_OPTION_DOUBLE_PRINT;
  }
  // The test above already covers film records that carry the film bit; this one catches those
  // that have only the method set.
  if (filmMethod && ink == kInkColourAndWhite && !InRange(record.byInkVolume, 1, 10)) {
    return DUVIDU_E_OPTION_INK_VOLUME;
  }
  if (white) {
    // Dividing raises the limit for non-film jobs: highlight 12 passes with it and fails without
    // it.
    const int highestHighlight = record.bDivide != 0 && !film ? 13 : 9;
    if (!InRange(record.byHighlight, 1, highestHighlight)) return DUVIDU_E_OPTION_HIGHLIGHT;
    if (!InRange(record.byMask, 1, 5)) return DUVIDU_E_OPTION_MASK;
  }
  // The span counts only while its switch is on, so a leftover 99 with the pause off passes.
  if (ink == kInkColourAndWhite && record.bPause != 0 && !film && record.byPauseSpan > 60) {
    return DUVIDU_E_OPTION_PAUSE_SPAN;
  }
  if (white) {
    if (record.bDivide != 0 && !film && record.byDivideSpan > 60) return DUVIDU_E_OPTION_DIVIDE_SPAN;
    if (record.bTransColor != 0 && record.byTolerance > 50) return DUVIDU_E_OPTION_TOLERANCE;
  }
  if (ink == kInkColourAndWhite) {
    // Minimum white 0 passes only for film or a relaxed check. The upper limit falls from 6 to 2
    // for film, relaxed or not.
    const int lowestMinWhite = relaxed || film ? 0 : 1;
    const int highestMinWhite = film ? 2 : 6;
    if (!InRange(record.byMinWhite, lowestMinWhite, highestMinWhite)) return DUVIDU_E_OPTION_MIN_WHITE;
    const bool wideChoke = (record.uiReserved1 & kWideChokeBit) != 0;
    // The wide range also moves its lower end: choke 12 needs the bit, but choke 3 fails with it.
    if (!InRange(record.byChoke, wideChoke ? 4 : 0, wideChoke ? 14 : 10)) return DUVIDU_E_OPTION_CHOKE;
  }
  if (record.bySaturation > 40) return DUVIDU_E_OPTION_SATURATION;
  if (record.byBrightness > 40) return DUVIDU_E_OPTION_BRIGHTNESS;
  if (record.byContrast > 40) return DUVIDU_E_OPTION_CONTRAST;
  if (colour) {
    if (!InRange(record.iCyanBalance, -5, 5)) return DUVIDU_E_OPTION_CYAN_BALANCE;
    if (!InRange(record.iMagentaBalance, -5, 5)) return DUVIDU_E_OPTION_MAGENTA_BALANCE;
    if (!InRange(record.iYellowBalance, -5, 5)) return DUVIDU_E_OPTION_YELLOW_BALANCE;
  }
  // Black balance matters for black-only printing too, where the three colour balances go
  // untested.
  if ((colour || ink == kInkBlack) && !InRange(record.iBlackBalance, -5, 5)) return DUVIDU_E_OPTION_BLACK_BALANCE;
  if (record.byTransLayer > 2) return DUVIDU_E_OPTION_TRANS_LAYER;
  // Test 16: a record that prints with a transfer file needs one made for its platen.
  if (record.byTransLayer == 2) {
    return CheckTransferFile(FixedText(record.szTransFile), record.byPlatenSize, std::nullopt);
  }
  return 0;
}

}  // namespace printoptions

/*
 * Tests an option record against the limits of one build and returns the code of the first value
 * out of bounds, or 0. The order of the checks decides which code a record with several bad values
 * gets. CheckOptions settles print method, platen, ink and resolution first, because later limits
 * depend on them, and hands white ink over to two helpers. Settings the chosen ink or method does
 * not use are mostly left unchecked.
 */
#include <algorithm>
#include <string_view>

#include "options/FixedText.h"
#include "options/TransferFileChecks.h"
#include "toolsregistry/ToolsRegistry.h"
#include "vok8family/OptionRules.h"

namespace vok8family {
namespace {

// Both ends are included; when high is below low, no value passes.
bool InRange(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

bool IsFullResolution(const Build& build, uint8_t resolution) {
  return std::ranges::find(build.fullResolutions, resolution) != build.fullResolutions.end();
}

// The highest white highlight level the record may ask for.
int HighestHighlight(const Build& build, const Options& o, bool whiteAsDtf) {
  if (whiteAsDtf || o.byPrintMethod != kMethodDtg) {
    const auto& highest = build.rules.dtfHighestHighlight;
    // A resolution beyond the table gives 0. As a highlight must be at least 1, each such record
    // then fails with kHighlight.
    return o.byResolution < highest.size() ? highest[o.byResolution] : 0;
  }
  switch (o.byResolution) {
    case 1:
      // Dividing raises the limit at resolution 1 only.
      return o.bDivide != 0 ? 13 : 9;
    case 4:
    case 5:
      return 5;
    case 2:
      return 3;
    default:
      return 1;
  }
}

int32_t CheckWhite(const Build& build, const Options& o, uint32_t setupMode) {
  const bool wideChoke = (o.uiReserved1 & kWideChokeBit) != 0;
  const bool whiteAsDtf = (o.uiReserved1 & kWhiteAsDtfBit) != 0;
  const bool dtg = o.byPrintMethod == kMethodDtg;
  if (!InRange(o.byHighlight, 1, HighestHighlight(build, o, whiteAsDtf))) return kHighlight;
  if (!InRange(o.byMask, 1, 5)) return kMask;
  if (o.byInk == kInkColourAndWhite && o.bPause != 0 && o.byPauseSpan > 60) return kPauseSpan;
  if (o.bDivide != 0 && o.byDivideSpan > 60) return kDivideSpan;
  if (o.bTransColor != 0 && o.byTolerance > 50) return kTolerance;
  if (o.byInk == kInkColourAndWhite) {
    const bool minWhiteZero = (setupMode & kSetupMinWhiteZero) != 0;
    // A minimum white of 0 needs the setup mode bit or, in builds that do not insist on that bit,
    // a method other than DTG or white treated as DTF. Otherwise the lowest value is 1.
    const bool lowered = minWhiteZero || (!build.rules.minWhiteZeroBySetupModeOnly && (whiteAsDtf || !dtg));
    const int lowest = lowered ? 0 : 1;
    if (!InRange(o.byMinWhite, lowest, dtg ? 6 : 2)) return kMinWhite;
    // The wide choke bit shifts the range from 0 to 10 up to 4 to 14, so small chokes become
    // invalid with it.
    const int chokeFloor = wideChoke ? 4 : 0;
    if (!InRange(o.byChoke, chokeFloor, chokeFloor + 10)) return kChoke;
  }
  return 0;
}

// The white enhance of colour and white: at most twice the highlight levels left below the
// highest the layering allows, and 24; the non-bleed border at most the enhance and 3. The levels
// left are counted in a byte, so a highlight above that highest leaves 24 as the limit.
int32_t CheckWhiteEnhance(const Options& o) {
  const bool deep = o.bDivide != 0 || (o.uiReserved1 & kWhiteAsDtfBit) != 0;
  const int highest = deep ? 13 : 9;
  // With highlight 5 and no deep layering, 9 - 5 leaves 4 levels and an enhance of up to 8.
  // Highlight 10 gives -1, which becomes 255 in a byte, so the limit is 24.
  const int levelsLeft = static_cast<uint8_t>(highest - o.byHighlight);
  // Dereferenced without a test: the caller must have made sure that the record has this field.
  const int enhance = *o.byWhiteEnhance;
  if (enhance > std::min(2 * levelsLeft, 24)) return kWhiteEnhance;
  if (o.byWhiteEnhanceNonBleed.value_or(0) > std::min(enhance, 3)) return kWhiteEnhanceNonBleed;
  return 0;
}

}  // namespace

bool UsesWhite(const Options& options) {
  return options.byInk == kInkWhite || options.byInk == kInkColourAndWhite;
}

bool UsesColour(const Options& options) {
  return options.byInk == kInkColour || options.byInk == kInkColourAndWhite;
}

int32_t CheckOptions(const Build& build, const Options& o) {
  const uint32_t setupMode = toolsregistry::GetSetupModeOfModel(build.modelBit);
  const bool whiteAsDtf = (o.uiReserved1 & kWhiteAsDtfBit) != 0;
  const uint8_t method = o.byPrintMethod;
  const bool dtg = method == kMethodDtg;
  const uint8_t ink = o.byInk;
  const bool white = UsesWhite(o);
  // The extra inks are checked only in records that have them, and only with colour ink.
  const bool colour = UsesColour(o);
  const bool extraInks = colour && o.byExtraColor.value_or(0) != 0;

  const std::string_view fileName = printoptions::FixedText(o.szFileName);
  if (!fileName.empty() && printoptions::NamesFolder(fileName)) return kFileIsFolder;
  // Allows 1 to 999 in one comparison: 0 - 1 wraps to the largest unsigned value and is refused.
  if (o.uiCopies - 1u > 998u) return kCopies;
  if (method != kMethodDtg && method != kMethodDtfCutSheet) return kPrintMethod;
  // Entry 0 of the platen table cannot be chosen, and the last valid number is the table size less
  // 1.
  if (o.byPlatenSize == 0 || o.byPlatenSize >= build.platens.size()) return kPlaten;
  if (o.bPlatenHeight != 0 && dtg && o.byPlatenHeight > 7) return kPlatenHeight;
  if (ink < (dtg ? 0 : 1) || ink > (dtg ? kInkBlack : kInkColourAndWhite)) return kInk;
  if (colour && o.byExtraColor.value_or(0) > 1) return kExtraColor;
  if (white && o.byWhiteInkVer && *o.byWhiteInkVer > 1) return kWhiteInkVersion;
  if (extraInks && o.byColorMode.value_or(0) > 1) return kColorMode;
  // DTG takes 1 to 3, or up to 4 with white, and 0 only when the setup mode permits it. The other
  // method takes just the build's full resolutions.
  const bool resolutionAllowed =
      dtg ? InRange(o.byResolution, (setupMode & kSetupResolutionZero) != 0 ? 0 : 1, white ? 4 : 3)
          : IsFullResolution(build, o.byResolution);
  if (!resolutionAllowed) return kResolution;
  const bool dtfKeepsInkVolume = ink == kInkColourAndWhite || build.rules.dtfWhiteKeepsInkVolume;
  // Plain DTG white skips this check, so its ink volume may hold any value.
  if ((!white || whiteAsDtf || (!dtg && dtfKeepsInkVolume)) && !InRange(o.byInkVolume, 1, 10)) {
    return kInkVolume;
  }
  if ((!white || whiteAsDtf) && o.byDoublePrint > 3) return kDoublePrint;
  if (white) {
    if (const int32_t code = CheckWhite(build, o, setupMode); code != 0) return code;
  }
  if (o.bySaturation > 40) return kSaturation;
  if (o.byBrightness > 40) return kBrightness;
  if (o.byContrast > 40) return kContrast;
  // A balance is outside when balance + 5, taken unsigned, exceeds 10.
  const auto outside = [](int32_t balance) { return static_cast<uint32_t>(balance) + 5u > 10u; };
  // Balances from -5 to 5 pass: -5 gives 0 and 5 gives 10, while -6 wraps to a huge number.
  if (colour) {
    if (outside(o.iCyanBalance)) return kCyanBalance;
    if (outside(o.iMagentaBalance)) return kMagentaBalance;
    if (outside(o.iYellowBalance)) return kYellowBalance;
  }
  // Black ink is named here because UsesColour leaves it out, yet it still has a black balance.
  if ((ink == kInkColour || ink == kInkColourAndWhite || ink == kInkBlack) && outside(o.iBlackBalance)) {
    return kBlackBalance;
  }
  if (extraInks) {
    if (outside(o.iOrangeBalance.value_or(0))) return kOrangeBalance;
    if (outside(o.iGreenBalance.value_or(0))) return kGreenBalance;
  }
  if (ink == kInkColourAndWhite && o.byWhiteEnhance) {
    if (const int32_t code = CheckWhiteEnhance(o); code != 0) return code;
  }
  if (o.byFFVolume.value_or(0) > 3) return kFFVolume;
  if (o.byTransLayer > 2) return kTransLayer;
  // The transfer file matters only for layer 2. It is checked last, when the platen and resolution
  // passed along are known to be valid.
  if (o.byTransLayer == 2) {
    return printoptions::CheckTransferFile(printoptions::FixedText(o.szTransFile), o.byPlatenSize, o.byResolution);
  }
  return 0;
}

}  // namespace vok8family

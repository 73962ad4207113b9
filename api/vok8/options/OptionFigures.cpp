#include <algorithm>

#include "toolsregistry/ToolsRegistry.h"
#include "vok8family/OptionRules.h"

namespace vok8family {
namespace {

// Every table is read through this: an index past its end reads 0. A checked record indexes the
// white tables within their rows only when it uses white ink; a colour-only record may carry any
// highlight or mask level.
template <class Table>
int32_t At(const Table& table, size_t index) {
  return index < std::size(table) ? static_cast<int32_t>(table[index]) : 0;
}

// The passes of the finishing fluid: none without it, two at its most with white ink.
int32_t FinishingPasses(const Options& o) {
  const uint8_t volume = o.byFFVolume.value_or(0);
  if (volume == 0) return 0;
  return volume == 3 && UsesWhite(o) ? 2 : 1;
}

}  // namespace

int32_t CountPrintPasses(const Build& build, Options o) {
  const uint8_t resolution = o.byResolution;
  const bool multiple = o.bMultiple != 0;
  const bool divide = o.bDivide != 0;
  if (o.byPrintMethod != kMethodDtg) {
    if (multiple) return 16;
    return resolution == 5 ? 12 : resolution == 4 ? 8 : 4;
  }
  // The white pass column: level 0 for two layers, else the highlight, which the white enhance
  // of colour and white raises by half its steps, rounded up.
  size_t column = 0;
  if (!divide) {
    column = o.byHighlight;
    if (o.byInk == kInkColourAndWhite) column += (o.byWhiteEnhance.value_or(0) + 1u) / 2u;
  }
  const bool whiteAsDtf = (o.uiReserved1 & kWhiteAsDtfBit) != 0;
  const int32_t colour = At(build.colourPasses, resolution);
  int32_t w = 0;
  if (resolution < build.whitePasses.size() && column < WhitePassRow{}.size()) {
    w = whiteAsDtf ? colour : build.whitePasses[resolution][column];
  }
  const int32_t c = colour * (multiple ? 2 : 1);
  const int32_t layers = divide ? 2 : 1;
  const int32_t e = FinishingPasses(o);
  if (multiple && whiteAsDtf && o.byInk == kInkWhite) return layers * 2 * w + e;
  if (o.byInk == kInkColourAndWhite) {
    const bool pause = o.bPause != 0;
    if (pause && divide) return c + 2 * w + e;
    if (pause || divide) return c + w + e;
    return std::max(c, w) + e;
  }
  if (o.byInk == kInkWhite) return layers * w + e;
  return c + e;
}

int32_t CalcWhitenessPercent(const Build& build, const Options& o) {
  if (!UsesWhite(o)) return 0;
  const bool dtfTable = o.byPrintMethod != kMethodDtg || (o.uiReserved1 & kWhiteAsDtfBit) != 0;
  const int32_t level = At(dtfTable ? build.whitenessDtf : build.whitenessDtg, o.byHighlight);
  // The white enhance of colour and white adds 25 a step under DTG, 12.5 (rounded half up) else.
  const int32_t enhance = o.byInk == kInkColourAndWhite ? o.byWhiteEnhance.value_or(0) : 0;
  return dtfTable ? level + (25 * enhance + 1) / 2 : level + 25 * enhance;
}

int32_t CalcPrintTimeFactor(const Build& build, const Options& o) {
  // The finishing-fluid passes take a quarter each, outside the factor.
  const int32_t e = FinishingPasses(o);
  const int32_t base = 25 * (CountPrintPasses(build, o) - e);
  const bool multiple = o.bMultiple != 0;
  const bool dtg = o.byPrintMethod == kMethodDtg;
  int32_t k = 10;
  if (!dtg && o.byResolution == 1 && !multiple) {
    k = 15;
  } else if (dtg && o.byResolution == 4) {
    k = (toolsregistry::GetSetupModeOfModel(build.modelBit) & kSetupSlowHq) != 0 ? 15 : 14;
  }
  // Signed division: a multiple-pass print under eight passes makes the first term negative, and
  // it is truncated toward zero.
  const int32_t factor = (multiple ? (base - 200) * k / 10 + 200 : base * k / 10) + 25 * e;
  return o.bUniDirection != 0 ? 2 * factor : factor;
}

}  // namespace vok8family

#include <algorithm>

#include "vok8family/OptionRules.h"

namespace vok8family {
namespace {

// Clears a field that only some builds' records have.
template <class T>
void Clear(std::optional<T>& field) {
  if (field) *field = 0;
}

}  // namespace

void NormalizeOptions(const Build& build, Options& o) {
  const uint8_t ink = o.byInk;  // every step reads the ink the record came with
  const bool dtg = o.byPrintMethod == kMethodDtg;
  const bool dtfLike = !dtg || (o.uiReserved1 & kWhiteAsDtfBit) != 0;
  const auto full = [&](uint8_t resolution) {
    return std::ranges::find(build.fullResolutions, resolution) != build.fullResolutions.end();
  };

  // Neither the finishing fluid nor the white enhance goes with DTF.
  if (dtfLike) {
    Clear(o.byFFVolume);
    Clear(o.byWhiteEnhance);
  }
  if (ink != kInkColourAndWhite) {
    o.byChoke = 0;
    o.bEcoMode = 0;
    Clear(o.bBleedReduce);
    Clear(o.byWhiteEnhance);
  }
  // The extra inks' settings go with the extra inks, and bleed reduction is off in eco mode; the
  // extra inks need colour ink.
  if (o.byExtraColor && *o.byExtraColor == 0) {
    Clear(o.byColorMode);
    Clear(o.bBleedReduce);
  }
  if (o.bEcoMode != 0) Clear(o.bBleedReduce);
  if (ink == kInkWhite || ink == kInkBlack) Clear(o.byExtraColor);
  if (!dtfLike && ink == kInkWhite) o.bMultiple = 0;
  if (!dtg) {
    if (!full(o.byResolution)) o.byResolution = 1;
    if (ink == kInkWhite && !build.rules.dtfWhiteKeepsInkVolume) o.byInkVolume = 10;
    o.bPause = 0;
    o.byDoublePrint = 0;
    o.bDivide = 0;
    o.bMaterialBlack = 0;
    Clear(o.bBleedReduce);
    if (build.rules.dtfPlatenHeight) {
      o.bPlatenHeight = 1;
      o.byPlatenHeight = 18;
    }
  }
  if (ink != kInkWhite && ink != kInkColourAndWhite) {
    o.bTransColor = 0;
    o.colorTrans = 0xFFFFFF;
  } else if (!dtfLike) {
    o.byInkVolume = 10;
    o.byDoublePrint = 0;
  }
  if (!full(o.byResolution)) {
    o.bDivide = 0;
    o.bPause = 0;
    o.bMultiple = 0;
    o.bUniDirection = 0;
    o.byDoublePrint = 0;
  }
  // The non-bleed border is at most the white enhance left.
  if (o.byWhiteEnhanceNonBleed && o.byWhiteEnhance) {
    *o.byWhiteEnhanceNonBleed = std::min(*o.byWhiteEnhanceNonBleed, *o.byWhiteEnhance);
  }
}

}  // namespace vok8family

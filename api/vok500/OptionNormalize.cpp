/*
 * Brings a record into the form the estimates expect by overwriting settings that the method and
 * the inks make meaningless. The ink is handled first, then one branch for the mix of ink and film
 * rules, then the settings that depend on the print method alone. The order counts: the first step
 * may zero byWhiteEnhance, which later caps byWhiteEnhanceNonBleed.
 */
#include <algorithm>

#include "OptionRecord.h"
#include "OptionRules.h"

namespace vok500 {
namespace {

void LimitNonBleedToEnhancement(PrintOption& r) {
  r.byWhiteEnhanceNonBleed = std::min(r.byWhiteEnhanceNonBleed, r.byWhiteEnhance);
}

// DTG white without the film rules: full colour volume, no double printing, no bleeding
// reduction.
void RuleX(PrintOption& r) {
  r.byInkVolume = 10;
  r.byDoublePrint = 0;
  r.bBleedReduce = 0;
  LimitNonBleedToEnhancement(r);
}

}  // namespace

void NormalizeOptionRecord(PrintOption& r) {
  const bool film = FilmRules(r);
  if (r.byInk != kInkColourAndWhite) {
    r.byWhiteEnhance = 0;
    r.byChoke = 0;
    r.bEcoMode = 0;
    r.bPause = 0;
    r.bFastMode = r.byInk == kInkWhite ? 1 : 0;
  }

  if (r.byInk == kInkWhite && !film) {
    r.bMultiple = 0;
    RuleX(r);
  } else if (r.byInk != kInkWhite && r.byInk != kInkColourAndWhite) {
    r.bTransColor = 0;
    r.colorTrans = 0x00FFFFFF;
    r.bDivide = 0;
    if (film) {
      r.byWhiteEnhance = 0;
      r.byWhiteEnhanceNonBleed = 0;
    } else {
      LimitNonBleedToEnhancement(r);
    }
  } else if (!film) {
    // Only colour and white gets here, as white alone without film rules was taken above.
    RuleX(r);
  } else if (r.byPrintMethod == kMethodDtfRoll || r.byPrintMethod == kMethodDtfCutSheet) {
    if (r.byInk == kInkWhite) r.byInkVolume = 10;
    r.byDoublePrint = 0;
    r.byWhiteEnhanceNonBleed = 0;
    r.bFastMode = 1;
    r.bDivide = 0;
    r.bPause = 0;
    r.byWhiteEnhance = 0;
  } else {
    // DTG under the film-rules bit.
    r.byWhiteEnhance = 0;
    r.byWhiteEnhanceNonBleed = 0;
  }

  if (r.byPrintMethod == kMethodDtfCutSheet) {
    r.bMaterialBlack = 0;
  } else {
    r.byResolution = 1;
  }
}

}  // namespace vok500

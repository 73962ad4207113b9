/*
 * Rewrites an option record in place in three steps: by ink alone, by one branch of an
 * ink-and-film chain, then by print method. Ink and method themselves stay unchanged, so the
 * copies read at the start hold throughout. Later steps can overwrite earlier ones, so their order
 * matters.
 */
#include "options/PrintOptions.h"

namespace printoptions {

void NormalizeOption(PrintOption& record) {
  const uint8_t ink = record.byInk;
  const uint8_t method = record.byPrintMethod;
  const bool film = IsFilmPrint(record);

  if (ink != kInkColourAndWhite) {
    record.byChoke = 0;
    record.bEcoMode = 0;
    record.bPause = 0;
    record.bFastMode = ink == kInkWhite ? 1 : 0;
  }

  if (!film && ink == kInkWhite) {
    record.bMultiple = 0;
    record.byInkVolume = 10;
    record.byDoublePrint = 0;
  } else if (ink == kInkColour || ink == kInkBlack) {
    record.bTransColor = 0;
    record.colorTrans = 0xFFFFFF;
    record.bDivide = 0;
  } else if (!film) {
    record.byInkVolume = 10;
    record.byDoublePrint = 0;
  } else if (method == kMethodDtfRoll || method == kMethodDtfCutSheet) {
    if (ink == kInkWhite) record.byInkVolume = 10;
    record.byDoublePrint = 0;
    record.bFastMode = 1;
    record.bDivide = 0;
    record.bPause = 0;
  }
  // A DTG print that is a film print only through the film-print bit keeps these settings.

  if (method == kMethodDtfCutSheet) {
    record.bMaterialBlack = 0;
    // Leaves before a resolution can be forced, since CalcPassCount picks 4, 8 or 12 passes from a
    // cut sheet's own byResolution.
    return;
  }
  if (method == kMethodDtg || method == kMethodDtfRoll) {
    record.byResolution = 1;
    if (method == kMethodDtfRoll) {
      record.bEcoMode = 0;
      record.bMultiple = record.byQuality == 2 ? 1 : 0;
    }
  }
}

}  // namespace printoptions

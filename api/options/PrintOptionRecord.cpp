/*
 * Supplies a starting record and yes-or-no tests of a record's ink and film state, computed afresh
 * from its fields. NormalizeOption and CalcWhiteness branch on such tests.
 */
#include "options/PrintOptions.h"

namespace printoptions {

PrintOption DefaultPrintOption() {
  PrintOption record{};
  record.uiCopies = 1;
  record.byPlatenSize = 2;
  record.byInk = kInkColourAndWhite;
  record.byWhiteInkVer = 1;
  record.byResolution = 1;
  record.byQuality = 1;
  record.byHighlight = 5;
  record.byMask = 3;
  record.byInkVolume = 10;
  record.byDoublePrint = 1;
  record.byDivideSpan = 20;
  record.byPauseSpan = 20;
  record.colorTrans = 0xFFFFFF;
  record.byTolerance = 30;
  record.byMinWhite = 1;
  record.byChoke = 2;
  record.bySaturation = 5;
  record.byBrightness = 5;
  record.byContrast = 5;
  return record;
}

bool UsesWhite(const PrintOption& record) {
  return record.byInk == kInkWhite || record.byInk == kInkColourAndWhite;
}

// Black ink answers false both here and in UsesWhite.
bool UsesColour(const PrintOption& record) {
  return record.byInk == kInkColour || record.byInk == kInkColourAndWhite;
}

// With white ink and highlight 5, a true answer moves CalcWhiteness from 400 to 150.
bool IsFilmPrint(const PrintOption& record) {
  return record.byPrintMethod == kMethodDtfRoll || record.byPrintMethod == kMethodDtfCutSheet ||
         (record.uiReserved1 & kFilmPrintBit) != 0;
}

}  // namespace printoptions

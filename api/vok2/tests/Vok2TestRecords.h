// Option records of the Vok2 tests: one that passes the check, changed per case.
#pragma once

#include <cstring>
#include <functional>
#include <string>

#include "Vok2Api.h"

namespace vok2_test {

template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

// Colour and white at 1200 dpi on the 7 x 8 platen, the settings in their ranges.
inline PrintOption PassingRecord() {
  PrintOption r;
  std::memset(&r, 0, sizeof r);
  r.uiCopies = 1;
  r.byPlatenSize = 4;
  r.byInk = 2;
  r.byWhiteInkVer = 1;
  r.byResolution = 1;
  r.byHighlight = 5;
  r.byMask = 3;
  r.byInkVolume = 10;
  r.byDoublePrint = 1;
  r.colorTrans = 0xFFFFFF;
  r.byTolerance = 30;
  r.byMinWhite = 1;
  r.byChoke = 2;
  r.bySaturation = 5;
  r.byBrightness = 5;
  r.byContrast = 5;
  r.byDivideSpan = 20;
  r.byPauseSpan = 20;
  return r;
}

inline PrintOption Record(const std::function<void(PrintOption&)>& change = nullptr) {
  PrintOption r = PassingRecord();
  if (change) change(r);
  return r;
}

}  // namespace vok2_test

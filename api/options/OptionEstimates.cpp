#include <algorithm>
#include <array>

#include "options/PassTables.h"
#include "options/PrintOptions.h"

namespace printoptions {
namespace {

constexpr std::array<int32_t, 5> kRollPasses = {5, 6, 8, 12, 16};  // by byQuality
// Checked and normalised records index the tables within their rows (a DTG resolution is forced
// to 1, a roll quality is at most 4, a highlight is at most 13 where white is used); anything else
// is held to the last row rather than read past the table.
size_t Row(uint8_t value, size_t rows) { return std::min<size_t>(value, rows - 1); }

}  // namespace

int32_t CalcPassCount(PrintOption record) {
  if (record.byPrintMethod == kMethodDtfRoll) return kRollPasses[Row(record.byQuality, kRollPasses.size())];
  if (record.byPrintMethod == kMethodDtfCutSheet) {
    if (record.bMultiple != 0) return 16;
    return record.byResolution == 5 ? 12 : record.byResolution == 4 ? 8 : 4;
  }

  const size_t resolution = Row(record.byResolution, kColourPasses.size());
  const int32_t c = kColourPasses[resolution] * (record.bMultiple != 0 ? 2 : 1);
  const bool divide = record.bDivide != 0;
  const bool pause = record.bPause != 0;
  const bool filmBit = (record.uiReserved1 & kFilmPrintBit) != 0;
  if (divide) record.byHighlight = 0;
  // With the film-print bit every white row equals the colour row.
  const auto whitePasses = [&] {
    return filmBit ? kColourPasses[resolution] : kWhitePasses[resolution][Row(record.byHighlight, kWhitePassColumns)];
  };

  if (record.bMultiple != 0 && filmBit && record.byInk == kInkWhite) return 2 * whitePasses() * (divide ? 2 : 1);
  switch (record.byInk) {
    case kInkWhite:
      return whitePasses() * (divide ? 2 : 1);
    case kInkColourAndWhite: {
      const int32_t w = whitePasses();
      if (!pause && !divide) return std::max(c, w);
      if (pause != divide) return c + w;
      return c + 2 * w;
    }
    default:
      return c;
  }
}

int32_t CalcPrintTime(const PrintOption& record) {
  const int32_t passes = CalcPassCount(record);
  int32_t base = 1000;
  if (record.byPrintMethod == kMethodDtfCutSheet) {
    base = record.byResolution == 1 && record.bMultiple == 0 ? 1500 : 1000;
  } else if (record.byPrintMethod == kMethodDtg && record.bFastMode != 0) {
    base = 900;
  }
  const int32_t directions = record.bUniDirection != 0 ? 2 : 1;
  const int32_t divisor = record.byPrintMethod == kMethodDtfRoll ? 6 : 4;
  return passes * directions * base / 10 / divisor;
}

int32_t CalcWhiteness(const PrintOption& record) {
  if (!UsesWhite(record) || record.byHighlight == 0) return 0;
  const int32_t steps = record.byHighlight - 1;
  return IsFilmPrint(record) ? 50 + 25 * steps : 200 + 50 * steps;
}

int32_t CalcOptionImpl(const PrintOption& record, int32_t* printTime, int32_t* whiteness) {
  const int32_t code = CheckOptionRecord(record, 0);
  if (code != 0) return code;
  PrintOption normalized = record;
  NormalizeOption(normalized);
  if (printTime != nullptr) *printTime = CalcPrintTime(normalized);
  if (whiteness != nullptr) *whiteness = CalcWhiteness(normalized);
  return 0;
}

}  // namespace printoptions

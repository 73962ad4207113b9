/*
 * Estimates print time and whiteness for an option record. CalcOptionImpl checks the record,
 * normalises a copy and passes that to both estimates. The time rests on CountPasses, which takes
 * colour and white passes from shared tables and combines them by ink, pause and division; the
 * whiteness comes from two tables over the highlight.
 */
#include <algorithm>
#include <array>

#include "OptionRecord.h"
#include "OptionRules.h"
#include "options/PassTables.h"

namespace vok500 {
namespace {

using printoptions::kColourPasses;
using printoptions::kWhitePassColumns;
using printoptions::kWhitePasses;

// Whiteness by byHighlight 0 to 13: DTG without the film rules, and with them.
constexpr std::array<int32_t, 14> kDtgWhiteness = {0, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800};
// From highlight 1 on, each level adds 25 here and 50 in the DTG table.
constexpr std::array<int32_t, 14> kFilmWhiteness = {0, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 325, 350};

// Checked records index the tables within their rows; anything else is held to the last entry
// rather than read past the table.
size_t Index(int32_t value, size_t count) { return std::min<size_t>(static_cast<size_t>(std::max(value, 0)), count - 1); }

// `bMultiple` outranks the resolution: 16 passes whichever is set.
int32_t DtfCutSheetPasses(const PrintOption& r) {
  if (r.bMultiple != 0) return 16;
  return r.byResolution == 5 ? 12 : r.byResolution == 4 ? 8 : 4;
}

}  // namespace

int32_t CountPasses(const PrintOption& r) {
  if (r.byPrintMethod == kMethodDtfCutSheet) return DtfCutSheetPasses(r);

  const bool filmBit = (r.uiReserved1 & kFilmRulesBit) != 0;
  const bool divide = r.bDivide != 0;
  // Held to the rows of the colour table but used for the white table as well, which therefore
  // needs at least as many rows.
  const size_t resolution = Index(r.byResolution, kColourPasses.size());
  int32_t column = r.byHighlight;
  // Two steps of enhancement count as one highlight level, rounded up: highlight 4 with
  // enhancement 3 reads column 4 + 2 = 6.
  if (r.byInk == kInkColourAndWhite && !filmBit) column += (r.byWhiteEnhance + 1) / 2;
  // Must follow the enhancement, since a divided job reads column 0 whatever its highlight; the
  // second white layer is added in the sums below.
  if (divide) column = 0;
  const int32_t g =
      filmBit ? kColourPasses[resolution] : kWhitePasses[resolution][Index(column, kWhitePassColumns)];
  const int32_t h = kColourPasses[resolution] * (r.bMultiple != 0 ? 2 : 1);

  if (r.bMultiple != 0 && filmBit && r.byInk == kInkWhite) return 2 * g * (divide ? 2 : 1);
  if (r.byInk == kInkColourAndWhite) {
    // With h = 8 and g = 12 the job takes max(8, 12) = 12 passes, 20 with either pause or
    // division, and 32 with both.
    if (r.bPause != 0) return divide ? h + 2 * g : h + g;
    return divide ? h + g : std::max(h, g);
  }
  if (r.byInk == kInkWhite) return g * (divide ? 2 : 1);
  return h;
}

int32_t EstimatePrintTime(const PrintOption& r) {
  int32_t speed = 1000;
  if (r.byPrintMethod == kMethodDtfCutSheet) {
    speed = r.byResolution == 1 && r.bMultiple == 0 ? 1500 : 1000;
  } else if (r.byPrintMethod == kMethodDtg && r.bFastMode != 0) {
    speed = 900;
  }
  const int32_t directions = r.bUniDirection != 0 ? 2 : 1;
  // The divisions come last to lose as little as possible: 7 passes at 900 give 6300 / 10 / 4 =
  // 157, the half being dropped.
  return directions * CountPasses(r) * speed / 10 / 4;
}

int32_t EstimateWhiteness(const PrintOption& r) {
  if (r.byInk != kInkWhite && r.byInk != kInkColourAndWhite) return 0;
  const size_t highlight = Index(r.byHighlight, kDtgWhiteness.size());
  if (r.byPrintMethod == kMethodDtg && (r.uiReserved1 & kFilmRulesBit) == 0) {
    // Highlight 9 with enhancement 4 gives 600 + 100 = 700 for colour and white; for white alone
    // it stays 600.
    return kDtgWhiteness[highlight] + (r.byInk == kInkColourAndWhite ? 25 * r.byWhiteEnhance : 0);
  }
  return kFilmWhiteness[highlight];
}

int32_t CalcOptionImpl(const PrintOption& record, int32_t* printTime, int32_t* whiteness) {
  // On a refused record neither output is written. Either pointer may be null when that figure is
  // not wanted.
  const int32_t code = CheckOptionRecord(record);
  if (code != 0) return code;
  PrintOption normalized = record;
  NormalizeOptionRecord(normalized);
  if (printTime != nullptr) *printTime = EstimatePrintTime(normalized);
  if (whiteness != nullptr) *whiteness = EstimateWhiteness(normalized);
  return 0;
}

}  // namespace vok500

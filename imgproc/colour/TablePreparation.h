// Reshaping the colour table once when a context opens: the improvement curve on its input
// axes, the chroma curve on its colours, and the brightness level on its axes.
#pragma once

#include <cstdint>

#include "colour/ColourTable.h"
#include "settings/CurveBlock.h"

namespace imgproc {

// Resamples the axes through `curve` (10-bit positions) and keeps the curve for the grey
// separation. 0 or -708 without a table.
int ApplyImprovementToTable(ColourTable* table, const CurveBlock& curve);

// Moves the chroma of every node along the chroma curve of `level` (0..40) from the chroma file
// of the printer-driver directory; a white table with `doubleChroma` first takes the curve of
// level 15. 0, -711 for a level outside 0..40 or no table, or the chroma loader's code.
int ApplyChromaToTable(ColourTable* table, int32_t level, bool doubleChroma);

// The same with the curves given: `first`, when not null, is applied before `curve`.
int ApplyChromaCurvesToTable(ColourTable* table, const CurveBlock* first, const CurveBlock& curve);

// Brightens the axes by `level` (1..40) and keeps the level curve for the grey separation.
// `whiteInk` must match the table's kind. 0 or -716 for a level outside 1..40 or no such table.
int ApplyLevelToTable(ColourTable* table, bool whiteInk, int32_t level);

}  // namespace imgproc

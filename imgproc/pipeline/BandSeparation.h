// The colour separation of a band's lines: each line through the white generator's store, the
// optional grey conversion, the table (or direct) separation and the ink processing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "colour/ColourTable.h"
#include "ink/InkContext.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

struct SeparationSettings {
  InkContext* ink = nullptr;
  const ColourTableHolder* colourTable = nullptr;
  size_t width = 0;  // pixels of every row, mask row and line
  bool whiteInk = false;
  bool greyConversion = false;
  bool direct = false;
};

// Separates rows [first, end) of `rgb` (rows of width × 3 bytes; null marks the lines blank) with
// the mask rows (width bytes each, or null) into out[first..end), on the white generator `slot`
// (0..kSeparationThreads − 1, one caller at a time each) and its grey row. Lines are independent of
// each other, so any lines may run on any slot. 0 or the code of the first failing line.
int SeparateLines(const SeparationSettings& settings, const uint8_t* rgb, const uint8_t* mask, int first, int end,
                  PlaneLine* out, size_t slot, std::vector<uint8_t>& greyRow);

}  // namespace imgproc

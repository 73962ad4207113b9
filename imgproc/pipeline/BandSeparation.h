// The colour separation of a band: three slices of lines, the first on the calling thread and the
// others on threads of their own, each line through the white generator's store, the optional grey
// conversion, the table (or direct) separation and the ink processing.
#pragma once

#include <cstddef>
#include <cstdint>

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

// The slice [begin, end) of `slice` (0..2) of a band of `lines` lines.
struct LineSlice {
  int begin = 0;
  int end = 0;
};
LineSlice SeparationSlice(int lines, int slice);

// Separates `lines` rows of `rgb` (rows of width × 3 bytes; null marks every line blank) with the
// mask rows (width bytes each, or null) into `out`. 0 or the first negative code in slice order.
int SeparateBand(const SeparationSettings& settings, const uint8_t* rgb, const uint8_t* mask, int lines,
                 PlaneLine* out);

}  // namespace imgproc

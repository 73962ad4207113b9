// The halftoning of a band: colour pair A and colour pair B on two threads of their own while the
// calling thread halftones the white plane; each group keeps its own copy of the line counter, and
// the page's counter takes the final count after the joins.
#pragma once

#include <cstdint>

#include "halftone/HalftoneEngine.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

struct HalftoneStage {
  HalftoneEngine* engine = nullptr;
  bool colourThreads = true;  // pair A and B on threads; else every plane on the calling thread
  bool white = false;         // the calling thread halftones the white plane
  bool doubleLines = false;   // two halftoned lines a line, 2i and 2i + 1
};

// Halftones the `count` lines of `in` into `out` (count lines, or 2 × count with doubleLines). Skip
// lines are passed on as skip lines; blank lines reach the engine (which resets its state) but are
// not counted. `counter` is the page's running count of halftoned lines, advanced past the band.
// 0 or the first negative code in the order white (calling thread), pair A, pair B.
int HalftoneBand(const HalftoneStage& stage, const PlaneLine* in, int count, PlaneLine* out, uint32_t& counter);

}  // namespace imgproc

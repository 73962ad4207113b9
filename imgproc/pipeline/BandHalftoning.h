// The halftoning of a band's lines, plane by plane: the lines are planned in order first (marks,
// resets, line-start draws, the page's line counter), then each plane runs its planned lines on a
// worker of its own. Colour pair A, colour pair B and the white plane are the groups of the
// engine's operations; a white-only ink set halftones every plane as one group.
#pragma once

#include <cstdint>

#include "halftone/HalftoneEngine.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

struct HalftoneStage {
  HalftoneEngine* engine = nullptr;
  bool colourThreads = true;  // the three groups apart; else every plane as one group
  bool white = false;         // the white group is halftoned (with colourThreads)
  bool doubleLines = false;   // two halftoned lines a line, 2i and 2i + 1
};

// Plans lines [first, end) of `in` into their halftoned lines of `out` (line i gives out[i], or
// out[2i] and out[2i + 1] with doubleLines) and `plans` (one per halftoned line). Skip lines are
// passed on as skip lines; blank lines reach the engine (which resets its state) but are not
// counted. `counter` is the page's running count of halftoned lines. 0 or the first negative code.
int PlanHalftoneLines(const HalftoneStage& stage, const PlaneLine* in, int first, int end, PlaneLine* out,
                      HalftoneLinePlan* plans, uint32_t& counter);

// Halftones plane `plane` of the planned lines [first, end). Planes may run at once; each plane's
// lines must run in order. 0 or the first negative code.
int HalftonePlaneLines(const HalftoneStage& stage, int plane, const PlaneLine* in, int first, int end,
                       PlaneLine* out, const HalftoneLinePlan* plans);

// The `count` lines of `in` on the calling thread: planned, then plane by plane (`planes` planes).
int HalftoneBand(const HalftoneStage& stage, const PlaneLine* in, int count, int planes, PlaneLine* out,
                 HalftoneLinePlan* plans, uint32_t& counter);

}  // namespace imgproc

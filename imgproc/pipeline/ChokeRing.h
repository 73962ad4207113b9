// The line delay of the white choke: the choke can pull white back from an edge only once it knows
// the m lines below a line, so every line waits in a ring of 2m + 1 lines and leaves it m lines
// later. The first m lines out of a page are skip lines; the page drain empties the ring.
#pragma once

#include "choke/CutWhiteOutline2.h"
#include "pipeline/BandPipeline.h"

namespace imgproc {

// Sets up the ring of `delay` (m) lines: 2m + 1 slots, reading from −(m + 1); without a delay one
// slot read from 0. 0 or -46.
int CreateChokeRing(BandPipeline& pipeline, int delay);

// Stores `line` and gives the line that leaves the ring in `out` (a skip line while the delay fills).
// The planes move rather than copy: `line` is left with buffers of no meaning, and the slot that
// left with those of `out`, which the ring overwrites before it reads them again.
// 0, -52 for a broken ring, or -228 for line records that do not match.
int PassThroughChokeRing(BandPipeline& pipeline, CutWhiteOutline2& choke, PlaneLine& line, PlaneLine& out);

// One step of the page drain: the ring slot that leaves next, or null when it is still a skip line.
// -52 for a broken ring.
int DrainChokeRing(BandPipeline& pipeline, CutWhiteOutline2& choke, PlaneLine*& leaving);

}  // namespace imgproc

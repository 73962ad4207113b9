// Byte-level work on one plane of a halftoned line: blank bytes at its ends, the level mask of
// 2-bit pixels, and the dot counts of the ink estimate.
#pragma once

#include <cstddef>
#include <cstdint>

#include "jobstream/InkEstimate.h"

namespace imgproc {

// Zero bytes at the start of the plane (n for an all-zero plane) and at its end.
size_t LeadingZeroBytes(const uint8_t* bytes, size_t n);
size_t TrailingZeroBytes(const uint8_t* bytes, size_t n);

// Clears every 2-bit pixel of value v (1, 2 or 3) whose bit v - 1 in `levelMask` is clear.
void ApplyLevelMask(uint8_t* bytes, size_t n, int levelMask);

// Dots of a plane: for 2-bit pixels the counts of values 3, 2 and 1 as large, medium and small; for
// 1-bit pixels the set bits as large.
DotCounts CountTwoBitDots(const uint8_t* bytes, size_t n);
DotCounts CountOneBitDots(const uint8_t* bytes, size_t n);

}  // namespace imgproc

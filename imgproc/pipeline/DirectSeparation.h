// The plain threshold separation a band may ask for instead of the colour tables: every ink is
// either full or off, which is what test patterns and alignment prints need.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipeline/PlaneLine.h"

namespace imgproc {

// Pixels 0..count−1 of `rgb` into planes 0..3 (and plane 4 with `whiteInk`) of a cleared line.
void SeparateLineDirect(const uint8_t* rgb, size_t count, bool whiteInk, PlaneLine& line);

}  // namespace imgproc

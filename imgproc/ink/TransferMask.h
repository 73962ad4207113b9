// The transfer mask: one byte per pixel (255 keeps the pixel, 0 removes all its ink) that scales
// a separated line's ink amounts after the curves.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipeline/PlaneLine.h"

namespace imgproc {

// Scales pixels start..start+count−1 of `planes`; mask[i] belongs to pixel start + i. The colour
// planes 0..3 scale linearly, the white plane (with white only) by the white mask table.
void ApplyTransferMask(const uint8_t* mask, PlaneLine& planes, size_t start, size_t count, bool withWhite);

}  // namespace imgproc

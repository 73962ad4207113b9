// The per-line ink processing that follows the colour separation: curves, white generation and
// scaling, transfer mask and ink limit; and the raw ink lines of the raw-input mode.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ink/InkContext.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

// Hands the thread's RGB line to its white generator, before the grey conversion and the
// separation. Nothing to do without white. 0, kStoreLineNoContext or kWhiteLineNoGenerator.
int StoreLineForWhite(InkContext* context, const uint8_t* rgb, size_t threadIndex);

// Pixels start..start+count−1 of a separated five-plane line; rgb[3i..] and mask[i] (255 keeps,
// none for no mask) belong to pixel start + i. `direct` (the plain threshold separation) skips the
// ink limit. `threadIndex` (0..kSeparationThreads − 1) picks the white generator. 0 or a negative code.
int ProcessInksWithWhite(InkContext* context, const uint8_t* rgb, const uint8_t* mask, size_t count,
                         PlaneLine& planes, size_t start, bool direct, size_t threadIndex);

// The same for a four-plane line.
int ProcessInksWithoutWhite(InkContext* context, const uint8_t* rgb, const uint8_t* mask, size_t count,
                            PlaneLine& planes, size_t start, bool direct);

// Fills the planes from raw ink bytes C, M, Y, K per pixel (255 = no ink); none marks the line
// blank. 0, kRawInkNoContext or kRawInkNoCurveTable.
int LoadRawInkLine(InkContext* context, const uint8_t* raw, size_t count, PlaneLine& planes, size_t start);

}  // namespace imgproc

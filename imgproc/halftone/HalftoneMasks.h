// The two constant threshold masks of the mask-modulated error diffusion, 256 × 256 each, row
// after row. Generated with a fixed seed by data/generators/halftone_masks.py into
// HalftoneMasks.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imgproc {

constexpr size_t kMaskSide = 256;
constexpr size_t kMaskCells = kMaskSide * kMaskSide;

// A: blue noise 0..255. The few entries of 0 and 1 mark the sparse positions where light ink
// may place a dot against the error.
extern const int16_t kMaskA[kMaskCells];

// B: -256..255, anticorrelated noise unrelated to A; picks the threshold band and its offset.
extern const int16_t kMaskB[kMaskCells];

}  // namespace imgproc

// Halftone types 1 and 6: one-bit error diffusion in alternating directions, the residual of a
// pixel taken from the pixel visited before it and the pixel above, against a noise threshold
// that each line enters at a pseudo-random place. Type 1 weighs the two neighbours evenly and
// gives blank pixels a fresh residual; type 6 adapts the weights and the threshold to the ink
// amount and lets blank residuals drift.
//
// Residuals are 8.16 fixed point: a sample v enters as v × 256, so full ink is 255.0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "halftone/HalftoneFormat.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

// The generator of the line start indices: x = x × 214013 + 2531011, giving bits 16..30.
struct alignas(64) LineStartGenerator {
  uint32_t state = 1;
  uint32_t Draw() {
    state = state * 214013u + 2531011u;
    return (state >> 16) & 0x7FFF;
  }
};

struct alignas(64) DiffusionPlane {
  // Two rows interleaved: pixel x of the row in slot s (4 or 5) is entry 2x + s. Entries 0..3
  // and from 2W + 4 on are margins that give the first pixel of a line its left or right
  // neighbour.
  std::unique_ptr<int32_t[]> store;
  int32_t currentSlot = 4;
  int32_t previousSlot = 5;
  int32_t directionFlag = 1;
  uint32_t blankIndex = 0;  // type 1: next start residual for a blank pixel
};

struct ErrorDiffusionState {
  int32_t type = 1;  // 1 or 6
  bool doubled = false;
  int32_t planeCount = 0;
  size_t inputWidth = 0;
  size_t outputWidth = 0;  // W: the input width, or twice it when doubled
  DiffusionPlane planes[kMaxHalftonePlanes];
  // G1 draws for pair A, G2 for pair B and for all colour planes run as one group, G3 for white.
  LineStartGenerator generators[3];
};

// Null when memory is short or planeCount is not 4 or 5.
std::unique_ptr<ErrorDiffusionState> CreateErrorDiffusion(int32_t type, size_t inputWidth, int32_t planeCount,
                                                          bool doubled);

// One line of planes 0..3 (all from G2), planes 0 and 1 (G1), planes 2 and 3 (G2) or plane 4
// (G3). The caller has checked the rows and that the engine has the planes.
void DiffuseColourPlanes(ErrorDiffusionState& state, const PlaneLine& input, PlaneLine& output);
void DiffuseGroup(ErrorDiffusionState& state, HalftoneGroup group, const PlaneLine& input, PlaneLine& output);

// One line of one plane from a line start index drawn beforehand (Draw() >> 3 of the plane's
// generator), so that the planes of a group can run apart once their draws are taken in order.
void DiffusePlaneFrom(ErrorDiffusionState& state, int plane, uint32_t start, const PlaneLine& input,
                      PlaneLine& output);

// Brings planes [firstPlane, endPlane) back to their starting state; the generators run on.
void ResetDiffusionPlanes(ErrorDiffusionState& state, int firstPlane, int endPlane);

}  // namespace imgproc

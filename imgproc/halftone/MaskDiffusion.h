// Halftone types 2, 3 and 5: mask-modulated error diffusion. Each plane is diffused line by line
// in alternating directions with a six-neighbour error filter over the current and the two
// previous lines; the threshold of every pixel is modulated by two constant noise masks, which
// each plane sees in its own orientation. Type 2 gives one bit per pixel, type 3 two-bit dot
// levels, type 5 two-bit levels on the colour planes and one bit on the white plane.
//
// The method numbers its planes K, C, M, Y, W (internal planes 0..4); internal plane i reads and
// writes line plane kLinePlaneOf[i]. The engine calls the method only through the functions
// below; pair A (internal 0, 1), pair B (2, 3) and the white plane (4) keep apart state and
// counters so that the three run at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "halftone/HalftoneFormat.h"
#include "halftone/MaskDiffusionParameters.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

constexpr int kLinePlaneOf[kMaxHalftonePlanes] = {0, 2, 3, 1, 4};

// Where a group of lines stands. Only the counters of the first plane of a group move.
struct MaskCounters {
  uint32_t phase = 0;   // which of the three error slots the next line writes
  uint32_t row = 0;     // Y: mask row, 0..255
  uint32_t column = 0;  // X: mask column, 0..255; carries over from line to line
  uint32_t line = 0;    // L: even lines run forward, odd lines backward
};

struct alignas(64) MaskPlane {
  // Three line rows interleaved cell by cell, with two margin cells on each side: pixel x
  // (-2 <= x < W + 2) has its slots 0, 1, 2 at entries 3 × (x + 2) + 0, 1, 2.
  std::unique_ptr<int16_t[]> errors;
  // Mask A in this plane's orientation.
  std::unique_ptr<int16_t[]> maskA;
  // The threshold base of every mask position, worked out at creation from mask B in this
  // plane's orientation and the band parameters, so that a pixel only reads it.
  std::unique_ptr<int16_t[]> thresholdBase;
  MaskPlaneParameters parameters;
  bool twoBit = false;
  MaskCounters counters;
};

struct MaskDiffusionState {
  int32_t type = 2;
  bool doubled = false;
  size_t inputWidth = 0;
  size_t outputWidth = 0;  // the input width, or twice it when doubled
  MaskBandParameters bands;
  MaskPlane planes[kMaxHalftonePlanes];
};

// Null when memory is short or the parameter file the type needs cannot be opened.
// halftoneFilePath is a NUL-terminated field of at most 260 bytes.
MaskDiffusionState* CreateMaskDiffusion(int32_t type, size_t inputWidth, bool doubled, bool whiteSwitch,
                                        int32_t halftoneFileOn, const char* halftoneFilePath);

// One line: the colour planes, all five planes in one pass (types 2 and 3 with both switches),
// or one group. Pair A writes line planes 0 and 2, pair B line planes 3 and 1, white plane 4.
// The caller has checked the rows.
void MaskDiffuseColourPlanes(MaskDiffusionState& state, const PlaneLine& input, PlaneLine& output);
void MaskDiffuseAllPlanes(MaskDiffusionState& state, const PlaneLine& input, PlaneLine& output);
void MaskDiffuseGroup(MaskDiffusionState& state, HalftoneGroup group, const PlaneLine& input,
                      PlaneLine& output);

// The planes of a group can also run apart: TakeMaskLine gives the counters a line of the group
// whose counters plane `first` keeps runs on, and moves them on to the next line; MaskDiffusePlane
// then runs one internal plane of that line on them.
MaskCounters TakeMaskLine(MaskDiffusionState& state, int first);
void MaskDiffusePlane(MaskDiffusionState& state, int plane, const MaskCounters& counters, const PlaneLine& input,
                      PlaneLine& output);

// Restarts the phase and the direction of every plane, or of one group's planes only. The error
// rows and the mask positions carry over.
void ResetMaskDiffusion(MaskDiffusionState& state);
void ResetMaskDiffusionGroup(MaskDiffusionState& state, HalftoneGroup group);

void DestroyMaskDiffusion(MaskDiffusionState* state);

}  // namespace imgproc

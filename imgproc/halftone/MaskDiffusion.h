// Halftone types 2, 3 and 5: mask-modulated error diffusion. The engine calls the method only
// through these functions; the method keeps the state of pair A, pair B and the white group apart
// so that the three run at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "halftone/HalftoneFormat.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

struct MaskDiffusionState;

// Null when memory is short or the parameter file the type needs cannot be opened.
// halftoneFilePath is a NUL-terminated field of at most 260 bytes.
MaskDiffusionState* CreateMaskDiffusion(int32_t type, size_t inputWidth, bool doubled, bool whiteSwitch,
                                        int32_t halftoneFileOn, const char* halftoneFilePath);

// One line: the colour planes, all five planes in one pass (types 2 and 3 with both switches),
// or one group. Pair A writes planes 0 and 2, pair B planes 3 and 1, white plane 4.
void MaskDiffuseColourPlanes(MaskDiffusionState& state, const PlaneLine& input, PlaneLine& output);
void MaskDiffuseAllPlanes(MaskDiffusionState& state, const PlaneLine& input, PlaneLine& output);
void MaskDiffuseGroup(MaskDiffusionState& state, HalftoneGroup group, const PlaneLine& input,
                      PlaneLine& output);

// The reset of every plane, and the reset of one group's planes and counters only.
void ResetMaskDiffusion(MaskDiffusionState& state);
void ResetMaskDiffusionGroup(MaskDiffusionState& state, HalftoneGroup group);

void DestroyMaskDiffusion(MaskDiffusionState* state);

}  // namespace imgproc

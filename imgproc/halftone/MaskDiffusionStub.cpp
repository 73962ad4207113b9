// Stand-in until mask-modulated error diffusion is built: no state can be made, so an engine of
// type 2, 3 or 5 fails to open with -141 instead of printing nothing. The file that implements
// MaskDiffusion.h replaces this one.
#include "halftone/MaskDiffusion.h"

namespace imgproc {

MaskDiffusionState* CreateMaskDiffusion(int32_t, size_t, bool, bool, int32_t, const char*) { return nullptr; }

void MaskDiffuseColourPlanes(MaskDiffusionState&, const PlaneLine&, PlaneLine&) {}
void MaskDiffuseAllPlanes(MaskDiffusionState&, const PlaneLine&, PlaneLine&) {}
void MaskDiffuseGroup(MaskDiffusionState&, HalftoneGroup, const PlaneLine&, PlaneLine&) {}
void ResetMaskDiffusion(MaskDiffusionState&) {}
void ResetMaskDiffusionGroup(MaskDiffusionState&, HalftoneGroup) {}
void DestroyMaskDiffusion(MaskDiffusionState*) {}

}  // namespace imgproc

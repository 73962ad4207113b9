// Halftone type 4: each sample's top two bits are its dot level (0..3), packed four pixels to a
// byte. Without state besides the doubled flag.
#pragma once

#include <cstddef>

#include "pipeline/PlaneLine.h"

namespace imgproc {

// Writes planes [firstPlane, endPlane) of one line of `inputWidth` samples; with `doubled` every
// level is written twice. The caller has checked the rows.
void DirectLevelsPass(const PlaneLine& input, PlaneLine& output, size_t inputWidth, bool doubled,
                      int firstPlane, int endPlane);

}  // namespace imgproc

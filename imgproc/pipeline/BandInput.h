// The pixels and the mask of one band as the separation reads them: rows of the pipeline's line
// width, R, G, B, and a mask byte a pixel. A narrower band is padded with white (which carries no
// ink), the RGBA form is split, and the transfer file supplies the mask of RGB bands.
#pragma once

#include <cstdint>
#include <vector>

#include "pipeline/ContextStages.h"

namespace imgproc {

struct BandInput {
  const uint8_t* rgb = nullptr;   // null: every line blank
  const uint8_t* mask = nullptr;  // null: no mask
};

// Fills the pipeline's RGB rows's mask rows when the caller's rows cannot be read as they are.
// 0 or the transfer reader's code.
int PrepareBandInput(ImageContext& context, const BandCall& call, BandInput& input);

}  // namespace imgproc

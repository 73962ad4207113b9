// One plane's raster record: its middle bytes in the descriptor's compression when that gains, else
// raw, with record 0x0B written whenever the stream's compression state flips.
#pragma once

#include <cstddef>
#include <cstdint>

#include "raster/RasterOutput.h"

namespace imgproc {

int WriteRasterPlane(RasterOutput& output, uint16_t code, int32_t leftBlank, int32_t rightBlank,
                     const uint8_t* data, size_t n);

}  // namespace imgproc

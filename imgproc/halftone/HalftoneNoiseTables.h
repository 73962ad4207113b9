// Constant tables shared by the error-diffusion halftone methods. Generated with a fixed seed by
// data/generators/halftone_noise_tables.py into HalftoneNoiseTables.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imgproc {

constexpr size_t kStartResidualCount = 256;
constexpr size_t kNoiseThresholdCount = 4096;

// Start residuals (R): -45..6, mean -12.5. Fill the error stores and, in the even-weight method,
// become the residual of blank pixels.
extern const int16_t kStartResiduals[kStartResidualCount];

// Noise thresholds (N) on the 0..255 scale: mostly 2, the rest spread evenly over 94..222.
extern const uint8_t kNoiseThresholds[kNoiseThresholdCount];

}  // namespace imgproc

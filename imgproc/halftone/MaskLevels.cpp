/*
 * Computes at compile time the table that turns an ink amount into its rounded level.
 */
#include "halftone/MaskDiffusionKernel.h"

namespace imgproc::maskdiffusion {
namespace {

// round(v × 1023 / 65280) in integers: floor((2 × v × 1023 + 65280) / (2 × 65280)).
constexpr std::array<int16_t, kFullInk + 1> MakeLevels() {
  std::array<int16_t, kFullInk + 1> levels{};
  for (int32_t v = 0; v <= kFullInk; ++v) {
    // The largest numerator, at full ink, is about 133.6 million and fits 32 bits.
    levels[static_cast<size_t>(v)] = static_cast<int16_t>((2 * v * kFullLevel + kFullInk) / (2 * kFullInk));
  }
  return levels;
}

}  // namespace

constinit const std::array<int16_t, kFullInk + 1> kLevels = MakeLevels();

}  // namespace imgproc::maskdiffusion

// The pixel rules of the noise-threshold error diffusion. Each takes a sample h (0..0xFF00),
// the residual p of the pixel visited before and u of the pixel above, gives the new residual n
// and returns the bit; k is the running index into the noise thresholds.
#pragma once

#include <cstdint>

#include "halftone/HalftoneFormat.h"
#include "halftone/HalftoneNoiseTables.h"

namespace imgproc::diffusion {

inline constexpr int32_t kDotEnergy = 0xFF0000;        // 255.0
inline constexpr int32_t kBlankDriftLimit = -0x30000;  // -3.0
inline constexpr int32_t kBlankDriftUp = 0x40000;      // 4.0
inline constexpr int32_t kBlankDriftDown = 0x950000;    // 149.0
inline constexpr uint32_t kNoiseMask = kNoiseThresholdCount - 1;
inline constexpr uint32_t kStartResidualMask = kStartResidualCount - 1;

// Type 6: the neighbour weights lean on the previous pixel as the ink gets lighter, the threshold
// rises with the ink, and a blank pixel's residual drifts instead of being replaced.
struct AdaptiveRule {
  uint32_t k;
  uint32_t Apply(int32_t h, int32_t p, int32_t u, int32_t& n) {
    const int32_t shift = h > 512 ? 1 : (h > 32 ? 2 : 3);
    const int32_t s = (p * ((1 << shift) - 1) + u) >> shift;
    n = h * 256 + s;
    const int32_t threshold = (kNoiseThresholds[k] + h / 320) * 65536;
    const bool full = h == kFullInk;
    const bool blank = h == 0;
    const bool dot = full || (!blank && n >= threshold);
    k = (k + (full || blank ? 0u : 1u)) & kNoiseMask;
    const int32_t drifted = n < kBlankDriftLimit ? n + kBlankDriftUp : n - kBlankDriftDown;
    n = blank ? drifted : (dot ? n - kDotEnergy : n);
    return dot ? 1u : 0u;
  }
};

// Type 1: even weights; a blank pixel takes the next start residual whatever its neighbours.
struct EvenRule {
  uint32_t k;
  uint32_t z;
  uint32_t Apply(int32_t h, int32_t p, int32_t u, int32_t& n) {
    n = h * 256 + ((p + u) >> 1);
    const int32_t threshold = kNoiseThresholds[k] * 65536;
    const bool full = h == kFullInk;
    const bool blank = h == 0;
    const bool dot = full || (!blank && n >= threshold);
    k = (k + (full ? 0u : 1u)) & kNoiseMask;
    const int32_t fresh = kStartResiduals[z] * 65536;
    z = (z + (blank ? 1u : 0u)) & kStartResidualMask;
    n = blank ? fresh : (dot ? n - kDotEnergy : n);
    return dot ? 1u : 0u;
  }
};

}  // namespace imgproc::diffusion

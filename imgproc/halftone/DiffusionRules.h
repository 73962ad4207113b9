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
inline constexpr int32_t kBlankDriftDown = 0x950000;   // 149.0
inline constexpr uint32_t kNoiseMask = kNoiseThresholdCount - 1;
inline constexpr uint32_t kStartResidualMask = kStartResidualCount - 1;

// Both rules end in one comparison of the new residual n with a limit and one of two
// adjustments, worked out from the sample before n is known: the chain from one pixel's residual
// to the next stays short. The choices are made with masks rather than branches, since whether a
// pixel dots is as good as random.

// All bits set when `condition` holds, else none.
inline int32_t MaskOf(bool condition) { return -static_cast<int32_t>(condition); }

inline int32_t Choose(int32_t mask, int32_t ifSet, int32_t ifClear) {
  return (ifSet & mask) | (ifClear & ~mask);
}

// Type 6: the neighbour weights lean on the previous pixel as the ink gets lighter, the threshold
// rises with the ink, and a blank pixel's residual drifts instead of being replaced.
struct AdaptiveRule {
  uint32_t k;

  // What the rule takes from the sample alone. A doubled line puts each sample on two pixels,
  // which then share it.
  struct Sample {
    int32_t shift;       // (p + u) >> 1, (3p + u) >> 2 or (7p + u) >> 3
    int32_t fixed;       // all bits on a blank or a full sample: the limit does not follow the noise
    int32_t fixedLimit;  // that limit: the blank drift limit, or none for full ink
    int32_t offset;      // the threshold's rise with the ink
    int32_t base;
    int32_t above;
    int32_t below;
    int32_t blank;
    uint32_t advance;  // full and blank samples step over a noise value
  };

  static Sample Prepare(int32_t h) {
    const int32_t full = MaskOf(h == kFullInk);
    const int32_t blank = MaskOf(h == 0);
    return Sample{h > 512 ? 1 : (h > 32 ? 2 : 3),
                  full | blank,
                  Choose(blank, kBlankDriftLimit, INT32_MIN),
                  h / 320 * 65536,
                  h * 256,
                  Choose(blank, kBlankDriftDown, kDotEnergy),
                  blank & -kBlankDriftUp,
                  blank,
                  1 + static_cast<uint32_t>(full | blank)};
  }

  uint32_t Step(const Sample& s, int32_t p, int32_t u, int32_t& n) {
    const int32_t threshold = static_cast<int32_t>(kNoiseThresholds[k]) * 65536 + s.offset;
    const int32_t limit = Choose(s.fixed, s.fixedLimit, threshold);
    k = (k + s.advance) & kNoiseMask;
    const int32_t weighted = static_cast<int32_t>(static_cast<uint32_t>(p) << s.shift) - p + u;
    n = s.base + (weighted >> s.shift);
    const int32_t over = MaskOf(n >= limit);
    n -= Choose(over, s.above, s.below);
    return static_cast<uint32_t>(over & ~s.blank) & 1u;
  }

  uint32_t Apply(int32_t h, int32_t p, int32_t u, int32_t& n) { return Step(Prepare(h), p, u, n); }
};

// Type 1: even weights; a blank pixel takes the next start residual whatever its neighbours.
struct EvenRule {
  uint32_t k;
  uint32_t z;
  uint32_t Apply(int32_t h, int32_t p, int32_t u, int32_t& n) {
    const int32_t full = MaskOf(h == kFullInk);
    const int32_t blank = MaskOf(h == 0);
    const int32_t limit = Choose(full, INT32_MIN, kNoiseThresholds[k] * 65536);
    k = (k + 1 + static_cast<uint32_t>(full)) & kNoiseMask;
    const int32_t fresh = kStartResiduals[z] * 65536;
    z = (z - static_cast<uint32_t>(blank)) & kStartResidualMask;
    n = h * 256 + ((p + u) >> 1);
    const int32_t over = MaskOf(n >= limit);
    n = Choose(blank, fresh, n - (over & kDotEnergy));
    return static_cast<uint32_t>(over & ~blank) & 1u;
  }
};

}  // namespace imgproc::diffusion

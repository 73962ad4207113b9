// The pixel arithmetic of the mask-modulated error diffusion: the level scale, the threshold base
// that mask B gives a pixel, and the one-bit and two-bit dot rules. Errors and thresholds are
// 16-bit values that wrap; files and printers rely on that, so every 16-bit step is spelled out.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "halftone/HalftoneFormat.h"
#include "halftone/MaskDiffusionParameters.h"

namespace imgproc::maskdiffusion {

// One full dot on the level scale.
constexpr int32_t kFullLevel = 1023;

// Levels of the samples 0..0xFF00: round(v × 1023 / 65280).
extern const std::array<int16_t, kFullInk + 1> kLevels;

// Amounts above full ink would read past the level table; they count as full ink.
inline int32_t LevelOf(uint16_t sample) {
  return kLevels[static_cast<size_t>(std::min<int32_t>(sample, kFullInk))];
}

inline int16_t Wrap16(int32_t v) { return static_cast<int16_t>(v); }

// The threshold base u of a pixel from b1 = B[Y][X] and b2 = B[Y][255 - X]. b1 picks the band:
// the lower band centres the threshold near 0, the upper band near 4 × P1. Shift counts are taken
// modulo 32, as a wider shift has no meaning.
inline int16_t ThresholdBase(int16_t b1, int16_t b2, const MaskBandParameters& bands, bool twoBit) {
  int16_t o;
  if (b1 < bands.p2) {
    o = Wrap16((b2 >> (bands.p4 & 31)) + 2);
  } else {
    o = std::max<int16_t>(Wrap16((b2 >> (bands.p3 & 31)) + bands.p1 + 2), 2);
  }
  if (!twoBit) return Wrap16(4 * std::min<int16_t>(o, 255));
  if (o >= 255) return 1020;
  return std::max<int16_t>(Wrap16(4 * o), 2);
}

// The dot rules below are written as selects of values that are all worked out first, rather than
// as a cascade of branches: whether a pixel dots is as good as random.

// A blank pixel never dots; its error creeps up by one and bleeds off WB once it reaches the
// threshold, so that blank areas do not store up error for the ink that follows.
inline int16_t BlankError(int16_t t, int16_t u, const MaskPlaneParameters& q) {
  const int16_t up = Wrap16(t + 1);
  return up >= u + q.z ? Wrap16(up - q.wb) : up;
}

// Light ink leaves the error negative for long stretches. At the sparse positions of mask A a
// strongly negative error still places a dot, so that highlights do not break up into empty
// patches; the stronger the deficit, the more energy the dot takes (0: no sparse dot).
inline int32_t SparseEnergy(int16_t t, const MaskPlaneParameters& q) {
  const bool strong = t < -(q.wb / 4);
  const bool weak = t < -(q.wb / 16);
  return strong ? q.wb : (weak ? q.e3 : 0);
}
inline bool SparseDot(int16_t t, const MaskPlaneParameters& q) { return t < -(q.wb / 4) || t < -(q.wb / 16); }

// The error of an inked pixel after its dot: it never claims more ink than the pixel has.
inline int16_t InkedError(int16_t t, int32_t energy, int32_t c) {
  return static_cast<int16_t>(std::min<int32_t>(Wrap16(t - energy), c));
}

// t = c + (S >> 3) on entry, the error to store on return. Returns the bit.
inline uint32_t OneBitPixel(int32_t c, int16_t& t, int16_t u, int16_t a, const MaskPlaneParameters& q) {
  const bool blank = c == 0;
  const bool sparse = a < 2;
  const bool dot = t >= u + q.t1;
  const int32_t sparseEnergy = sparse ? SparseEnergy(t, q) : 0;
  const int32_t energy = dot ? q.e1 : sparseEnergy;
  const bool anyDot = dot || (sparse && SparseDot(t, q));
  t = blank ? BlankError(t, u, q) : InkedError(t, energy, c);
  return !blank && anyDot ? 1u : 0u;
}

// As OneBitPixel, with three dot sizes; returns the level 0..3. The largest dot whose threshold the
// error reaches wins.
inline uint32_t TwoBitPixel(int32_t c, int16_t& t, int16_t u, int16_t a, const MaskPlaneParameters& q) {
  const bool blank = c == 0;
  const bool sparse = a < 1;
  const bool large = t >= u + q.t1;
  const bool middle = t >= u + q.t2;
  const bool small = t >= u + q.t3;
  const int32_t sparseEnergy = sparse ? SparseEnergy(t, q) : 0;
  const uint32_t sparseLevel = sparse && SparseDot(t, q) ? 1u : 0u;
  const int32_t energy = large ? q.e1 : (middle ? q.e2 : (small ? q.e3 : sparseEnergy));
  const uint32_t level = large ? 3u : (middle ? 2u : (small ? 1u : sparseLevel));
  t = blank ? BlankError(t, u, q) : InkedError(t, energy, c);
  return blank ? 0u : level;
}

}  // namespace imgproc::maskdiffusion

// The pixel arithmetic of the mask-modulated error diffusion: the level scale, the threshold base
// that mask B gives a pixel, and the one-bit and two-bit dot rules. Errors and thresholds are
// 16-bit values that wrap; files and printers rely on that, so every 16-bit step is spelled out.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "halftone/DiffusionRules.h"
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

// The dot rules below decide with masks rather than branches: whether a pixel dots is as good as
// random, and a mispredicted branch per pixel costs more than working out every case. Each rule
// computes the outcome of every case and keeps the one its priority picks.

using diffusion::Choose;
using diffusion::MaskOf;

// A blank pixel never dots; its error creeps up by one and bleeds off WB once it reaches the
// threshold, so that blank areas do not store up error for the ink that follows.
inline int16_t BlankError(int16_t t, int16_t u, const MaskPlaneParameters& q) {
  const int16_t up = Wrap16(t + 1);
  return Wrap16(up - (MaskOf(up >= u + q.z) & q.wb));
}

// Light ink leaves the error negative for long stretches. At the sparse positions of mask A a
// strongly negative error still places a dot, so that highlights do not break up into empty
// patches; the stronger the deficit, the more energy the dot takes. `sparse` is the mask of a
// sparse position; gives the mask of a sparse dot and the energy it takes (0 without one).
struct SparseOutcome {
  int32_t dot;
  int32_t energy;
};
inline SparseOutcome SparseDot(int16_t t, int32_t sparse, const MaskPlaneParameters& q) {
  const int32_t strong = MaskOf(t < -(q.wb / 4));
  const int32_t weak = MaskOf(t < -(q.wb / 16));
  return {sparse & (strong | weak), sparse & Choose(strong, q.wb, weak & q.e3)};
}

// The error of an inked pixel after its dot: it never claims more ink than the pixel has.
inline int16_t InkedError(int16_t t, int32_t energy, int32_t c) {
  return static_cast<int16_t>(std::min<int32_t>(Wrap16(t - energy), c));
}

// t = c + (S >> 3) on entry, the error to store on return. Returns the bit.
inline uint32_t OneBitPixel(int32_t c, int16_t& t, int16_t u, int16_t a, const MaskPlaneParameters& q) {
  const int32_t blank = MaskOf(c == 0);
  const int32_t dot = MaskOf(t >= u + q.t1);
  const SparseOutcome sparse = SparseDot(t, ~dot & MaskOf(a < 2), q);
  const int32_t energy = Choose(dot, q.e1, sparse.energy);
  t = static_cast<int16_t>(Choose(blank, BlankError(t, u, q), InkedError(t, energy, c)));
  return static_cast<uint32_t>((dot | sparse.dot) & ~blank) & 1u;
}

// As OneBitPixel, with three dot sizes; returns the level 0..3. The largest dot whose threshold the
// error reaches wins.
inline uint32_t TwoBitPixel(int32_t c, int16_t& t, int16_t u, int16_t a, const MaskPlaneParameters& q) {
  const int32_t blank = MaskOf(c == 0);
  const int32_t large = MaskOf(t >= u + q.t1);
  const int32_t middle = MaskOf(t >= u + q.t2);
  const int32_t small = MaskOf(t >= u + q.t3);
  const SparseOutcome sparse = SparseDot(t, ~(large | middle | small) & MaskOf(a < 1), q);
  int32_t level = sparse.dot & 1;
  int32_t energy = sparse.energy;
  level = Choose(small, 1, level);
  energy = Choose(small, q.e3, energy);
  level = Choose(middle, 2, level);
  energy = Choose(middle, q.e2, energy);
  level = Choose(large, 3, level);
  energy = Choose(large, q.e1, energy);
  t = static_cast<int16_t>(Choose(blank, BlankError(t, u, q), InkedError(t, energy, c)));
  return static_cast<uint32_t>(level & ~blank);
}

}  // namespace imgproc::maskdiffusion

// One line of one plane of the mask-modulated error diffusion. Kept apart from the line passes so
// that the benchmark can run it beside other forms of the same loop.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "halftone/HalftoneMasks.h"
#include "halftone/MaskDiffusionKernel.h"

namespace imgproc::maskdiffusion {

// The rows of one line: the three error rows are interleaved cell by cell (stride 3), each pointer
// at pixel 0 of its slot; the margin cells at pixels -2, -1, W and W + 1 are readable. The mask
// rows hold the 256 positions of the line's mask row.
struct MaskRowInput {
  int16_t* current;
  const int16_t* previous;
  const int16_t* beforePrevious;
  const int16_t* maskRow;
  const int16_t* baseRow;
  const uint16_t* samples;
  uint8_t* out;
  size_t pixels;
  uint32_t column;  // mask position of the first visited pixel
};

// LevelOf worked out instead of looked up: the table spans 128 KiB, and on photo-like lines its
// reads miss the first-level cache where the row's errors and samples already sit. The multiplier
// and the rounding term give round(v × 1023 / 65280) for every v of 0..65280, as the table does.
inline int32_t LevelOfArithmetic(uint32_t sample) {
  const uint64_t v = std::min<uint32_t>(sample, kFullInk);
  return static_cast<int32_t>((v * 16826561u + 536870880u) >> 30);
}

// The same pixel rules as OneBitPixel and TwoBitPixel. The common pixel (inked, not at a sparse
// position) takes a short path whose dot decisions are masks; blank pixels and sparse positions
// take the full rules behind one well-predicted branch. What does not depend on the error of the
// pixel before is worked out ahead of it, and each output byte is gathered in a register.
//
// Ordered (two-bit only): T1 >= T2 >= T3, and energies that keep the error after any dot within
// 16 bits, as parameter files have them. A pixel that reaches one limit then reaches every smaller
// one, so its level is the number of limits it reaches and its energy a sum of steps.
template <bool Forward, bool Doubled, bool TwoBit, bool Ordered>
void DiffuseMaskRowWith(const MaskRowInput& in, const MaskPlaneParameters& q) {
  constexpr ptrdiff_t kDir = Forward ? 1 : -1;
  constexpr int kBits = TwoBit ? 2 : 1;
  constexpr uint32_t kPerByte = 8 / kBits;
  int16_t* __restrict current = in.current;
  const int16_t* __restrict previous = in.previous;
  const int16_t* __restrict beforePrevious = in.beforePrevious;
  const int16_t* __restrict maskRow = in.maskRow;
  const int16_t* __restrict baseRow = in.baseRow;
  const uint16_t* __restrict samples = in.samples;
  uint8_t* __restrict out = in.out;
  const ptrdiff_t pixels = static_cast<ptrdiff_t>(in.pixels);

  const int32_t sparseMax = TwoBit ? 1 : 2;  // positions of mask A below this are sparse
  const int32_t t1 = q.t1, t2 = q.t2, t3 = q.t3, e1 = q.e1, e2 = q.e2, e3 = q.e3;
  const int32_t stepMiddle = e2 - e3, stepLarge = e1 - e2;

  const ptrdiff_t first = Forward ? 0 : pixels - 1;
  int32_t last = current[3 * (first - kDir)];
  int32_t beforeLast = current[3 * (first - 2 * kDir)];
  // What the line's 256 mask positions give the common pixel, worked out once per line: the dot
  // limits u + T (held in 16 bits: t lies within -4096..5118, so a limit beyond 16 bits compares
  // alike when clamped), and a gate that sends blank pixels (c = 0) and sparse positions to the
  // full rules with one comparison, c <= gate.
  struct Position {
    int16_t large, middle, small, gate;
  };
  Position positions[kMaskSide];
  auto clamp16 = [](int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); };
  for (size_t k = 0; k < kMaskSide; ++k) {
    const int32_t u = baseRow[k];
    positions[k] = {clamp16(u + t1), clamp16(u + t2), clamp16(u + t3),
                    static_cast<int16_t>(maskRow[k] < sparseMax ? INT16_MAX : 0)};
  }
  uint32_t x0 = in.column;
  // One pixel at x; returns its bit or level.
  auto pixel = [&](ptrdiff_t x) __attribute__((always_inline)) {
    const int16_t* p = previous + 3 * x;
    // Everything in the error sum but the error of the pixel just before, which comes in last.
    const int32_t known = 2 * p[0] + beforePrevious[3 * x] + p[3] + p[-3] + beforeLast;
    const int32_t c = LevelOfArithmetic(samples[Doubled ? x >> 1 : x]);
    const Position position = positions[x0];
    const uint32_t at = x0;
    x0 = (Forward ? x0 + 1 : x0 - 1) & (kMaskSide - 1);
    // The low 16 bits of the sum, signed, divided by 8 and rounded down. c + (sum >> 3) lies
    // within -4096..5118 and needs no wrapping.
    const auto sum = static_cast<uint32_t>(known + 2 * last);
    const int16_t t = static_cast<int16_t>(c + (static_cast<int32_t>(sum << 16) >> 19));
    int16_t stored;
    uint32_t value;
    if (c <= position.gate) [[unlikely]] {
      // Blank pixels come in stretches and sparse positions are one in 256: a branch that is
      // nearly always taken the same way costs less than working out their rules at every pixel.
      stored = t;
      value = TwoBit ? TwoBitPixel(c, stored, baseRow[at], maskRow[at], q)
                     : OneBitPixel(c, stored, baseRow[at], maskRow[at], q);
    } else if constexpr (TwoBit && Ordered) {
      // Masks from the sign of the difference, -1 below a limit and 0 at or above it: a subtraction
      // and a shift, where a comparison takes four steps, on the chain that runs from pixel to pixel.
      const int32_t belowLarge = (static_cast<int32_t>(t) - position.large) >> 31;
      const int32_t belowMiddle = (static_cast<int32_t>(t) - position.middle) >> 31;
      const int32_t belowSmall = (static_cast<int32_t>(t) - position.small) >> 31;
      value = static_cast<uint32_t>(3 + belowLarge + belowMiddle + belowSmall);
      // The error after the largest dot, given back what each limit not reached saves. The
      // parameters keep it within 16 bits, so that it needs no wrapping.
      const int32_t rebate = (belowSmall & e3) + (belowMiddle & stepMiddle) + (belowLarge & stepLarge);
      stored = static_cast<int16_t>(std::min<int32_t>((t - e1) + rebate, c));
    } else if constexpr (TwoBit) {
      // Whether and how large the pixel dots is as good as random: masks, not branches.
      const int32_t large = -static_cast<int32_t>(t >= position.large);
      const int32_t middle = -static_cast<int32_t>(t >= position.middle);
      const int32_t small = -static_cast<int32_t>(t >= position.small);
      const int32_t energy = (large & e1) | (~large & ((middle & e2) | (~middle & small & e3)));
      value = static_cast<uint32_t>((large & 3) | (~large & ((middle & 2) | (~middle & small & 1))));
      stored = static_cast<int16_t>(std::min<int32_t>(Wrap16(t - energy), c));
    } else {
      const int32_t dot = -static_cast<int32_t>(t >= position.large);
      value = static_cast<uint32_t>(dot) & 1u;
      stored = static_cast<int16_t>(std::min<int32_t>(Wrap16(t - (dot & e1)), c));
    }
    current[3 * x] = stored;
    beforeLast = last;
    last = stored;
    return value;
  };
  // Bytes hold kPerByte pixels, first pixel in the most significant bits whatever the direction.
  const ptrdiff_t fullBytes = pixels / static_cast<ptrdiff_t>(kPerByte);
  const auto used = static_cast<uint32_t>(in.pixels % kPerByte);  // pixels of the last, partial byte
  auto partial = [&]() {
    uint32_t acc = 0;
    for (uint32_t j = 0; j < used; ++j) {
      const ptrdiff_t x = fullBytes * static_cast<ptrdiff_t>(kPerByte) + static_cast<ptrdiff_t>(Forward ? j : used - 1 - j);
      const uint32_t v = pixel(x);
      acc |= v << (kBits * (kPerByte - 1 - (static_cast<uint32_t>(x) % kPerByte)));
    }
    out[fullBytes] = static_cast<uint8_t>(acc);
  };
  if (!Forward && used != 0) partial();
  for (ptrdiff_t n = 0; n < fullBytes; ++n) {
    const ptrdiff_t byte = Forward ? n : fullBytes - 1 - n;
    const ptrdiff_t base = byte * static_cast<ptrdiff_t>(kPerByte);
    uint32_t acc = 0;
#pragma GCC unroll 8
    for (uint32_t j = 0; j < kPerByte; ++j) {
      const uint32_t k = Forward ? j : kPerByte - 1 - j;
      acc |= pixel(base + k) << (kBits * (kPerByte - 1 - k));
    }
    out[byte] = static_cast<uint8_t>(acc);
  }
  if (Forward && used != 0) partial();
}

// Whether the ordered path gives the same errors as the full rules: t lies within -4096..5118, so
// t - E stays within 16 bits for every energy E of -27649..28672.
inline bool OrderedRulesApply(const MaskPlaneParameters& q) {
  auto keepsWithin16Bits = [](int32_t energy) { return energy >= -27649 && energy <= 28672; };
  return q.t1 >= q.t2 && q.t2 >= q.t3 && keepsWithin16Bits(q.e1) && keepsWithin16Bits(q.e2) &&
         keepsWithin16Bits(q.e3);
}

template <bool Forward, bool Doubled, bool TwoBit>
void DiffuseMaskRow(const MaskRowInput& in, const MaskPlaneParameters& q) {
  if (TwoBit && OrderedRulesApply(q)) {
    DiffuseMaskRowWith<Forward, Doubled, TwoBit, true>(in, q);
  } else {
    DiffuseMaskRowWith<Forward, Doubled, TwoBit, false>(in, q);
  }
}

}  // namespace imgproc::maskdiffusion

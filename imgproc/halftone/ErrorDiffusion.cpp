/*
 * Halftones one line at a time by error diffusion, giving one bit per output pixel.
 * DiffuseColourPlanes and DiffuseGroup draw a noise start for each plane and go through
 * DiffusePlaneFrom, which picks the direction and the rule and runs the row loop. Each plane keeps
 * its current and previous residual rows interleaved in one store, and swapping the two slots
 * after a line makes the new row the one above the next. Lines must therefore come in page order.
 */
#include "halftone/ErrorDiffusion.h"

#include <algorithm>
#include <new>

#include "halftone/DiffusionRules.h"
#include "halftone/HalftoneNoiseTables.h"

namespace imgproc {
namespace {

using diffusion::AdaptiveRule;
using diffusion::EvenRule;

// One line of one plane. `cur` and `prev` point at pixel 0 of the current and the previous row
// (stride 2); pixels is W. Bits land at their place whatever the direction.
// A doubled line whose rule can prepare a sample once for its two pixels. `pixels` is even; the
// pixels, their order and their bits are those of DiffuseRow.
template <bool Forward, typename Rule>
void DiffuseDoubledRow(const uint16_t* samples, uint8_t* out, int32_t* cur, const int32_t* prev, size_t pixels,
                       Rule& rule) {
  // The residual before the first pixel comes from the margin beside the row, which holds start
  // residuals from FillPlane and is not written by the row loops.
  int32_t p = Forward ? cur[-2] : cur[2 * pixels];
  uint32_t acc = 0;
  const size_t count = pixels / 2;
  for (size_t i = 0; i < count; ++i) {
    const size_t s = Forward ? i : count - 1 - i;
    const auto sample = Rule::Prepare(std::min<int32_t>(samples[s], kFullInk));
    const size_t first = Forward ? 2 * s : 2 * s + 1;
    const size_t second = Forward ? 2 * s + 1 : 2 * s;
    int32_t n;
    const uint32_t dot1 = rule.Step(sample, p, prev[2 * first], n);
    cur[2 * first] = n;
    // Step takes the previous residual by value, so n can serve as both its input and its result.
    const uint32_t dot2 = rule.Step(sample, n, prev[2 * second], n);
    cur[2 * second] = n;
    p = n;
    if constexpr (Forward) {
      acc = acc << 2 | dot1 << 1 | dot2;
      if ((second & 7) == 7) {
        out[second >> 3] = static_cast<uint8_t>(acc);
        acc = 0;
      }
    } else {
      // Backward bits enter from the top: the later, left pixel goes to bit 7, and after four
      // pairs pixel 7 of the byte has moved down to bit 0.
      acc = acc >> 2 | dot1 << 6 | dot2 << 7;
      if ((second & 7) == 0) {
        out[second >> 3] = static_cast<uint8_t>(acc);
        acc = 0;
      }
    }
  }
  // A forward row of 10 pixels ends with two bits in acc, which are shifted by 6 to the top of the
  // last byte.
  if (Forward && pixels % 8 != 0) out[pixels >> 3] = static_cast<uint8_t>(acc << (8 - pixels % 8));
}

template <bool Forward, bool Doubled, typename Rule>
void DiffuseRow(const uint16_t* samples, uint8_t* out, int32_t* cur, const int32_t* prev, size_t pixels,
                Rule& rule) {
  // Only a rule with a Prepare, here AdaptiveRule, takes the doubled loop. EvenRule stays in the
  // loop below, which reads each sample twice through x >> 1.
  if constexpr (Doubled && requires { Rule::Prepare(0); }) {
    if (pixels % 2 == 0) {
      DiffuseDoubledRow<Forward>(samples, out, cur, prev, pixels, rule);
      return;
    }
  }
  int32_t p = Forward ? cur[-2] : cur[2 * pixels];
  uint32_t acc = 0;
  for (size_t i = 0; i < pixels; ++i) {
    const size_t x = Forward ? i : pixels - 1 - i;
    // Amounts above full ink count as full ink; left as they are they would grow the residuals
    // without bound.
    const int32_t h = std::min<int32_t>(samples[Doubled ? x >> 1 : x], kFullInk);
    int32_t n;
    const uint32_t dot = rule.Apply(h, p, prev[2 * x], n);
    cur[2 * x] = n;
    p = n;
    if constexpr (Forward) {
      acc = acc << 1 | dot;
      if ((x & 7) == 7) {
        out[x >> 3] = static_cast<uint8_t>(acc);
        acc = 0;
      }
    } else {
      // No tail is needed backward: of 10 pixels, 9 and 8 come first and stand in bits 6 and 7
      // when x = 8 writes the byte.
      acc = acc >> 1 | dot << 7;
      if ((x & 7) == 0) {
        out[x >> 3] = static_cast<uint8_t>(acc);
        acc = 0;
      }
    }
  }
  if (Forward && pixels % 8 != 0) out[pixels >> 3] = static_cast<uint8_t>(acc << (8 - pixels % 8));
}

template <typename Rule>
void DiffuseRowIn(bool forward, bool doubled, const uint16_t* samples, uint8_t* out, int32_t* cur,
                  const int32_t* prev, size_t pixels, Rule& rule) {
  if (forward) {
    if (doubled) {
      DiffuseRow<true, true>(samples, out, cur, prev, pixels, rule);
    } else {
      DiffuseRow<true, false>(samples, out, cur, prev, pixels, rule);
    }
  } else {
    if (doubled) {
      DiffuseRow<false, true>(samples, out, cur, prev, pixels, rule);
    } else {
      DiffuseRow<false, false>(samples, out, cur, prev, pixels, rule);
    }
  }
}

}  // namespace

// The rules index the noise thresholds with start before any mask is applied, so it must be below
// kNoiseThresholdCount.
void DiffusePlaneFrom(ErrorDiffusionState& state, int plane, uint32_t start, const PlaneLine& input,
                      PlaneLine& output) {
  DiffusionPlane& d = state.planes[plane];
  // Colour planes begin forward after a reset, the white plane backward; each then alternates.
  const bool flagSet = d.directionFlag == 1;
  const bool forward = plane == kWhitePlane ? !flagSet : flagSet;
  d.directionFlag = flagSet ? 0 : 1;

  int32_t* cur = d.store.get() + d.currentSlot;
  const int32_t* prev = d.store.get() + d.previousSlot;
  const uint16_t* samples = input.Samples(plane);
  uint8_t* out = output.Bytes(plane);
  if (state.type == 6) {
    AdaptiveRule rule{start};
    DiffuseRowIn(forward, state.doubled, samples, out, cur, prev, state.outputWidth, rule);
  } else {
    EvenRule rule{start, d.blankIndex};
    DiffuseRowIn(forward, state.doubled, samples, out, cur, prev, state.outputWidth, rule);
    // The place in the start residuals carries on to the next line, while the threshold index is
    // dropped, as DiffusePlane draws a new one.
    d.blankIndex = rule.z;
  }
  std::swap(d.currentSlot, d.previousSlot);
}

namespace {

void DiffusePlane(ErrorDiffusionState& state, int plane, LineStartGenerator& generator,
                  const PlaneLine& input, PlaneLine& output) {
  DiffusePlaneFrom(state, plane, generator.Draw() >> 3, input, output);
}

void FillPlane(DiffusionPlane& d, size_t outputWidth) {
  // The extra entries hold the margins. With 100 pixels the store has 216 entries: one row's
  // pixels take 4 to 202 in steps of 2, the other's 5 to 203, and the row loops read the margins
  // at 2, 3, 204 and 205.
  const size_t entries = 2 * (outputWidth + 8);
  for (size_t j = 0; j < entries; ++j)
    d.store[j] = kStartResiduals[j & diffusion::kStartResidualMask] * 65536;
  d.currentSlot = 4;
  d.previousSlot = 5;
  d.directionFlag = 1;
  d.blankIndex = 0;
}

}  // namespace

std::unique_ptr<ErrorDiffusionState> CreateErrorDiffusion(int32_t type, size_t inputWidth, int32_t planeCount,
                                                          bool doubled) {
  // The state comes back whole or not at all: another plane count or a failed allocation gives
  // null.
  if (planeCount != kColourPlaneCount && planeCount != kMaxHalftonePlanes) return nullptr;
  std::unique_ptr<ErrorDiffusionState> state(new (std::nothrow) ErrorDiffusionState);
  if (!state) return nullptr;
  state->type = type;
  state->doubled = doubled;
  state->planeCount = planeCount;
  state->inputWidth = inputWidth;
  state->outputWidth = doubled ? 2 * inputWidth : inputWidth;
  for (int plane = 0; plane < planeCount; ++plane) {
    DiffusionPlane& d = state->planes[plane];
    d.store.reset(new (std::nothrow) int32_t[2 * (state->outputWidth + 8)]);
    if (!d.store) return nullptr;
    FillPlane(d, state->outputWidth);
  }
  return state;
}

void DiffuseColourPlanes(ErrorDiffusionState& state, const PlaneLine& input, PlaneLine& output) {
  for (int plane = 0; plane < kColourPlaneCount; ++plane) {
    // The colour planes share generators[1] in plane order, so plane 2 gets the third draw of a
    // line here but the first in DiffuseGroup's PairB.
    DiffusePlane(state, plane, state.generators[1], input, output);
  }
}

// Each group has its own planes and generator, so the order of the groups does not change the
// dots; within a pair the plane order decides which draw each plane gets.
void DiffuseGroup(ErrorDiffusionState& state, HalftoneGroup group, const PlaneLine& input,
                  PlaneLine& output) {
  switch (group) {
    case HalftoneGroup::PairA:
      DiffusePlane(state, 0, state.generators[0], input, output);
      DiffusePlane(state, 1, state.generators[0], input, output);
      break;
    case HalftoneGroup::PairB:
      DiffusePlane(state, 2, state.generators[1], input, output);
      DiffusePlane(state, 3, state.generators[1], input, output);
      break;
    case HalftoneGroup::White:
      DiffusePlane(state, kWhitePlane, state.generators[2], input, output);
      break;
  }
}

void ResetDiffusionPlanes(ErrorDiffusionState& state, int firstPlane, int endPlane) {
  // The range is cut to planeCount because planes beyond it have no store to fill. The generators
  // are left as they are, so the noise draws go on across a reset.
  for (int plane = firstPlane; plane < std::min(endPlane, state.planeCount); ++plane) {
    FillPlane(state.planes[plane], state.outputWidth);
  }
}

}  // namespace imgproc

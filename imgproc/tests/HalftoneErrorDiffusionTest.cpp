/*
 * Checks error diffusion at two levels. First the per-pixel rules are called directly with chosen
 * neighbour residuals, to pin down thresholds, weights, rounding and index wrap. Then whole
 * engines run line by line against a slow model that keeps its own residuals, scan directions and
 * noise generators, and must produce the same bits. The remaining tests read the engine's stored
 * state to check where residuals live, which margin starts a line and what a reset restores.
 * Residuals and generators carry over between lines, so the order of calls matters throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HalftoneTestSupport.h"
#include "halftone/DiffusionRules.h"
#include "halftone/ErrorDiffusion.h"
#include "halftone/HalftoneNoiseTables.h"

namespace imgproc {
namespace {

using halftone_test::BitAt;
using halftone_test::EngineOptions;
using halftone_test::InputLine;
using halftone_test::MakeEngine;
using halftone_test::OutputLine;
using halftone_test::SampleSource;

// Residuals have 16 fraction bits. Samples have 8, so they are multiplied by 256 before being
// added: full ink 0xFF00 becomes 0xFF0000, which is 255.0, the amount a dot takes away.
constexpr int32_t kOne = 65536;  // 1.0 in residual units

// ---- Pixel rules ----------------------------------------------------------------------------

TEST(HalftoneDiffusionRules, FullInkAlwaysDotsKeepsTheIndexAndTheExcess) {
  // Full ink skips the threshold test, so even a residual of -200.0 cannot suppress the dot, and
  // neither rule moves its noise index or blank index.
  for (int32_t p : {-200 * kOne, 0, 100 * kOne}) {
    diffusion::AdaptiveRule adaptive{17};
    int32_t n = 0;
    EXPECT_EQ(adaptive.Apply(kFullInk, p, p, n), 1u);
    EXPECT_EQ(n, p);  // 255.0 + p - 255.0
    EXPECT_EQ(adaptive.k, 17u);

    diffusion::EvenRule even{4095, 3};
    EXPECT_EQ(even.Apply(kFullInk, p, p, n), 1u);
    EXPECT_EQ(n, p);
    EXPECT_EQ(even.k, 4095u);
    EXPECT_EQ(even.z, 3u);
  }
}

// A blank pixel loses 149.0 until the sum falls below -3.0, and then gains 4.0. Exactly -3.0 still
// goes down, to -152.0, while one unit less goes up, to one unit under 1.0.
TEST(HalftoneDiffusionRules, AdaptiveBlankPixelsDriftAndNeverDot) {
  struct Case {
    int32_t sum, stored;
  };
  // With equal neighbours the weighted sum is the neighbours' value.
  for (const Case c : {Case{-3 * kOne, -152 * kOne}, Case{0, -149 * kOne}, Case{10 * kOne, -139 * kOne},
                       Case{-3 * kOne - 1, kOne - 1}, Case{-300 * kOne, -296 * kOne}}) {
    diffusion::AdaptiveRule rule{5};
    int32_t n = 0;
    EXPECT_EQ(rule.Apply(0, c.sum, c.sum, n), 0u);
    EXPECT_EQ(n, c.stored) << c.sum;
    EXPECT_EQ(rule.k, 5u);
  }
}

// The even rule throws away the incoming sum on a blank pixel and stores the next start residual.
// It advances both indices, and from their last values, 4095 and 255, both wrap to 0.
TEST(HalftoneDiffusionRules, EvenBlankPixelsTakeTheNextStartResidual) {
  diffusion::EvenRule rule{4095, 255};
  int32_t n = 0;
  EXPECT_EQ(rule.Apply(0, 900 * kOne, 900 * kOne, n), 0u);
  EXPECT_EQ(n, kStartResiduals[255] * kOne);
  EXPECT_EQ(rule.k, 0u);
  EXPECT_EQ(rule.z, 0u);
  EXPECT_EQ(rule.Apply(0, 0, 0, n), 0u);
  EXPECT_EQ(n, kStartResiduals[0] * kOne);
  EXPECT_EQ(rule.k, 1u);
  EXPECT_EQ(rule.z, 1u);
}

TEST(HalftoneDiffusionRules, AdaptiveThresholdRisesWithTheInk) {
  // N[7] is 221. Find the residual at which each sample starts to dot.
  struct Case {
    int32_t h, added;
  };
  // The added part is the sample divided by 320, rounded down: 319 gives 0, 320 gives 1 and 65279
  // gives 203.
  for (const Case c : {Case{319, 0}, Case{320, 1}, Case{65279, 203}}) {
    const int32_t threshold = (221 + c.added) * kOne;
    // Both neighbours get this value, so the weighted sum equals it whichever weights the sample
    // selects, and the total lands exactly on the threshold.
    const int32_t s = threshold - c.h * 256;  // n == threshold exactly
    diffusion::AdaptiveRule rule{7};
    int32_t n = 0;
    EXPECT_EQ(rule.Apply(c.h, s, s, n), 1u) << c.h;
    EXPECT_EQ(n, threshold - 0xFF0000);
    EXPECT_EQ(rule.k, 8u);
    // The first call moved the index to 8, so it is set back to compare with the same threshold.
    // Equal to the threshold dots; one unit below does not.
    rule.k = 7;
    EXPECT_EQ(rule.Apply(c.h, s - 1, s - 1, n), 0u) << c.h;
    EXPECT_EQ(n, threshold - 1);
  }
}

TEST(HalftoneDiffusionRules, AdaptiveWeightsChangeAt32And512) {
  // p = 8.0, u = 0: even weights give 4.0, 3:1 give 6.0, 7:1 give 7.0.
  struct Case {
    int32_t h, sum;
  };
  // The limits belong to the lower band: 32 still uses 7:1 and 512 still uses 3:1.
  for (const Case c : {Case{32, 7 * kOne}, Case{33, 6 * kOne}, Case{512, 6 * kOne}, Case{513, 4 * kOne}}) {
    diffusion::AdaptiveRule rule{7};  // N[7] is 221: no dot at these amounts
    int32_t n = 0;
    EXPECT_EQ(rule.Apply(c.h, 8 * kOne, 0, n), 0u);
    EXPECT_EQ(n, c.h * 256 + c.sum) << c.h;
  }
  diffusion::AdaptiveRule rule{0};
  int32_t n = 0;
  // The shift gives -1 where a division would give 0, so replacing it with a division would change
  // the stored residuals.
  rule.Apply(100, -1, 0, n);  // (3 × -1 + 0) >> 2 rounds toward minus infinity
  EXPECT_EQ(n, 100 * 256 - 1);
}

TEST(HalftoneDiffusionRules, EvenWeightsAndNoiseIndexWrap) {
  diffusion::EvenRule rule{4095, 0};
  int32_t n = 0;
  // Even weights on 3 and 0 give 1 after rounding down. The index wraps from 4095 to 0 although no
  // dot is made.
  EXPECT_EQ(rule.Apply(100, 3, 0, n), 0u);  // every threshold is at least 2.0
  EXPECT_EQ(n, 100 * 256 + 1);
  EXPECT_EQ(rule.k, 0u);
  // The ink contributes about 3.9 and the neighbours 2.0, which passes the threshold of 2.0.
  EXPECT_EQ(rule.Apply(1000, 2 * kOne, 2 * kOne, n), 1u);  // N[0] is 2
  EXPECT_EQ(n, 1000 * 256 + 2 * kOne - 0xFF0000);
}

// ---- Lines ----------------------------------------------------------------------------------

// A plain model of the method, written from its rules with no regard for speed.
class ReferenceDiffusion {
 public:
  // The model works in output pixels, so a doubled line has twice as many. The store interleaves
  // two lines of residuals and leaves room for margins at both ends: pixel x of a line is entry 2x
  // plus its slot, 4 or 5.
  ReferenceDiffusion(int type, size_t inputWidth, bool doubled)
      : type_(type), doubled_(doubled), w_(doubled ? 2 * inputWidth : inputWidth) {
    for (auto& p : planes_) p.e.resize(2 * (w_ + 8));
    Reset();
  }

  // Leaves the generators alone, so noise after a blank line continues from where it was.
  void Reset() {
    for (auto& p : planes_) {
      for (size_t j = 0; j < p.e.size(); ++j) p.e[j] = kStartResiduals[j % 256] * kOne;
      p.cur = 4;
      p.prev = 5;
      p.flag = 1;
      p.z = 0;
    }
  }

  // generator: 0 pair A, 1 pair B and all colour planes, 2 white.
  void Line(int plane, int generator, const uint16_t* in, uint8_t* out) {
    uint32_t& g = generators_[generator];
    // Advances once for each plane and line, in wrapping 32-bit arithmetic. From state 1 it
    // becomes 2745024, whose bits above the low 16 are 41, so the first noise index is 41 >> 3 =
    // 5. The result fits 0 to 4095.
    g = g * 214013u + 2531011u;
    uint32_t k = ((g >> 16) & 0x7FFF) >> 3;
    Plane& s = planes_[plane];
    bool forward = s.flag == 1;
    // White runs opposite to the colour planes, and the flag flips after each inked line, so every
    // plane alternates its direction.
    if (plane == 4) forward = !forward;
    s.flag = s.flag == 1 ? 0 : 1;
    // The first pixel has no neighbour on its line, so a margin entry stands in: the one before
    // pixel 0 going forward, or the one after the last pixel going backward. Pixel writes never
    // reach these entries, so they keep their start residuals.
    int32_t previous = forward ? s.e[s.cur - 2] : s.e[2 * w_ + s.cur];
    std::fill(out, out + (w_ + 7) / 8, 0);
    for (size_t i = 0; i < w_; ++i) {
      const size_t x = forward ? i : w_ - 1 - i;
      // When doubled, output pixels 0 and 1 both read sample 0, pixels 2 and 3 read sample 1, and
      // so on.
      int32_t h = in[doubled_ ? x / 2 : x];
      // Samples above 0xFF00 count as full ink.
      if (h > 65280) h = 65280;
      // The other slot still holds the residual of the same pixel from the line before.
      const int32_t u = s.e[2 * x + s.prev];
      int32_t n;
      bool dot = false;
      if (type_ == 6) {
        int32_t sum;
        if (h > 512) {
          sum = (previous + u) >> 1;
        } else if (h > 32) {
          sum = (3 * previous + u) >> 2;
        } else {
          sum = (7 * previous + u) >> 3;
        }
        n = h * 256 + sum;
        if (h == 65280) {
          dot = true;
          n -= 0xFF0000;
        } else if (h == 0) {
          // The unsigned constant is minus 149.0 modulo 2^32. Adding it unsigned avoids signed
          // overflow.
          n = n < -0x30000 ? n + 0x40000 : static_cast<int32_t>(static_cast<uint32_t>(n) + 0xFF6B0000u);
        } else {
          const int32_t t = (kNoiseThresholds[k] + h / 320) * 65536;
          k = (k + 1) % 4096;
          if (n >= t) {
            dot = true;
            n -= 0xFF0000;
          }
        }
      } else {
        n = h * 256 + ((previous + u) >> 1);
        if (h == 65280) {
          dot = true;
          n -= 0xFF0000;
        } else {
          // The index moves on before the blank test, so a blank pixel uses up a threshold here,
          // unlike in type 6, where neither blank nor full ink does.
          const int32_t t = kNoiseThresholds[k] * 65536;
          k = k == 4095 ? 0 : k + 1;
          if (h == 0) {
            n = kStartResiduals[s.z] * kOne;
            s.z = s.z == 255 ? 0 : s.z + 1;
          } else if (n >= t) {
            dot = true;
            n -= 0xFF0000;
          }
        }
      }
      s.e[2 * x + s.cur] = n;
      previous = n;
      if (dot) out[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    // The residuals just written become the line above for the next call.
    std::swap(s.cur, s.prev);
  }

 private:
  struct Plane {
    std::vector<int32_t> e;
    int cur, prev, flag;
    int z;
  };
  int type_;
  bool doubled_;
  size_t w_;
  Plane planes_[5];
  // These start values have to match the engine's, or the first noise index would already differ.
  uint32_t generators_[3] = {1, 1, 1};
};

struct LineCase {
  int type;
  size_t width;
  bool doubled;
};

class DiffusionLines : public testing::TestWithParam<LineCase> {};

// Runs 60 lines through one engine and one model without rebuilding either, so an error in carried
// state shows up in later lines.
TEST_P(DiffusionLines, EngineFollowsThePlainModelThroughManyLines) {
  const LineCase c = GetParam();
  auto engine = MakeEngine({.type = c.type, .width = static_cast<int32_t>(c.width), .doubled = c.doubled});
  ReferenceDiffusion model(c.type, c.width, c.doubled);
  const size_t bytes = (c.doubled ? 2 * c.width : c.width) / 8 + 1;
  SampleSource source(static_cast<uint32_t>(c.type * 1000 + c.width));
  std::vector<uint8_t> expected(bytes);
  for (int line = 0; line < 60; ++line) {
    PlaneLine in = InputLine(c.width);
    source.Fill(in);
    in.blank = line % 17 == 16;
    PlaneLine out = OutputLine(bytes);
    // Whole lines, then groups, so that every generator and both directions get used.
    const bool groups = line % 3 == 2;
    if (groups) {
      // The groups run in the opposite order to the model's planes. That is allowed because each
      // group draws from its own generator; only the order of planes inside a group matters.
      ASSERT_EQ(HalftoneWhitePlane(engine.get(), in, out, 0), 0);
      ASSERT_EQ(HalftoneColourPairB(engine.get(), in, out, 0), 0);
      ASSERT_EQ(HalftoneColourPairA(engine.get(), in, out, 0), 0);
    } else {
      ASSERT_EQ(HalftonePlanes(engine.get(), in, out, 0), 0);
    }
    ASSERT_EQ(out.blank, in.blank);
    // A blank line resets the model without drawing noise, and there are no bits to compare.
    if (in.blank) {
      model.Reset();
      continue;
    }
    // Whole lines take all four colour planes from generator 1 in plane order, while the groups
    // split them between generators 0 and 1.
    static constexpr int kGroupGenerator[5] = {0, 0, 1, 1, 2};
    for (int plane = 0; plane < 5; ++plane) {
      model.Line(plane,
                 groups       ? kGroupGenerator[plane]
                 : plane == 4 ? 2
                              : 1,
                 in.Samples(plane), expected.data());
      // Only bytes that hold pixels are compared, since the output row can be one byte longer.
      const size_t used = ((c.doubled ? 2 : 1) * c.width + 7) / 8;
      ASSERT_TRUE(std::equal(expected.begin(), expected.begin() + used, out.bytePlanes[plane].begin()))
          << "line " << line << " plane " << plane;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DiffusionLines,
                         testing::Values(LineCase{1, 1, false}, LineCase{6, 1, false}, LineCase{1, 12, false},
                                         LineCase{6, 13, false}, LineCase{1, 7, true}, LineCase{6, 12, true},
                                         LineCase{1, 100, false}, LineCase{6, 101, true}),
                         [](const auto& info) {
                           return "type" + std::to_string(info.param.type) + "_width" +
                                  std::to_string(info.param.width) + (info.param.doubled ? "_doubled" : "");
                         });

// The residual of pixel x in slot s of a plane.
int32_t Residual(const HalftoneEngine& engine, int plane, size_t x, int slot) {
  return engine.diffusion->planes[plane].store[2 * x + static_cast<size_t>(slot)];
}

TEST(HalftoneDiffusion, ColourPlanesStartForwardAndWhiteBackwardThenAlternate) {
  // One blank pixel a line, type 6: the residual is (7P + U) >> 3 less 149.0, and P is the margin
  // on the side the line starts from: entry s - 2 forward, 2W + s backward.
  auto engine = MakeEngine({.type = 6, .width = 1});
  PlaneLine in = InputLine(1, 0);
  PlaneLine out = OutputLine(1);
  // Repeats the type 6 arithmetic for a blank pixel, with the 7:1 weights, for a given side
  // neighbour and upper neighbour.
  const auto blankResidual = [](int32_t p, int32_t u) {
    const int32_t s = (7 * p + u) >> 3;
    return s < -3 * kOne ? s + 4 * kOne : s - 149 * kOne;
  };
  const int32_t r2 = kStartResiduals[2] * kOne, r5 = kStartResiduals[5] * kOne,
                r6 = kStartResiduals[6] * kOne, r7 = kStartResiduals[7] * kOne;

  ASSERT_EQ(HalftonePlanes(engine.get(), in, out, 0), 0);
  const int32_t colourFirst = blankResidual(r2, r5);  // forward: P = entry 2
  const int32_t whiteFirst = blankResidual(r6, r5);   // backward: P = entry 6
  for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(Residual(*engine, plane, 0, 4), colourFirst) << plane;
  EXPECT_EQ(Residual(*engine, 4, 0, 4), whiteFirst);

  ASSERT_EQ(HalftonePlanes(engine.get(), in, out, 1), 0);
  // Now in slot 5: colour backward (P = entry 7), white forward (P = entry 3), U the line above.
  const int32_t r3 = kStartResiduals[3] * kOne;
  for (int plane = 0; plane < 4; ++plane) {
    EXPECT_EQ(Residual(*engine, plane, 0, 5), blankResidual(r7, colourFirst)) << plane;
  }
  EXPECT_EQ(Residual(*engine, 4, 0, 5), blankResidual(r3, whiteFirst));
}

TEST(HalftoneDiffusion, DoubledLineGivesTwoBitsPerSampleAndAdvancesTheIndexPerBit) {
  // A doubled line of 4 samples is the plain line of 8 samples that repeats each sample: 8 bits,
  // 8 residuals and 8 noise steps.
  auto doubled = MakeEngine({.type = 1, .width = 4, .doubled = true});
  auto plain = MakeEngine({.type = 1, .width = 8});
  EXPECT_EQ(doubled->diffusion->outputWidth, 8u);
  PlaneLine in4 = InputLine(4, 0x8000), in8 = InputLine(8, 0x8000);
  PlaneLine out4 = OutputLine(1), out8 = OutputLine(1);
  ASSERT_EQ(HalftonePlanes(doubled.get(), in4, out4, 0), 0);
  ASSERT_EQ(HalftonePlanes(plain.get(), in8, out8, 0), 0);
  for (int plane = 0; plane < 5; ++plane) {
    EXPECT_EQ(out4.bytePlanes[plane], out8.bytePlanes[plane]) << plane;
    for (size_t x = 0; x < 8; ++x) EXPECT_EQ(Residual(*doubled, plane, x, 4), Residual(*plain, plane, x, 4));
  }
}

TEST(HalftoneDiffusion, ResetRestoresTheStartingStateButNotTheGenerators) {
  for (int32_t type : {1, 6}) {
    auto engine = MakeEngine({.type = type, .width = 20});
    const ErrorDiffusionState& state = *engine->diffusion;
    SampleSource source(7);
    PlaneLine in = InputLine(20);
    PlaneLine out = OutputLine(3);
    for (int line = 0; line < 3; ++line) {
      source.Fill(in);
      ASSERT_EQ(HalftonePlanes(engine.get(), in, out, 0), 0);
    }
    // Whole lines draw from generators 1 and 2, so these two have moved away from their start
    // value. The blank line must not change them.
    const uint32_t g2 = state.generators[1].state, g3 = state.generators[2].state;
    EXPECT_NE(g2, 1u);
    PlaneLine blank = InputLine(20);
    blank.blank = true;
    ASSERT_EQ(HalftonePlanes(engine.get(), blank, out, 0), 0);
    for (int plane = 0; plane < 5; ++plane) {
      const DiffusionPlane& d = state.planes[plane];
      EXPECT_EQ(d.currentSlot, 4);
      EXPECT_EQ(d.previousSlot, 5);
      EXPECT_EQ(d.directionFlag, 1);
      EXPECT_EQ(d.blankIndex, 0u);
      // 56 entries cover both interleaved lines and the margins, and stay below 256, so the start
      // table is read without wrapping.
      for (size_t j = 0; j < 2 * (20 + 8); ++j)
        ASSERT_EQ(d.store[j], kStartResiduals[j] * kOne) << plane << " " << j;
    }
    EXPECT_EQ(state.generators[1].state, g2);
    EXPECT_EQ(state.generators[2].state, g3);
  }
}

TEST(HalftoneDiffusion, GroupMeetingAnEmptyLineResetsOnlyItsOwnPlanes) {
  auto engine = MakeEngine({.type = 1, .width = 10});
  PlaneLine in = InputLine(10, 0x3000);
  in.Samples(1)[3] = 0;  // advances plane 1's blank index
  PlaneLine out = OutputLine(2);
  ASSERT_EQ(HalftonePlanes(engine.get(), in, out, 0), 0);
  const ErrorDiffusionState& state = *engine->diffusion;
  // 36 is 2 × (10 + 8), the plane's whole store, margins included.
  const std::vector<int32_t> planeTwoBefore(state.planes[2].store.get(), state.planes[2].store.get() + 36);

  PlaneLine blank = InputLine(10);
  blank.blank = true;
  ASSERT_EQ(HalftoneColourPairA(engine.get(), blank, out, 1), 0);
  EXPECT_TRUE(out.blank);
  EXPECT_EQ(state.planes[0].currentSlot, 4);
  EXPECT_EQ(state.planes[1].blankIndex, 0u);
  EXPECT_EQ(state.planes[1].directionFlag, 1);
  // One line has been halftoned and these planes were not reset, so their slots stay swapped and
  // their direction flag stays 0.
  for (int plane : {2, 3, 4}) {
    EXPECT_EQ(state.planes[plane].currentSlot, 5) << plane;
    EXPECT_EQ(state.planes[plane].directionFlag, 0) << plane;
  }
  EXPECT_TRUE(std::equal(planeTwoBefore.begin(), planeTwoBefore.end(), state.planes[2].store.get()));
  EXPECT_EQ(engine->Clean(), 0);  // pair B and white are still dirty

  ASSERT_EQ(HalftoneColourPairB(engine.get(), blank, out, 1), 0);
  ASSERT_EQ(HalftoneWhitePlane(engine.get(), blank, out, 1), 0);
  EXPECT_EQ(engine->Clean(), 1);
  // The engine counts as clean only once the last of the three groups has been reset.
  EXPECT_EQ(state.planes[4].currentSlot, 4);
}

}  // namespace
}  // namespace imgproc

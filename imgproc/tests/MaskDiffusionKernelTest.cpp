/*
 * Checks the mask diffusion kernel one pixel at a time, first with hand-worked cases and then
 * against a second, plainly written set of rules. A pixel call takes the ink level c, the
 * threshold u, the mask value a and the plane parameters, returns the dot level and rewrites the
 * error t in place. Each case therefore checks two results, the returned level and the stored
 * error, and must start from a fresh copy of t.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "HalftoneTestSupport.h"
#include "halftone/MaskDiffusionKernel.h"

namespace imgproc {
namespace {

using namespace maskdiffusion;

const MaskPlaneParameters kDefaults = DefaultMaskDiffusionParameters().planes[0];  // WB 388
const MaskBandParameters kBands = DefaultMaskDiffusionParameters().bands;          // 128, 80, 3, 5

// The expected levels fit sample × 1023 / 65280 rounded to nearest: 31 gives 0.49 and so 0, 32
// gives 0.501 and so 1. A sample of 65535 would give 1027 and is held at 1023.
TEST(MaskDiffusionKernel, SamplesRoundToTheLevelScale) {
  struct Case {
    uint16_t sample;
    int32_t level;
  };
  for (const Case c : {Case{0, 0}, Case{31, 0}, Case{32, 1}, Case{32768, 514}, Case{65280, 1023},
                       Case{65281, 1023}, Case{65535, 1023}}) {
    EXPECT_EQ(LevelOf(c.sample), c.level) << c.sample;
  }
}

// The expected values are o × 4. With b1 = 80 and b2 = 255 the upper band gives o = (255 >> 3) +
// 128 + 2 = 161, hence 644. In the lower band one bit keeps a negative result, -6 × 4 = -24, while
// two bits give 2 instead.
TEST(MaskDiffusionKernel, ThresholdBaseFollowsTheBandOfB1) {
  struct Case {
    int16_t b1, b2;
    MaskBandParameters bands;
    int16_t oneBit, twoBit;
  };
  const Case cases[] = {
      {0, -256, kBands, -24, 2},              // lower band: o = -8 + 2 = -6
      {79, 255, kBands, 36, 36},              // lower band: o = 7 + 2
      {80, 255, kBands, 644, 644},            // upper band: o = 31 + 128 + 2
      {80, -256, kBands, 392, 392},           // upper band: o = -32 + 130
      {80, 0, {1000, 80, 3, 5}, 1020, 1020},  // o above 255 is capped at 255 × 4
      {80, -256, {-200, 80, 3, 5}, 8, 8},     // o below 2 is raised to 2
      {0, 64, {128, 80, 3, 37}, 16, 16},      // shift 37 acts as 5
      {200, -1, {128, 80, 35, 5}, 516, 516},  // shift 35 acts as 3: -1 >> 3 = -1
      {0, -256, {128, 80, 3, 0}, -1016, 2},   // o = -254
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThresholdBase(c.b1, c.b2, c.bands, false), c.oneBit) << c.b1 << " " << c.b2;
    EXPECT_EQ(ThresholdBase(c.b1, c.b2, c.bands, true), c.twoBit) << c.b1 << " " << c.b2;
  }
}

// WB is 388, so the limits are -(388 / 4) = -97 and -(388 / 16) = -24, both strict. An error of
// -98 dots and loses WB, -97 dots and loses only e3, and -24 does not dot. Mask values 0 and 1 are
// sparse positions here; 2 is not.
TEST(MaskDiffusionKernel, OneBitSparsePositionsDotAgainstANegativeError) {
  struct Case {
    int16_t t;
    int16_t a;
    uint32_t dot;
    int16_t stored;
  };
  MaskPlaneParameters q = kDefaults;
  // Set apart from WB, so the stored error shows which of the two amounts was taken.
  q.e3 = 300;
  const int32_t c = 1;  // light ink, far below the threshold u = 500
  const Case cases[] = {
      {-98, 0, 1, -98 - 388}, {-98, 1, 1, -98 - 388}, {-97, 0, 1, -97 - 300}, {-25, 1, 1, -25 - 300},
      {-24, 0, 0, -24},       {-98, 2, 0, -98},       {-500, 200, 0, -500},
  };
  for (const Case& k : cases) {
    int16_t t = k.t;
    EXPECT_EQ(OneBitPixel(c, t, 500, k.a, q), k.dot) << k.t << " a " << k.a;
    EXPECT_EQ(t, k.stored) << k.t << " a " << k.a;
  }
}

TEST(MaskDiffusionKernel, TwoBitLevelsFollowTheirThresholds) {
  // In order: t1, t2, t3, e1, e2, e3, z, wb. With u = 20 the levels 3, 2 and 1 begin at errors of
  // 720, 370 and 120.
  MaskPlaneParameters q{700, 350, 100, 1023, 682, 341, 0, 388};
  struct Case {
    int16_t t, a;
    uint32_t level;
    int16_t stored;
  };
  const int32_t c = 1023;
  const int16_t u = 20;
  const Case cases[] = {
      {720, 5, 3, 720 - 1023}, {719, 5, 2, 719 - 682}, {370, 5, 2, 370 - 682}, {369, 5, 1, 369 - 341},
      {120, 5, 1, 120 - 341},  {119, 5, 0, 119},       {-98, 0, 1, -98 - 388}, {-30, 0, 1, -30 - 341},
      {-98, 1, 0, -98},    // a sparse position of the one-bit kernel only
      {2500, 5, 3, 1023},  // the error never exceeds c
  };
  for (const Case& k : cases) {
    int16_t t = k.t;
    EXPECT_EQ(TwoBitPixel(c, t, u, k.a, q), k.level) << k.t;
    EXPECT_EQ(t, k.stored) << k.t;
  }
}

// The calls pass a = 0, and -500 lies below -97, so an inked pixel would dot here; a blank one
// must return before the sparse rule. At 32767 the added one wraps to -32768, which is below the
// threshold, so WB is not taken.
TEST(MaskDiffusionKernel, BlankPixelsBleedUnclampedAndNeverDot) {
  MaskPlaneParameters q = kDefaults;
  q.z = 10;
  struct Case {
    int16_t t, stored;
  };
  // u + Z = 30: the error creeps up by one, and from 30 on it loses WB.
  for (const Case k : {Case{-500, -499}, Case{28, 29}, Case{29, 30 - 388}, Case{5000, 5001 - 388},
                       Case{32767, static_cast<int16_t>(-32768)}}) {
    for (bool twoBit : {false, true}) {
      int16_t t = k.t;
      EXPECT_EQ(twoBit ? TwoBitPixel(0, t, 20, 0, q) : OneBitPixel(0, t, 20, 0, q), 0u);
      EXPECT_EQ(t, k.stored) << k.t;
    }
  }
}

// Starts both kernels from the same arbitrary error and checks only the upper bound; the levels
// they return are left to the other tests.
TEST(MaskDiffusionKernel, InkedPixelsNeverStoreMoreThanTheirLevel) {
  halftone_test::SampleSource source(7);
  MaskPlaneParameters q{700, 350, 100, 1023, 682, 341, 0, 388};
  for (int i = 0; i < 20000; ++i) {
    const int32_t c = 1 + static_cast<int32_t>(source.Next() % 1023);
    const auto t0 = static_cast<int16_t>(source.Next());
    const auto u = static_cast<int16_t>(static_cast<int32_t>(source.Next() % 1100) - 24);
    const auto a = static_cast<int16_t>(source.Next() % 4);
    int16_t one = t0, two = t0;
    OneBitPixel(c, one, u, a, q);
    TwoBitPixel(c, two, u, a, q);
    ASSERT_LE(one, c) << t0;
    ASSERT_LE(two, c) << t0;
  }
}

// The dot rules written as plain cascades of conditions, against the kernel over random errors,
// thresholds, mask values and parameters, negative and unordered ones included (a parameter file
// may hold any 16-bit values).
struct PlainRules {
  // Sparse relies on its order: an error below the first limit is also below the second when WB is
  // positive. A negative WB turns both limits positive, and the same comparisons still apply.
  static int16_t Sparse(int16_t t, const MaskPlaneParameters& q, bool& dot) {
    dot = true;
    if (t < -(q.wb / 4)) return Wrap16(t - q.wb);
    if (t < -(q.wb / 16)) return Wrap16(t - q.e3);
    dot = false;
    return t;
  }
  // Thresholds are summed as int and never wrapped, while each new error is wrapped to 16 bits.
  // The first condition that holds wins, so with unordered parameters such as t1 = 100 and t2 =
  // 350 an error of 400 at u = 0 gives level 3.
  static uint32_t Pixel(bool twoBit, int32_t c, int16_t& t, int16_t u, int16_t a, const MaskPlaneParameters& q) {
    if (c == 0) {
      t = Wrap16(t + 1);
      if (t >= u + q.z) t = Wrap16(t - q.wb);
      return 0;
    }
    uint32_t level = 0;
    bool sparse = false;
    if (t >= u + q.t1) {
      level = twoBit ? 3 : 1;
      t = Wrap16(t - q.e1);
    } else if (twoBit && t >= u + q.t2) {
      level = 2;
      t = Wrap16(t - q.e2);
    } else if (twoBit && t >= u + q.t3) {
      level = 1;
      t = Wrap16(t - q.e3);
    } else if (a < (twoBit ? 1 : 2)) {
      t = Sparse(t, q, sparse);
      level = sparse ? 1 : 0;
    }
    // The cap comes after the subtraction: 2500 - 1023 = 1477 is then held at c = 1023. Blank
    // pixels returned earlier and are not capped.
    t = static_cast<int16_t>(std::min<int32_t>(t, c));
    return level;
  }
};

TEST(MaskDiffusionKernel, DotRulesMatchPlainCascades) {
  halftone_test::SampleSource source(11);
  auto any16 = [&] { return static_cast<int16_t>(source.Next()); };
  // The cast to a signed type comes before spread is taken off, so that the result can go
  // negative.
  auto near = [&](int spread) { return static_cast<int16_t>(static_cast<int32_t>(source.Next() % (2 * spread)) - spread); };
  for (int round = 0; round < 400; ++round) {
    // Every fourth round takes arbitrary 16-bit parameters, the others plausible ones.
    const bool wild = round % 4 == 0;
    MaskPlaneParameters q;
    for (int16_t* field : {&q.t1, &q.t2, &q.t3, &q.e1, &q.e2, &q.e3, &q.z, &q.wb}) {
      *field = wild ? any16() : static_cast<int16_t>(source.Next() % 1100);
    }
    for (int i = 0; i < 500; ++i) {
      const int32_t c = source.Next() % 5 == 0 ? 0 : 1 + static_cast<int32_t>(source.Next() % 1023);
      // The periods 3, 7 and 5 share no factor, so within 105 pixels each mix of arbitrary and
      // near values for t0, u and a turns up.
      const int16_t t0 = i % 3 == 0 ? any16() : near(1500);
      const int16_t u = i % 7 == 0 ? any16() : near(1100);
      const int16_t a = i % 5 == 0 ? any16() : static_cast<int16_t>(source.Next() % 4);
      for (bool twoBit : {false, true}) {
        int16_t expected = t0, actual = t0;
        const uint32_t level = PlainRules::Pixel(twoBit, c, expected, u, a, q);
        // The kernel call changes actual while the macro evaluates its argument, which it does
        // once, so the stored error can be compared in the next assertion.
        ASSERT_EQ(twoBit ? TwoBitPixel(c, actual, u, a, q) : OneBitPixel(c, actual, u, a, q), level)
            << "round " << round << " pixel " << i << " two-bit " << twoBit;
        ASSERT_EQ(actual, expected) << "round " << round << " pixel " << i << " two-bit " << twoBit;
      }
    }
  }
}

}  // namespace
}  // namespace imgproc

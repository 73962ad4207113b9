// The ink limit on one pixel: K in full or divided, the colours sharing what the limit leaves.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "ink/InkCodes.h"
#include "ink/InkLimit.h"

namespace {

using namespace imgproc;

struct Pixel {
  uint16_t k, y, c, m;
  bool operator==(const Pixel&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "K " << p.k << " Y " << p.y << " C " << p.c << " M " << p.m;
}

Pixel Limited(int32_t percent, float divisor, Pixel in) {
  int code = 1;
  auto limit = CreateInkLimit(percent, divisor, code);
  EXPECT_EQ(code, 0);
  PlaneLine line;
  line.planeCount = 4;
  line.width = 1;
  line.samplePlanes = {{in.k}, {in.y}, {in.c}, {in.m}};
  EXPECT_EQ(ApplyInkLimit(limit.get(), line, 1), 0);
  return {line.Samples(0)[0], line.Samples(1)[0], line.Samples(2)[0], line.Samples(3)[0]};
}

TEST(InkLimit, Cases) {
  struct Case {
    int32_t percent;
    float divisor;
    Pixel in, out;
  };
  const Case cases[] = {
      // 400 % and values of at most 100 % never change.
      {400, 1.0f, {65280, 65280, 65280, 65280}, {65280, 65280, 65280, 65280}},
      {400, 2.5f, {65535, 65535, 65535, 65535}, {65535, 65535, 65535, 65535}},
      // 250 % = 163200: K stays, the colours share 133200 of 150000.
      {250, 1.0f, {30000, 50000, 50000, 50000}, {30000, 44400, 44400, 44400}},
      // Within the limit: unchanged.
      {250, 1.0f, {30000, 40000, 40000, 40000}, {30000, 40000, 40000, 40000}},
      // K above the limit takes all of it.
      {50, 1.0f, {40000, 100, 200, 300}, {32640, 0, 0, 0}},
      // Divided K: k = 30000 / 2 = 15000, T = 180000 > 163200, f = 148200 / 165000; K takes the rest.
      {250, 2.0f, {30000, 50000, 50000, 50000}, {28473, 44909, 44909, 44909}},
      // Divided K within the limit: unchanged.
      {250, 2.0f, {30000, 40000, 40000, 40000}, {30000, 40000, 40000, 40000}},
      // K / divisor above the limit.
      {50, 1.5f, {60000, 100, 200, 300}, {32640, 0, 0, 0}},
      // K / divisor just over the limit within its truncation: the colours get nothing, K the limit.
      {50, 1.5f, {48961, 100, 100, 100}, {32640, 0, 0, 0}},
      // A full K counted almost in full: the truncated colours would leave K above 16 bits.
      {101, 1.00001f, {65535, 162, 162, 162}, {65535, 132, 132, 132}},
      {0, 1.0f, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {0, 1.0f, {0, 7, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Limited(c.percent, c.divisor, c.in), c.out) << c.percent << " % / " << c.divisor;
  }
}

// The rule for K in full, pixel by pixel, as the cases above state it.
Pixel LimitedByHand(int32_t limit, Pixel p) {
  if (p.k > limit) return {static_cast<uint16_t>(limit), 0, 0, 0};
  const int32_t colours = p.y + p.c + p.m;
  if (p.k + colours <= limit) return p;
  const float f = static_cast<float>(limit - p.k) / static_cast<float>(colours);
  auto scaled = [f](uint16_t v) { return static_cast<uint16_t>(static_cast<float>(v) * f); };
  return {p.k, scaled(p.y), scaled(p.c), scaled(p.m)};
}

// Whole lines, as the pipeline passes them: every pixel of a line as the per-pixel rule gives it,
// whatever its neighbours, at every line length (the line is worked several pixels at a time).
TEST(InkLimit, LinesWithFullKMatchThePixelRule) {
  std::mt19937 rng(180);
  for (int32_t percent : {0, 50, 180, 250, 399}) {
    int code = 1;
    auto limit = CreateInkLimit(percent, 1.0f, code);
    ASSERT_EQ(code, 0);
    for (size_t width : {1u, 7u, 8u, 9u, 31u, 1000u}) {
      PlaneLine line;
      line.planeCount = 4;
      line.width = width;
      line.samplePlanes.assign(4, std::vector<uint16_t>(width));
      std::vector<Pixel> in(width);
      for (Pixel& p : in) {
        // Mostly amounts of a separation (at most 65280), some zero, some 16-bit extremes.
        auto amount = [&rng]() -> uint16_t {
          const uint32_t pick = rng() % 10;
          return pick == 0 ? 0 : (pick == 1 ? 65535 : static_cast<uint16_t>(rng() % 65281));
        };
        p = {amount(), amount(), amount(), amount()};
      }
      for (size_t x = 0; x < width; ++x) {
        line.Samples(0)[x] = in[x].k;
        line.Samples(1)[x] = in[x].y;
        line.Samples(2)[x] = in[x].c;
        line.Samples(3)[x] = in[x].m;
      }
      ASSERT_EQ(ApplyInkLimit(limit.get(), line, width), 0);
      for (size_t x = 0; x < width; ++x) {
        const Pixel out{line.Samples(0)[x], line.Samples(1)[x], line.Samples(2)[x], line.Samples(3)[x]};
        ASSERT_EQ(out, LimitedByHand(limit->limit, in[x])) << percent << " % at " << x << " of " << width;
      }
    }
  }
}

TEST(InkLimit, RefusesOutOfRangeSettingsAndAMissingLimit) {
  const std::pair<int32_t, float> bad[] = {{-1, 1.0f}, {401, 1.0f}, {100, 0.99f}, {100, 1000.5f},
                                           {100, std::numeric_limits<float>::quiet_NaN()}};
  for (auto [percent, divisor] : bad) {
    int code = 0;
    EXPECT_EQ(CreateInkLimit(percent, divisor, code), nullptr);
    EXPECT_EQ(code, kInkLimitInvalid) << percent << " " << divisor;
  }
  int code = 1;
  EXPECT_EQ(CreateInkLimit(400, 1000.0f, code)->limit, 261120);
  EXPECT_EQ(code, 0);
  PlaneLine line;
  EXPECT_EQ(ApplyInkLimit(nullptr, line, 0), kInkLimitMissing);
}

}  // namespace

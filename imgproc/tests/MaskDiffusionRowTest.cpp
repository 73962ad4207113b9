#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HalftoneTestSupport.h"
#include "halftone/HalftoneMasks.h"
#include "halftone/MaskDiffusionRow.h"

namespace imgproc {
namespace {

using namespace maskdiffusion;

TEST(MaskDiffusionRow, WorkedOutLevelsMatchTheLevelTable) {
  for (uint32_t sample = 0; sample <= 0xFFFF; ++sample) {
    ASSERT_EQ(LevelOfArithmetic(sample), LevelOf(static_cast<uint16_t>(sample))) << sample;
  }
}

// The row pixel by pixel through the dot rules, visiting and packing as the line passes do.
void PlainRow(const MaskRowInput& in, const MaskPlaneParameters& q, bool forward, bool doubled, bool twoBit) {
  const int bits = twoBit ? 2 : 1;
  const size_t perByte = 8 / static_cast<size_t>(bits);
  const ptrdiff_t dir = forward ? 1 : -1;
  const auto pixels = static_cast<ptrdiff_t>(in.pixels);
  const ptrdiff_t first = forward ? 0 : pixels - 1;
  int16_t last = in.current[3 * (first - dir)];
  int16_t beforeLast = in.current[3 * (first - 2 * dir)];
  std::vector<uint32_t> values(in.pixels);
  uint32_t x0 = in.column;
  for (ptrdiff_t i = 0; i < pixels; ++i) {
    const ptrdiff_t x = forward ? i : pixels - 1 - i;
    const int16_t* p = in.previous + 3 * x;
    const int32_t s = 2 * (p[0] + last) + in.beforePrevious[3 * x] + p[3] + p[-3] + beforeLast;
    const int32_t c = LevelOf(in.samples[doubled ? x / 2 : x]);
    int16_t t = Wrap16(c + (Wrap16(s) >> 3));
    values[static_cast<size_t>(x)] = twoBit ? TwoBitPixel(c, t, in.baseRow[x0], in.maskRow[x0], q)
                                            : OneBitPixel(c, t, in.baseRow[x0], in.maskRow[x0], q);
    in.current[3 * x] = t;
    beforeLast = last;
    last = t;
    x0 = (x0 + static_cast<uint32_t>(dir)) & (kMaskSide - 1);
  }
  for (size_t x = 0; x < in.pixels; ++x) {
    const size_t shift = static_cast<size_t>(bits) * (perByte - 1 - x % perByte);
    if (x % perByte == 0) in.out[x / perByte] = 0;
    in.out[x / perByte] = static_cast<uint8_t>(in.out[x / perByte] | values[x] << shift);
  }
}

void DiffuseRow(const MaskRowInput& in, const MaskPlaneParameters& q, bool forward, bool doubled, bool twoBit) {
  if (forward) {
    if (doubled) {
      twoBit ? DiffuseMaskRow<true, true, true>(in, q) : DiffuseMaskRow<true, true, false>(in, q);
    } else {
      twoBit ? DiffuseMaskRow<true, false, true>(in, q) : DiffuseMaskRow<true, false, false>(in, q);
    }
  } else {
    if (doubled) {
      twoBit ? DiffuseMaskRow<false, true, true>(in, q) : DiffuseMaskRow<false, true, false>(in, q);
    } else {
      twoBit ? DiffuseMaskRow<false, false, true>(in, q) : DiffuseMaskRow<false, false, false>(in, q);
    }
  }
}

// Random rows against the plain form: errors over the whole 16-bit range, sparse and blank
// positions, samples above full ink, and parameters of any 16-bit value, unordered and extreme
// thresholds included (a parameter file may hold them), in both directions and at widths that
// leave a partly used byte at either end.
TEST(MaskDiffusionRow, MatchesTheDotRulesPixelByPixel) {
  halftone_test::SampleSource source(2024);
  auto any16 = [&] { return static_cast<int16_t>(source.Next()); };
  auto small16 = [&](int32_t range) {
    return static_cast<int16_t>(static_cast<int32_t>(source.Next() % static_cast<uint32_t>(2 * range + 1)) - range);
  };
  for (int round = 0; round < 3000; ++round) {
    const bool forward = round % 2 == 0, doubled = round % 3 == 0, twoBit = round % 5 < 2;
    const size_t pixels = 1 + source.Next() % 300;
    MaskPlaneParameters q;
    const bool extreme = round % 4 == 0;
    for (int16_t* v : {&q.t1, &q.t2, &q.t3, &q.e1, &q.e2, &q.e3, &q.z, &q.wb}) {
      *v = extreme ? any16() : small16(1200);
    }
    std::vector<int16_t> errors(3 * (pixels + 4)), maskRow(kMaskSide), baseRow(kMaskSide);
    for (auto& e : errors) e = round % 7 == 0 ? any16() : small16(3000);
    for (auto& a : maskRow) a = static_cast<int16_t>(source.Next() % 8 == 0 ? source.Next() % 3 : source.Next() % 256);
    for (auto& b : baseRow) b = extreme ? any16() : small16(1100);
    std::vector<uint16_t> samples(doubled ? (pixels + 1) / 2 : pixels);
    for (auto& s : samples) {
      const uint32_t r = source.Next();
      s = r % 4 == 0 ? 0 : (r % 4 == 1 ? static_cast<uint16_t>(source.Next()) : source.Sample());
    }
    std::vector<int16_t> plainErrors = errors;
    std::vector<uint8_t> got(pixels / 4 + 2, 0xAA), want(pixels / 4 + 2, 0xAA);
    const int slot = static_cast<int>(source.Next() % 3);
    const uint32_t column = source.Next() % kMaskSide;
    auto input = [&](std::vector<int16_t>& rows, std::vector<uint8_t>& out) {
      int16_t* cells = rows.data() + 3 * 2;
      return MaskRowInput{cells + slot,      cells + (slot + 1) % 3, cells + (slot + 2) % 3,
                          maskRow.data(),    baseRow.data(),         samples.data(),
                          out.data(),        pixels,                 column};
    };
    PlainRow(input(plainErrors, want), q, forward, doubled, twoBit);
    DiffuseRow(input(errors, got), q, forward, doubled, twoBit);
    const std::string name = "round " + std::to_string(round) + " pixels " + std::to_string(pixels);
    ASSERT_EQ(got, want) << name;
    ASSERT_EQ(errors, plainErrors) << name;
  }
}

// Ordered limits take a short path that leaves out the 16-bit wrap of the error after the dot.
// At the highest and lowest error a pixel can reach, energies just inside the range where that
// is exact and just outside it (where the full rules must take over) give what the plain form
// gives.
TEST(MaskDiffusionRow, OrderedLimitsWrapAsThePlainRulesAtTheEnergyEdges) {
  struct Case {
    int16_t error;     // every error around the first pixel; eight of them make its sum
    uint16_t sample;   // of the first pixel
    int16_t energy;    // of every dot size
  };
  const Case cases[] = {
      {4095, 0xFF00, -27649}, {4095, 0xFF00, -27650}, {4095, 0xFF00, INT16_MIN},
      {-4096, 0x0040, 28672}, {-4096, 0x0040, 28673}, {-4096, 0x0040, 28674}, {-4096, 0x0040, INT16_MAX},
  };
  for (const Case& c : cases) {
    for (bool forward : {true, false}) {
      MaskPlaneParameters q;
      q.t1 = q.t2 = q.t3 = -4095;  // ordered, and reached by the lowest error of an inked pixel
      q.e1 = q.e2 = q.e3 = c.energy;
      constexpr size_t kPixels = 4;
      std::vector<int16_t> errors(3 * (kPixels + 4), c.error), maskRow(kMaskSide, 200), baseRow(kMaskSide, 0);
      std::vector<uint16_t> samples(kPixels, c.sample);
      std::vector<int16_t> plainErrors = errors;
      std::vector<uint8_t> got(2, 0xAA), want(2, 0xAA);
      auto input = [&](std::vector<int16_t>& rows, std::vector<uint8_t>& out) {
        int16_t* cells = rows.data() + 3 * 2;
        return MaskRowInput{cells, cells + 1, cells + 2, maskRow.data(), baseRow.data(), samples.data(),
                            out.data(), kPixels, 0};
      };
      PlainRow(input(plainErrors, want), q, forward, false, true);
      DiffuseRow(input(errors, got), q, forward, false, true);
      const std::string name = "error " + std::to_string(c.error) + " energy " + std::to_string(c.energy) +
                               (forward ? " forward" : " backward");
      EXPECT_EQ(got, want) << name;
      EXPECT_EQ(errors, plainErrors) << name;
    }
  }
}

}  // namespace
}  // namespace imgproc

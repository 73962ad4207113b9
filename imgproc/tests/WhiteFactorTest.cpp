// White factors by hue and lightness, and their cache shared by the separation threads.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "settings/SettingFileCodes.h"
#include "white/WhiteCodes.h"
#include "white/WhiteFactors.h"

namespace {

using namespace imgproc;

// Lines of (breakpoint, grey factor, factors of sectors 0°, 30°, … 330°).
WhiteFactorTable Table(const std::vector<std::array<uint8_t, kWhiteFactorFields>>& lines) {
  WhiteFactorTable table;
  for (size_t n = 0; n < lines.size(); ++n) {
    for (size_t f = 0; f < kWhiteFactorFields; ++f) table.fields[f][n] = lines[n][f];
    table.fields[14][n] = lines[n][2];
  }
  table.lineCount = lines.size();
  return table;
}

WhiteFactorTable RandomTable(std::mt19937& rng) {
  std::vector<std::array<uint8_t, kWhiteFactorFields>> lines;
  for (int b : {0, 32, 64, 96, 128, 160, 192, 224, 255}) {
    std::array<uint8_t, kWhiteFactorFields> line{};
    line[0] = static_cast<uint8_t>(b);
    for (size_t f = 1; f < kWhiteFactorFields; ++f) line[f] = static_cast<uint8_t>(40 + rng() % 160);
    lines.push_back(line);
  }
  return Table(lines);
}

TEST(WhiteFactor, HueSectorAndLightnessSegment) {
  struct Case {
    std::vector<std::array<uint8_t, kWhiteFactorFields>> lines;
    uint8_t r, g, b;
    uint8_t factor;
  };
  const std::array<uint8_t, kWhiteFactorFields> one = {0, 50, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230};
  const std::vector<std::array<uint8_t, kWhiteFactorFields>> three = {
      {0, 40, 100, 200}, {100, 60, 110, 210}, {200, 100, 130, 230}};
  const Case cases[] = {
      // One line serves every lightness; grey takes field 1 only.
      {{one}, 100, 100, 100, 50},
      {{one}, 255, 255, 255, 50},
      {{one}, 255, 0, 0, 120},
      {{one}, 0, 255, 0, 160},   // hue 165: sector 4 (120°)
      {{one}, 0, 0, 255, 200},   // hue 285: sector 8 (240°)
      // Hue 405 (red with a trace of blue) is sector 0 again, not beyond the last sector.
      {{one}, 255, 0, 1, 120},
      // Hue 60 (sector 0, 15° in), lightness 100 at the second breakpoint:
      // colour = (110·15 + 210·15) / 30 = 160, grey 60, factor (160·200 + 60·55) / 255.
      {three, 200, 50, 0, 138},
      // Lightness 255 beyond the last breakpoint extrapolates the grey factor to 448, held at 255.
      {{{0, 40}, {100, 200}}, 255, 255, 255, 255},
      // Breakpoints that do not rise take the lower line: grey 60.
      {{{0, 40}, {100, 60}, {100, 90}}, 150, 150, 150, 60},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeWhiteFactor(Table(c.lines), c.r, c.g, c.b), c.factor)
        << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
}

TEST(WhiteFactor, ScalesWhiteCapsAtFullAndSkipsTheMarkerColour) {
  const std::array<uint8_t, kWhiteFactorFields> line = {0, 50, 255, 255, 255, 255, 255, 255,
                                                        255, 255, 255, 255, 255, 255};
  int code = 1;
  auto cache = CreateWhiteFactorCache(Table({line}), 1, 3, code);
  ASSERT_EQ(code, 0);
  const uint8_t rgb[] = {100, 100, 100, 255, 0, 0, 254, 254, 254};
  std::vector<uint16_t> white = {9, 30000, 30000, 30000, 9};
  EXPECT_EQ(ApplyWhiteFactors(cache.get(), rgb, white.data()), 0);
  EXPECT_EQ(white, (std::vector<uint16_t>{9, 15000, 65280, 30000, 9}));
  EXPECT_EQ(ApplyWhiteFactors(nullptr, rgb, white.data()), kWhiteFactorsNoTable);
}

// Lines of random colours from a small pool, so that colours repeat within and across threads.
std::vector<std::vector<uint8_t>> RandomLines(std::mt19937& rng, size_t lines, size_t width) {
  std::vector<uint32_t> pool(3000);
  for (uint32_t& colour : pool) colour = rng() & 0xFFFFFF;
  std::vector<std::vector<uint8_t>> out(lines, std::vector<uint8_t>(width * 3));
  for (auto& line : out) {
    for (size_t x = 0; x < width; ++x) {
      const uint32_t colour = pool[rng() % pool.size()];
      line[3 * x] = static_cast<uint8_t>(colour >> 16);
      line[3 * x + 1] = static_cast<uint8_t>(colour >> 8);
      line[3 * x + 2] = static_cast<uint8_t>(colour);
    }
  }
  return out;
}

void ExpectCachedEqualsDirect(WhiteFactorCache& cache, const std::vector<std::vector<uint8_t>>& lines) {
  std::vector<uint16_t> white(cache.count);
  for (const auto& line : lines) {
    std::fill(white.begin(), white.end(), uint16_t{40000});
    ASSERT_EQ(ApplyWhiteFactors(&cache, line.data(), white.data()), 0);
    for (size_t x = 0; x < cache.count; ++x) {
      const uint8_t* p = &line[3 * x];
      const uint32_t f = ComputeWhiteFactor(cache.table, p[0], p[1], p[2]);
      const uint16_t expected = f * 40000 >= 6528001 ? 65280 : static_cast<uint16_t>(f * 40000 / 100);
      ASSERT_EQ(white[x], expected) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    }
  }
}

TEST(WhiteFactor, CachedFactorEqualsDirectComputation) {
  std::mt19937 rng(7);
  int code = 0;
  auto cache = CreateWhiteFactorCache(RandomTable(rng), 0, 512, code);
  ASSERT_TRUE(cache);
  const auto lines = RandomLines(rng, 8, 512);
  ExpectCachedEqualsDirect(*cache, lines);  // cold
  ExpectCachedEqualsDirect(*cache, lines);  // warm
}

TEST(WhiteFactor, ThreeThreadsFillOneCacheAtOnce) {
  std::mt19937 rng(11);
  int code = 0;
  auto cache = CreateWhiteFactorCache(RandomTable(rng), 0, 1024, code);
  ASSERT_TRUE(cache);
  std::vector<std::vector<std::vector<uint8_t>>> work;
  for (int t = 0; t < 3; ++t) work.push_back(RandomLines(rng, 12, 1024));
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) threads.emplace_back([&, t] { ExpectCachedEqualsDirect(*cache, work[t]); });
  for (auto& thread : threads) thread.join();
}

}  // namespace

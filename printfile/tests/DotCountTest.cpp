// The ink estimates of the dot count record in its three forms.
#include <gtest/gtest.h>

#include <functional>

#include "ReaderTestSupport.h"

namespace printfile::test {
namespace {

// A section that sets the vertical resolution and the multi-level flags the record is read with.
ParseOutcome ParseDotCount(uint16_t yResolution, uint8_t depth, const std::function<void(PrintFileBuilder&)>& record,
                           uint8_t density = 0, uint8_t flags = 0, uint16_t whiteness = 0) {
  PrintFileBuilder job = SmallJob();
  DriverSettings settings;
  settings.Whiteness(whiteness);
  job.DriverSettingsRecord(settings);
  job.GraphicsStartRecord({.white = 1, .density = density, .yResolution = yResolution, .depth = depth, .flags = flags});
  job.GraphicsEnd();
  record(job);
  job.End();
  return Parse(job.bytes);
}

TEST(DotCount, SixtyFourBytes) {
  const std::vector<DotCountEntry> entries = {
      {0, 6'000'000}, {3, 4'000'000}, {4, 10'000'000}, {0x100, 30}, {0x103, 5}, {0x104, 40}};
  const struct {
    uint16_t v;
    int white, color;
  } cases[] = {{1200, (400 + 5 + 35) / 10, (220 + 5 + 40) / 10}, {600, (580 + 5 + 35) / 10, (440 + 5 + 40) / 10}};
  for (const auto& c : cases) {
    const ParseOutcome outcome = ParseDotCount(c.v, 5, [&](PrintFileBuilder& j) { j.DotCount64(entries); });
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    EXPECT_EQ(outcome.reader->whiteInkAmount, c.white) << c.v;
    EXPECT_EQ(outcome.reader->colorInkAmount, c.color) << c.v;
  }
  // No dots: only the rounding and the direct amounts.
  const ParseOutcome none = ParseDotCount(1200, 5, [](PrintFileBuilder& j) { j.DotCount64({{0x100, 95}}); });
  EXPECT_EQ(none.reader->whiteInkAmount, 10);
  EXPECT_EQ(none.reader->colorInkAmount, 0);
  // A bad selector fails the record; the other entries still count.
  const ParseOutcome bad = ParseDotCount(1200, 5, [](PrintFileBuilder& j) {
    j.DotCount64({{0x200, 1}, {4, 10'000'000}});
  });
  EXPECT_EQ(bad.result, -35);
  EXPECT_EQ(bad.text, "undefine dot count mode command");
  EXPECT_EQ(bad.reader->colorInkAmount, 22);
}

TEST(DotCount, HundredTwentyEightBytes) {
  const std::vector<DotCountGroup> groups = {{0, {1'000'000, 2'000'000, 5'000'000}},
                                             {4, {1'000'000, 2'000'000, 5'000'000}}};
  const struct {
    uint16_t v;
    uint8_t depth;
    uint8_t density;
    int white, color;
  } cases[] = {
      {1200, 5, 0, 26, 11},  // 20 + 20 + 20 + 200; 16 + 16 + 16 + 60
      {1200, 0, 0, 22, 8},   // 20 + 200; 16 + 60
      {600, 5, 0, 33, 19},   // 40 + 38 + 49.6 + 200; 40 + 38 + 49.6 + 60
      {600, 0, 0, 24, 10},   // 38 + 200; 38 + 60
      {1200, 0, 10, 24, 8},  // white dots x 1.75
      {1200, 0, 59, 22, 8},  // no factor
  };
  for (const auto& c : cases) {
    const ParseOutcome outcome =
        ParseDotCount(c.v, c.depth, [&](PrintFileBuilder& j) { j.DotCount128(groups); }, c.density);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    EXPECT_EQ(outcome.reader->whiteInkAmount, c.white) << c.v << " " << int{c.depth} << " " << int{c.density};
    EXPECT_EQ(outcome.reader->colorInkAmount, c.color) << c.v << " " << int{c.depth} << " " << int{c.density};
  }
  // Extra white layers scale the white sums by whiteness / 400: 1,000,000 x 800 / 400.
  const ParseOutcome layers =
      ParseDotCount(1200, 0, [&](PrintFileBuilder& j) { j.DotCount128(groups); }, 0, 2, 800);
  EXPECT_EQ(layers.reader->whiteInkAmount, 24);
  // An ink index above 7 fails the record and its group is not counted.
  const ParseOutcome bad = ParseDotCount(1200, 0, [](PrintFileBuilder& j) {
    j.DotCount128({{8, {50'000'000, 0, 0}}, {4, {1'000'000, 0, 0}}});
  });
  EXPECT_EQ(bad.result, -35);
  EXPECT_EQ(bad.text, "undefine dot count mode command");
  EXPECT_EQ(bad.reader->whiteInkAmount, 0);
  EXPECT_EQ(bad.reader->colorInkAmount, 8);
}

TEST(DotCount, HundredThirtySixBytesTakeTheEstimates) {
  const ParseOutcome outcome = ParseDotCount(1200, 5, [](PrintFileBuilder& j) {
    j.DotCount136({{0, {1'000'000'000, 1, 1}}, {9, {}}}, 1234, 567);
  });
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  EXPECT_EQ(outcome.reader->whiteInkAmount, 1234);
  EXPECT_EQ(outcome.reader->colorInkAmount, 567);
}

}  // namespace
}  // namespace printfile::test

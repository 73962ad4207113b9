// Raster planes of a Vok8 print file from 1 x 1 inch fixtures (a line buffer of 300 bytes, 150
// preview rows): dot weights, directions, the resolution expansions in their loop order, and the
// white plane's modes, widening and scaling at graphics end.
#include <gtest/gtest.h>

#include "Vok8TestSupport.h"

namespace vok8family::test {
namespace {

using namespace printfile::test;

constexpr int kC = 0;
constexpr size_t kLastRow = 149;

// One section: the records in `body` between a graphics start and its end.
template <typename Body>
Outcome Section(const GraphicsStart& start, Body body, uint8_t ink = 0x11, const DriverSettings* settings = nullptr) {
  PrintFileBuilder job = SmallJob(ink);
  if (settings != nullptr) job.DriverSettingsRecord(*settings);
  job.GraphicsStartRecord(start).Compress(0);
  body(job);
  job.GraphicsEnd().End();
  Outcome outcome = ParseBytes(job.bytes);
  EXPECT_EQ(outcome.result, 0) << outcome.text;
  return outcome;
}

TEST(Vok8Planes, DotWeightsAndDirection) {
  // A full 1-bit byte over eight rows fills a cell.
  Outcome full = Section({.direction = 1}, [](PrintFileBuilder& job) {
    for (uint16_t row = 0; row < 8; ++row) job.Lf(row).RasterRaw(kCodeRasterC, {0xFF});
  });
  EXPECT_EQ(full.reader->State().previewWidth, 152u);  // both bits codes 0: half the line buffer
  EXPECT_EQ(ColourSample(*full.reader, 0, 0, 0, kC), 16384);

  // 2-bit data; its x offset (8 >> 3) is doubled.
  Outcome twoBit = Section({.direction = 1, .depth = 1}, [](PrintFileBuilder& job) {
    job.Lf(8).RasterRaw(kCodeRasterK, {0xFF, 0x55}, 8);
  });
  EXPECT_EQ(twoBit.reader->State().previewWidth, 300u);
  EXPECT_EQ(ColourSample(*twoBit.reader, 0, 1, 2, 3), 2048);
  EXPECT_EQ(ColourSample(*twoBit.reader, 0, 1, 3, 3), 682);
  EXPECT_EQ(ColourSample(*twoBit.reader, 0, 1, 1, 3), 0);

  // Direction 0 counts rows from the bottom.
  Outcome down = Section({.direction = 0}, [](PrintFileBuilder& job) { job.Lf(8).RasterRaw(kCodeRasterY, {0x80}); });
  EXPECT_EQ(ColourSample(*down.reader, 0, kLastRow - 1, 0, 2), 256);
  EXPECT_EQ(ColourSample(*down.reader, 0, 1, 0, 2), 0);
}

TEST(Vok8Planes, SixHundredSquareSpreadsEachPixelOverFourInLoopOrder) {
  Outcome outcome = Section({.direction = 0, .xResolution = 600, .yResolution = 600, .depth = 1},
                            [](PrintFileBuilder& job) {
                              job.Lf(0).RasterRaw(kCodeRasterM, {0xFF});      // row 149, column 0
                              job.Lf(8).RasterRaw(kCodeRasterM, {0, 0x55});  // row 148, column 1
                            });
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.Kept().resolutionCode, 0);
  // Row 148 is spread first (onto rows 146-147), then row 149 over rows 148-149.
  for (size_t row : {size_t{148}, size_t{149}}) {
    EXPECT_EQ(ColourSample(r, 0, row, 0, 1), 2048);
    EXPECT_EQ(ColourSample(r, 0, row, 1, 1), 2048);
    EXPECT_EQ(ColourSample(r, 0, row, 2, 1), 0);
    EXPECT_EQ(ColourSample(r, 0, row, 3, 1), 0);
  }
  for (size_t row : {size_t{146}, size_t{147}}) {
    EXPECT_EQ(ColourSample(r, 0, row, 1, 1), 0);
    EXPECT_EQ(ColourSample(r, 0, row, 2, 1), 682);
    EXPECT_EQ(ColourSample(r, 0, row, 3, 1), 682);
  }
}

TEST(Vok8Planes, RowExpansionsInTheirLoopOrder) {
  // Rows 146-149 (bands 24, 16, 8, 0 with direction 0) hold 1, 2, 3 and 4 dots in column 0.
  const auto fill = [](PrintFileBuilder& job) {
    const uint8_t bytes[4] = {0x80, 0xC0, 0xE0, 0xF0};  // rows 149, 148, 147, 146 get 1..4 dots
    for (uint16_t i = 0; i < 4; ++i) job.Lf(static_cast<uint16_t>(8 * i)).RasterRaw(kCodeRasterC, {bytes[i]});
  };
  struct Case {
    uint16_t y;
    int code;
    std::vector<uint16_t> rows144to149;  // in units of 256
  };
  const Case cases[] = {
      {600, 3, {3, 3, 2, 2, 1, 1}},
      {900, 2, {4, 4, 3, 2, 1, 1}},
      {1200, 1, {0, 0, 4, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    Outcome outcome = Section({.direction = 0, .yResolution = c.y, .depth = 0}, fill);
    const CZkpFile& r = *outcome.reader;
    EXPECT_EQ(r.Kept().resolutionCode, c.code);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ColourSample(r, 0, 144 + i, 0, kC), c.rows144to149[i] * 256) << i;
  }
}

TEST(Vok8Planes, ResolutionCodeBySettings2Byte6) {
  struct Case {
    uint16_t x, y;
    uint8_t settings2;
    int code;
  };
  const Case cases[] = {{600, 1200, 0, 0}, {1200, 600, 0, 3}, {1200, 900, 2, 2},
                        {1200, 1200, 0, 4}, {1200, 1200, 2, 5}, {1200, 1200, 1, 1}, {1200, 1200, 7, 1}};
  for (const Case& c : cases) {
    PrintFileBuilder job = SmallJob();
    job.DriverSettings2(c.settings2).GraphicsStartRecord({.xResolution = c.x, .yResolution = c.y}).GraphicsEnd().End();
    EXPECT_EQ(ParseBytes(job.bytes).reader->Kept().resolutionCode, c.code) << c.x << " " << c.y << " " << int{c.settings2};
  }
}

TEST(Vok8Planes, WhiteModesAndWidening) {
  struct Case {
    uint8_t whiteMode;
    int lines;
    uint16_t expected;
  };
  // Mode 2 doubles in 16 bits and then caps; mode 3 and others leave the sum (the final scaling
  // caps at 16384).
  const Case cases[] = {{1, 1, 2048}, {2, 1, 4096}, {3, 1, 2048}, {2, 8, 16384}, {2, 19, 12288}, {1, 19, 16384}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.whiteMode} * 100 + c.lines);
    Outcome outcome = Section({.white = c.whiteMode, .direction = 1}, [&](PrintFileBuilder& job) {
      for (int i = 0; i < c.lines; ++i) job.RasterRaw(kCodeRasterW4chNormal, {0xFF});
    });
    EXPECT_EQ(WhiteSample(*outcome.reader, 0, 0, 0), c.expected);
  }
  // 1-bit white beside 2-bit colour: each row is stretched to twice its width.
  Outcome wide = Section({.white = 1, .direction = 1, .depth = 1}, [](PrintFileBuilder& job) {
    job.RasterRaw(kCodeRasterW3, {0x80, 0xC0, 0xE0, 0xF0});
  });
  const uint16_t expected[8] = {256, 256, 512, 512, 768, 768, 1024, 1024};
  for (size_t j = 0; j < 8; ++j) EXPECT_EQ(WhiteSample(*wide.reader, 0, 0, j), expected[j]) << j;
}

TEST(Vok8Planes, WhiteScalingFactors) {
  struct Case {
    const char* name;
    uint8_t byte30;
    uint8_t speed;
    uint8_t densityIndex;
    uint8_t whiteTable;
    uint16_t expected;  // of 2048
  };
  const Case cases[] = {
      {"none", 0, 0, 9, 0, 2048},
      {"1/0.95", 1, 0, 0, 0, 2155},
      {"density 9", 0, 'A', 9, 0, 3072},
      {"density for '#'", 0, '#', 9, 0, 2048},
      {"density for ';'", 0, ';', 9, 0, 2048},
      {"density for '<'", 0, '<', 9, 0, 2048},
      {"density index 20", 0, 'A', 20, 0, 2048},
      {"white table 9", 0, 0, 0, 9, 512},
      {"white table 14", 0, 0, 0, 14, 2048},
      {"all three", 1, 'A', 8, 3, 3705},  // 2048 x 1/0.95 x 1.25 x 1.375
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverSettings settings;
    settings.Set(30, c.byte30).Set(15, c.densityIndex);
    Outcome outcome = Section(
        {.white = 1, .density = c.speed, .direction = 1, .flags = static_cast<uint8_t>(c.whiteTable << 1)},
        [](PrintFileBuilder& job) { job.RasterRaw(kCodeRasterW4chNormal, {0xFF}); }, 0x11, &settings);
    EXPECT_EQ(WhiteSample(*outcome.reader, 0, 0, 0), c.expected);
  }
}

TEST(Vok8Planes, WhiteSelectorPicksTheDrawnWhiteLines) {
  const uint16_t codes[] = {kCodeRasterW3, 0x61, kCodeRasterW4chNormal, kCodeRasterW4chReverse,
                            kCodeRasterW2, kCodeRasterW4, kCodeRasterW1, 0x62, 0x60, 0x5F};
  for (size_t i = 0; i < std::size(codes); ++i) {
    SCOPED_TRACE(codes[i]);
    Outcome outcome = Section({.white = 1, .direction = 1}, [&](PrintFileBuilder& job) {
      job.RasterRaw(codes[i], {0x80});
    });
    EXPECT_EQ(WhiteSample(*outcome.reader, 0, 0, 0), i < 4 ? 256 : 0);
  }
}

TEST(Vok8Planes, SkipRuleHidesTheSectionAndKeepsTheSlot) {
  PrintFileBuilder job = SmallJob(0x10);
  job.GraphicsStartRecord({.direction = 1}).Compress(0).RasterRaw(kCodeRasterC, {0x80}).GraphicsEnd();
  job.GraphicsStartRecord({.direction = 1, .depth = 5}).Compress(0).RasterRaw(kCodeRasterC, {0xFF}).GraphicsEnd();
  job.GraphicsStartRecord({.direction = 1}).Compress(0).RasterRaw(kCodeRasterC, {0xC0}).GraphicsEnd().End();
  Outcome outcome = ParseBytes(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(ColourSample(r, 0, 0, 0, kC), 256);
  EXPECT_EQ(ColourSample(r, 1, 0, 0, kC), 512);  // the skipped section drew nothing into slot 1
  EXPECT_EQ(r.State().planeCount, 3);             // two sections and the composite
  ASSERT_EQ(r.Images().size(), 3u);
  EXPECT_EQ(r.Images()[1].slot, 1);
}

TEST(Vok8Planes, DecisionCasesRunClean) {
  // Forty sections in a job announcing one page: the tables grow.
  PrintFileBuilder many = SmallJob();
  for (int i = 0; i < 40; ++i) {
    many.GraphicsStartRecord({.white = 1, .direction = 1}).RasterRaw(kCodeRasterC, {0xFF}).GraphicsEnd();
  }
  many.End();
  Outcome manyOutcome = ParseBytes(many.bytes);
  ASSERT_EQ(manyOutcome.result, 0) << manyOutcome.text;
  EXPECT_EQ(manyOutcome.reader->Images().size(), 41u);

  // A line of 300 bytes after the preview width shrank to 152: only the first 152 are drawn.
  PrintFileBuilder shrink = SmallJob();
  shrink.GraphicsStartRecord({.direction = 1, .depth = 1}).GraphicsEnd();
  shrink.GraphicsStartRecord({.direction = 1}).Compress(0).RasterRaw(kCodeRasterC, std::vector<uint8_t>(300, 0xFF));
  shrink.GraphicsEnd().End();
  Outcome shrunk = ParseBytes(shrink.bytes);
  ASSERT_EQ(shrunk.result, 0) << shrunk.text;
  EXPECT_EQ(shrunk.reader->State().previewWidth, 152u);
  EXPECT_EQ(ColourSample(*shrunk.reader, 1, 0, 151, kC), 2048);
  EXPECT_EQ(ColourSample(*shrunk.reader, 1, 1, 0, kC), 0);  // column 152 does not wrap into row 1
}

}  // namespace
}  // namespace vok8family::test

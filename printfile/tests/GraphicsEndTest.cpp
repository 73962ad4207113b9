// The graphics end's work on a finished page (600-dpi spreading, white kinds, width doubling,
// density, white boost, the extra white layer) and the total page.
#include <gtest/gtest.h>

#include <numeric>

#include "ReaderTestSupport.h"

namespace printfile::test {
namespace {

// Builds one or more graphics sections from raw raster bytes, parses them and reads single samples
// of the finished planes, mostly the first column of the last row, where the earliest lines land.
// A one-bit raster byte adds 256 for each set dot, so 0xFF weighs 2,048, and repeated lines in the
// same place add up before the graphics end changes them. Expected values are therefore multiples
// of these weights, doubled, scaled, spread or held at 16,384. The page after the sections' own
// pages is the total, which is summed over image entries rather than over pages.
constexpr int kRows = 150;

// The band is the line number given to Lf. Eight lines share a preview row, so bands 0 to 7 add
// into the last row and band 8 starts the row before it.
struct Line {
  uint16_t band;
  uint16_t code;
  std::vector<uint8_t> data;
};

// The driver settings have to come before the graphics start, and compression 0 before the
// rasters, so that both are in force when the section's data is read.
ParseOutcome ParseSection(const GraphicsStart& start, const std::vector<Line>& lines,
                          const DriverSettings& settings = {}) {
  PrintFileBuilder job = SmallJob();
  job.DriverSettingsRecord(settings).GraphicsStartRecord(start).Compress(0);
  for (const Line& line : lines) job.Lf(line.band).RasterRaw(line.code, line.data);
  job.GraphicsEnd().End();
  return Parse(job.bytes);
}

uint16_t White(const CZkpFile& r, int page, int row, int column) {
  return r.whitePlanes[page][static_cast<size_t>(row) * r.previewWidth + column];
}

// The 64-bit start value also sets the type of the running sum; a plain 0 would add up in int.
uint64_t Sum(const uint16_t* plane, size_t count) { return std::accumulate(plane, plane + count, uint64_t{0}); }

// All lines share band 0, so their weights pile up in one cell: ten lines of 0xFF give 20,480.
std::vector<Line> Repeated(uint16_t code, const std::vector<uint8_t>& data, int count) {
  return std::vector<Line>(static_cast<size_t>(count), Line{0, code, data});
}

TEST(GraphicsEnd, WhiteKindsDoubleAndClamp) {
  // Kind 1 leaves the sum alone, even above the ceiling: 10 * 2048 stays 20,480. Kind 2 doubles
  // and then clamps, so 5 * 2048 * 2 = 20,480 becomes 16,384. Kind 3 clamps without doubling.
  const struct {
    uint8_t kind;
    int lines;
    uint16_t expected;
  } cases[] = {{1, 10, 20480}, {2, 1, 4096}, {2, 5, 16384}, {3, 10, 16384}, {3, 1, 2048}};
  for (const auto& c : cases) {
    const ParseOutcome outcome =
        ParseSection({.color = 0, .white = c.kind, .depth = 4}, Repeated(kCodeRasterW4chNormal, {0xFF}, c.lines));
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    EXPECT_EQ(White(*outcome.reader, 0, kRows - 1, 0), c.expected) << int{c.kind} << " " << c.lines;
  }
}

TEST(GraphicsEnd, WhiteOfOneBitBesideTwoBitColourIsStretched) {
  const ParseOutcome outcome = ParseSection({.color = 1, .white = 1, .depth = 1},
                                            {{0, kCodeRasterW4chNormal, {0xFF, 0x80}}, {0, kCodeRasterC, {0xFF}}});
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  // Two-bit colour takes twice as many columns as one-bit white, so each white sample is repeated
  // to stay beside its colour: 0xFF fills columns 0 and 1 with 2,048, and 0x80 fills columns 2 and
  // 3 with 256. The value is copied, not divided.
  const uint16_t expected[] = {2048, 2048, 256, 256, 0};
  for (int column = 0; column < 5; ++column) EXPECT_EQ(White(r, 0, kRows - 1, column), expected[column]) << column;
}

TEST(GraphicsEnd, DensityAndWhiteBoost) {
  // One line is 2,048. Density 8 makes it 2,560 (1.25 times) and 10 makes it 3,584 (1.75 times),
  // while 13 and 59 leave it alone. The boost adds about 5 percent on top of the density: density
  // 9 gives 3,072 and the boost raises that to 3,233. Both stop at 16,384, as with five lines at
  // density 10, where 10,240 * 1.75 would be 17,920.
  const struct {
    uint8_t density;
    bool boost;
    int lines;
    uint16_t expected;
  } cases[] = {{10, false, 1, 3584}, {10, false, 5, 16384}, {8, false, 1, 2560}, {59, false, 1, 2048},
               {13, false, 1, 2048}, {0, true, 1, 2155}, {0, true, 8, 16384}, {9, true, 1, 3233}};
  for (const auto& c : cases) {
    DriverSettings settings;
    settings.Set(30, c.boost ? 1 : 0);
    const ParseOutcome outcome = ParseSection({.color = 0, .white = 1, .density = c.density, .depth = 4},
                                              Repeated(kCodeRasterW4chNormal, {0xFF}, c.lines), settings);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    EXPECT_EQ(White(*outcome.reader, 0, kRows - 1, 0), c.expected) << int{c.density} << " " << c.boost;
  }
}

TEST(GraphicsEnd, ExtraWhiteLayer) {
  // The layer's strength follows from the page's white of 2,048 and the whiteness: 600 gives half
  // of it, 2000 four times as much, 300 nothing, and 4000 ends at the ceiling.
  for (auto [whiteness, layer] : {std::pair<uint16_t, uint16_t>{600, 1024}, {300, 0}, {2000, 8192}, {4000, 16384}}) {
    DriverSettings settings;
    settings.Whiteness(whiteness);
    const ParseOutcome outcome = ParseSection({.color = 1, .white = 1, .images = 1, .depth = 5, .flags = 2},
                                              {{0, kCodeRasterW4chNormal, {0xFF}}, {0, kCodeRasterK, {0xFF}}}, settings);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const CZkpFile& r = *outcome.reader;
    EXPECT_EQ(r.pageCount, 3) << whiteness;  // white layer, moved planes, total
    EXPECT_EQ(r.imagePage, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(r.imageKind, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(White(r, 0, kRows - 1, 0), layer) << whiteness;
    // The added layer comes first and holds white only; the section's own K and white samples are
    // found unchanged one page later.
    EXPECT_EQ(r.colorPlanes[0][(size_t{kRows - 1} * r.previewWidth) * 4 + 3], 0);
    EXPECT_EQ(White(r, 1, kRows - 1, 0), 2048);
    EXPECT_EQ(r.colorPlanes[1][(size_t{kRows - 1} * r.previewWidth) * 4 + 3], 2048);
  }
  // A white-only section's appended entry is of kind 2.
  DriverSettings settings;
  settings.Whiteness(600);
  const ParseOutcome white = ParseSection({.color = 0, .white = 1, .images = 1, .depth = 4, .flags = 2},
                                          {{0, kCodeRasterW4chNormal, {0xFF}}}, settings);
  // Kind 2 is white alone. The total's entry stays kind 3 although this job has no colour.
  EXPECT_EQ(white.reader->imageKind, (std::vector<int>{2, 2, 3}));
}

TEST(GraphicsEnd, TotalClampsAndCountsEveryEntry) {
  PrintFileBuilder job = SmallJob();
  // Page 0 shown by two images, page 1 by one: 5 x 2048 each.
  job.GraphicsStartRecord({.color = 1, .white = 1, .images = 2, .depth = 5}).Compress(0);
  // The white weight is in the second byte, so it lands in column 1 while the colour lands in
  // column 0; this is why the white total is read at top + 1.
  for (int i = 0; i < 5; ++i) job.Lf(0).RasterRaw(kCodeRasterC, {0xFF}).RasterRaw(kCodeRasterW4chNormal, {0x00, 0xFF});
  job.GraphicsEnd();
  job.GraphicsStartRecord({.color = 1, .white = 0, .images = 1, .depth = 5}).Compress(0);
  for (int i = 0; i < 5; ++i) job.Lf(8).RasterRaw(kCodeRasterC, {0xFF});
  job.GraphicsEnd().End();
  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.imagePage, (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(r.GetImageCount(), 3);
  const size_t top = size_t{kRows - 1} * r.previewWidth, below = size_t{kRows - 2} * r.previewWidth;
  EXPECT_EQ(r.colorPlanes[2][top * 4], 16384);     // 10,240 + 10,240
  EXPECT_EQ(r.colorPlanes[2][below * 4], 10240);   // page 1 once
  EXPECT_EQ(r.whitePlanes[2][top + 1], 16384);     // page 0 twice
  // The second section declares no white, so its page has no white plane at all and the total has
  // to do without one.
  EXPECT_EQ(r.whitePlanes[1], nullptr);
}

TEST(GraphicsEnd, TotalAddsAPageOnceForEveryEntryThatShowsIt) {
  // One page whose top-left C and white samples are one raster byte's weight, shown by `images`
  // entries from each of `starts` graphics starts of its section.
  const struct {
    int starts;
    uint8_t images;
    uint8_t byte;  // 0x80 weighs 256, 0xFF 2,048 (1-bit data)
    uint16_t expected;
  } cases[] = {
      {1, 3, 0x80, 768},
      {1, 7, 0xFF, 14336},
      {1, 8, 0xFF, 16384},    // reaches the ceiling exactly
      {1, 255, 0xFF, 16384},  // 522,240 passes 16 bits: clamped, not wrapped
      {3, 20, 0x80, 15360},   // entries of several starts add up
      {2, 255, 0x80, 16384},
      {1, 0, 0xFF, 0},        // shown by no entry: not in the total
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.starts << " x " << int{c.images} << " entries, byte " << int{c.byte});
    PrintFileBuilder job = SmallJob();
    // Several starts before one graphics end belong to the same section: they add image entries
    // but no further page. Three starts of 20 images give 60 entries of one page, and 60 * 256 =
    // 15,360.
    for (int i = 0; i < c.starts; ++i) job.GraphicsStartRecord({.color = 1, .white = 1, .images = c.images, .depth = 0});
    job.Compress(0).Lf(0).RasterRaw(kCodeRasterC, {c.byte}).RasterRaw(kCodeRasterW4chNormal, {c.byte});
    job.GraphicsEnd().End();
    const ParseOutcome outcome = Parse(job.bytes);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const CZkpFile& r = *outcome.reader;
    // The extra entry is the total's own. With one section the page is number 0 and the total
    // number 1, whatever the number of entries.
    ASSERT_EQ(r.imageCount, c.starts * c.images + 1);
    const size_t top = size_t{kRows - 1} * r.previewWidth;
    EXPECT_EQ(r.colorPlanes[1][top * 4], c.expected);
    EXPECT_EQ(r.whitePlanes[1][top], c.expected);
    // The next pixel's C sample stays 0, so the repeated adding does not spill over.
    EXPECT_EQ(r.colorPlanes[1][top * 4 + 4], 0);
  }
}

TEST(GraphicsEnd, SixHundredDpiIsSpreadOverTheGrid) {
  const ParseOutcome both = ParseSection({.color = 1, .white = 1, .xResolution = 600, .yResolution = 600, .depth = 0},
                                         {{0, kCodeRasterC, {0x80}}, {0, kCodeRasterW4chNormal, {0x80}}});
  ASSERT_EQ(both.result, 0) << both.text;
  const CZkpFile& r = *both.reader;
  // 1-bit data: the preview is 300 columns wide.
  ASSERT_EQ(r.previewWidth, 300);
  const size_t pixels = size_t{300} * kRows;
  for (int row : {kRows - 1, kRows - 2}) {
    for (int column : {0, 1}) {
      EXPECT_EQ(White(r, 0, row, column), 256) << row << " " << column;
      EXPECT_EQ(r.colorPlanes[0][(static_cast<size_t>(row) * 300 + column) * 4], 256);
    }
  }
  // At 600 dpi both ways the single dot is copied at full weight into a 2 x 2 block, so the
  // plane's sum is four times 256. Summing the whole plane also shows that nothing was put
  // elsewhere.
  EXPECT_EQ(Sum(r.whitePlanes[0].get(), pixels), 4u * 256);
  EXPECT_EQ(Sum(r.colorPlanes[0].get(), pixels * 4), 4u * 256);

  const ParseOutcome rows = ParseSection({.color = 1, .white = 1, .xResolution = 1200, .yResolution = 600, .depth = 0},
                                         {{0, kCodeRasterC, {0x80}}, {0, kCodeRasterW4chNormal, {0x80}}});
  ASSERT_EQ(rows.result, 0) << rows.text;
  // With only the vertical resolution at 600, the white dot is shared between two rows, 128 each,
  // so the sum stays at 256.
  EXPECT_EQ(White(*rows.reader, 0, kRows - 1, 0), 128);
  EXPECT_EQ(White(*rows.reader, 0, kRows - 2, 0), 128);
  EXPECT_EQ(Sum(rows.reader->whitePlanes[0].get(), pixels), 256u);
  // The colour plane is spread only when both resolutions are 600.
  EXPECT_EQ(rows.reader->colorPlanes[0][(size_t{kRows - 1} * 300) * 4], 256);
  EXPECT_EQ(Sum(rows.reader->colorPlanes[0].get(), pixels * 4), 256u);
}

}  // namespace
}  // namespace printfile::test

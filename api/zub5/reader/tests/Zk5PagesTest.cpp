// The planes of a Zub5 job: raster lines counted into cells, the graphics end, the dot totals, the
// composite page and the budget of the planes.
#include <gtest/gtest.h>

#include "Zk5TestSupport.h"

namespace zub5::test {
namespace {

using namespace printfile::test;  // record codes

constexpr size_t kRows = 150;

TEST(Zk5Pages, RowsColumnsAndRepeats) {
  struct Case {
    const char* name;
    uint8_t direction;
    uint16_t line;
    size_t row;
  } cases[] = {{"line 0 down", 0, 0, kRows - 1}, {"line 0 up", 1, 0, 0}, {"line 15 down", 0, 15, kRows - 2},
               {"line 15 up", 1, 15, 1}};
  for (const Case& c : cases) {
    PrintFileBuilder job = SmallPage(0, c.direction);
    // 0x80 repeats its byte 129 times, from column 16 / 8 = 2.
    job.Lf(c.line).RasterData(kCodeRasterM, {0x80, 0x0F}, 16).GraphicsEnd().End();
    const Outcome outcome = ParseBytes(job.bytes);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const CZk5File& r = *outcome.reader;
    EXPECT_EQ(ColourCell(r, 0, c.row, 1, 1), 0) << c.name;
    EXPECT_EQ(ColourCell(r, 0, c.row, 2, 1), 4) << c.name;
    EXPECT_EQ(ColourCell(r, 0, c.row, 130, 1), 4) << c.name;
    EXPECT_EQ(ColourCell(r, 0, c.row, 131, 1), 0) << c.name;
    EXPECT_EQ(ColourCell(r, 0, c.row, 2, 0), 0) << c.name;
  }
  // A line below the page is dropped.
  PrintFileBuilder outside = SmallPage(0, 1);
  outside.Compress(0).Lf(kRows * 8).RasterRaw(kCodeRasterK, {0xFF}).GraphicsEnd().End();
  const Outcome dropped = ParseBytes(outside.bytes);
  ASSERT_EQ(dropped.result, 0);
  for (size_t row = 0; row < kRows; ++row) EXPECT_EQ(ColourCell(*dropped.reader, 0, row, 0, 3), 0);
}

TEST(Zk5Pages, WhiteChannelsCapsAndTheGraphicsEnd) {
  struct Case {
    const char* name;
    uint8_t inkType;
    uint16_t code;
    uint8_t settings22;
    int lines;      // lines of 0xFF at the first cell, all in row 0 (direction 1)
    uint8_t white;  // the cell after the graphics end
  } cases[] = {
      {"W3 twice", 4, kCodeRasterW3, 0, 1, 16},  // ink type 4: no change at the end
      {"W4ch Normal once", 4, kCodeRasterW4chNormal, 2, 1, 8},
      {"W4 not counted", 4, kCodeRasterW4, 0, 1, 0},
      {"cap 128", 4, kCodeRasterW3, 0, 9, 128},
      {"type 1 halves", 1, kCodeRasterW3, 0, 9, 64},
      {"type 3 halves", 3, kCodeRasterW3, 0, 1, 8},
      {"type 2 caps", 2, kCodeRasterW3, 0, 8, 64},
      {"type 2 below", 2, kCodeRasterW3, 0, 2, 32},
  };
  for (const Case& c : cases) {
    PrintFileBuilder job = Zub5Job();
    job.PlatenInches(1, 1).DriverSettingsRecord(DriverSettings().Set(22, c.settings22));
    job.GraphicsStartRecord({.white = c.inkType, .direction = 1}).Compress(0);
    for (int i = 0; i < c.lines; ++i) job.Lf(static_cast<uint16_t>(i)).RasterRaw(c.code, {0xFF});
    job.GraphicsEnd().End();
    const Outcome outcome = ParseBytes(job.bytes);
    ASSERT_EQ(outcome.result, 0) << c.name << outcome.text;
    EXPECT_EQ(WhiteCell(*outcome.reader, 0, 0, 0), c.white) << c.name;
  }
  // Colour cells stop at 64.
  PrintFileBuilder colour = SmallPage(0, 1);
  colour.Compress(0);
  for (int i = 0; i < 9; ++i) colour.Lf(0).RasterRaw(kCodeRasterY, {0xFF});
  colour.GraphicsEnd().End();
  EXPECT_EQ(ColourCell(*ParseBytes(colour.bytes).reader, 0, 0, 0, 2), 64);
}

TEST(Zk5Pages, A600DpiPageFillsThePlaneFromItsQuarter) {
  // Direction 0: line 0 at the top row; column 3 of the quarter; a cell beyond the quarter.
  PrintFileBuilder job = SmallPage(4, 0, 600);
  job.Compress(0).Lf(0).RasterRaw(kCodeRasterW4chNormal, {0x01}, 3 * 8);
  job.RasterRaw(kCodeRasterC, {0x03}, 3 * 8).RasterRaw(kCodeRasterC, {0xFF}, 100 * 8);
  job.Lf(8).RasterRaw(kCodeRasterK, {0x07}).GraphicsEnd().End();
  const Outcome outcome = ParseBytes(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZk5File& r = *outcome.reader;
  // Source row 149 (line 0) and row 148 (line 8) become rows 148-149 and 146-147.
  for (size_t row : {size_t{148}, size_t{149}}) {
    for (size_t column : {size_t{6}, size_t{7}}) {
      EXPECT_EQ(ColourCell(r, 0, row, column, 0), 2) << row << " " << column;
      EXPECT_EQ(WhiteCell(r, 0, row, column), 2) << row << " " << column;
    }
    EXPECT_EQ(ColourCell(r, 0, row, 5, 0), 0);
    EXPECT_EQ(ColourCell(r, 0, row, 8, 0), 0);
    EXPECT_EQ(ColourCell(r, 0, row, 0, 3), 0);
    // Column 100 lies outside the quarter: lost.
    EXPECT_EQ(ColourCell(r, 0, row, 100, 0), 0);
    EXPECT_EQ(ColourCell(r, 0, row, 101, 0), 0);
  }
  for (size_t row : {size_t{146}, size_t{147}}) {
    EXPECT_EQ(ColourCell(r, 0, row, 0, 3), 3);
    EXPECT_EQ(ColourCell(r, 0, row, 1, 3), 3);
    EXPECT_EQ(ColourCell(r, 0, row, 6, 0), 0);
  }
}

TEST(Zk5Pages, DotTotals) {
  struct Case {
    const char* name;
    uint16_t resolution;
    std::vector<DotCountEntry> entries;
    int result;
    uint64_t total1, total2;
  } cases[] = {
      // 1000 x 1.5e-5 + 30 = 30.015; C adds 7.
      {"1200 dpi", 1200, {{0, 600}, {3, 400}, {0x100, 7}, {4, 100000}}, 0, 37, 31},
      {"600 dpi", 600, {{0, 1000000}, {0x107, 5}}, 0, 73, 5},
      // 34883721 is 34883720 in single precision: 1529.99996 where the exact sum gives 1530.000003.
      {"single precision", 600, {{1, 34883721}}, 0, 1529, 0},
      {"zero sums add nothing", 1200, {{0x104, 9}}, 0, 0, 9},
      {"mode 0x200 third", 1200, {{0, 1000}, {4, 2000}, {0x200, 50}, {0x101, 1}}, -35, 31, 30},
  };
  for (const Case& c : cases) {
    PrintFileBuilder job = Zub5Job();
    job.PlatenInches(1, 1).GraphicsStartRecord({.xResolution = c.resolution, .yResolution = c.resolution});
    job.GraphicsEnd().DotCount64(c.entries).End();
    const Outcome outcome = ParseBytes(job.bytes);
    EXPECT_EQ(outcome.result, c.result) << c.name;
    EXPECT_EQ(outcome.reader->State().dotTotal1, c.total1) << c.name;
    EXPECT_EQ(outcome.reader->State().dotTotal2, c.total2) << c.name;
  }
}

// Pages 0 and 1 of one cell each, the list naming page 0 twice and page 1 once.
PrintFileBuilder TwoPages(uint8_t inkSet, uint8_t colour0, uint8_t colour1, uint8_t white0) {
  PrintFileBuilder job = Zub5Job(inkSet);
  job.PlatenInches(1, 1).GraphicsStartRecord({.white = 4, .images = 2, .direction = 1}).Compress(0);
  for (int i = 0; i < colour0; ++i) job.Lf(0).RasterRaw(kCodeRasterC, {0xFF});
  for (int i = 0; i < white0; ++i) job.Lf(0).RasterRaw(kCodeRasterW3, {0x0F});
  job.GraphicsEnd().GraphicsStartRecord({.white = 0, .images = 1, .direction = 1}).Compress(0);
  for (int i = 0; i < colour1; ++i) job.Lf(0).RasterRaw(kCodeRasterC, {0x0F});
  job.GraphicsEnd().End();
  return job;
}

TEST(Zk5Pages, CompositeInPageListOrder) {
  const Outcome both = ParseBytes(TwoPages(20, 1, 1, 1).bytes, CZk5File::Planes::kDefaultPlaneBudget, true);
  ASSERT_EQ(both.result, 0) << both.text;
  const CZk5File& r = *both.reader;
  EXPECT_EQ(r.PageList(), (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(r.State().pageCount, 3);
  EXPECT_EQ(ColourCell(r, 2, 0, 0, 0), 8 + 8 + 4);
  EXPECT_EQ(WhiteCell(r, 2, 0, 0), 8 + 8);  // 4 dots counted twice, page 0 twice

  const Outcome capped = ParseBytes(TwoPages(20, 8, 8, 8).bytes, CZk5File::Planes::kDefaultPlaneBudget, true);
  ASSERT_EQ(capped.result, 0);
  EXPECT_EQ(ColourCell(*capped.reader, 2, 0, 0, 0), 64);
  EXPECT_EQ(WhiteCell(*capped.reader, 2, 0, 0), 64);

  // Plane mode 1: no white composite.
  const Outcome colourOnly = ParseBytes(TwoPages(16, 1, 1, 1).bytes, CZk5File::Planes::kDefaultPlaneBudget, true);
  ASSERT_EQ(colourOnly.result, 0);
  EXPECT_EQ(colourOnly.reader->PlaneSlots().WhitePlane(2), nullptr);
  EXPECT_NE(colourOnly.reader->PlaneSlots().ColorPlane(2), nullptr);
}

TEST(Zk5Pages, BudgetRefusesBeforeAllocating) {
  // One 1-inch page with white: line 150, preview 152 x 150 x 4, colour the same, white 152 x 150.
  const uint64_t line = 150, cells = 152 * 150;
  const uint64_t page = line + cells * 4 + cells * 4 + cells;
  struct Case {
    uint64_t budget;
    int result;
  };
  for (const Case& c : {Case{line - 1, -61}, Case{line + cells * 4 - 1, -70}, Case{line + cells * 8 - 1, -71},
                        Case{page - 1, -62}}) {
    PrintFileBuilder job = SmallPage(4);
    job.GraphicsEnd().End();
    const Outcome outcome = ParseBytes(job.bytes, c.budget);
    EXPECT_EQ(outcome.result, c.result) << c.budget;
    EXPECT_EQ(outcome.text, "alloc DIB memory");
    EXPECT_EQ(outcome.reader->PlaneSlots().BytesUsed(), 0u);
  }
  // The composite: one page fits, its composite does not.
  PrintFileBuilder job = SmallPage(4);
  job.GraphicsEnd().End();
  const Outcome composite = ParseBytes(job.bytes, page + cells * 4, true);
  EXPECT_EQ(composite.result, -62);
  EXPECT_EQ(composite.text, "alloc DIB memory");
  EXPECT_EQ(ParseBytes(job.bytes, page + cells * 5, true).result, 0);
  // A 109-inch platen under a small budget is refused, not allocated.
  PrintFileBuilder huge = Zub5Job();
  huge.Platen(65535, 65535).GraphicsStartRecord({}).GraphicsEnd().End();
  EXPECT_EQ(ParseBytes(huge.bytes, uint64_t{256} << 20).result, -70);
}

TEST(Zk5Pages, UnusualJobsStaySafe) {
  // 40 pages in a job that declares one, each listed: slots and the list grow.
  PrintFileBuilder many = Zub5Job(20, 0, 0);
  many.PlatenInches(1, 1);
  for (int i = 0; i < 40; ++i) {
    many.GraphicsStartRecord({.white = 1, .direction = 1}).Compress(0).Lf(0).RasterRaw(kCodeRasterC, {1});
    many.GraphicsEnd();
  }
  many.End();
  const Outcome outcome = ParseBytes(many.bytes, CZk5File::Planes::kDefaultPlaneBudget, true);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  EXPECT_EQ(outcome.reader->PageList().size(), 41u);
  EXPECT_EQ(ColourCell(*outcome.reader, 40, 0, 0, 0), 40);

  // A white raster on a page without white, a graphics end without a start, compression 2 with data
  // followed by a command: read, validated, nothing drawn.
  PrintFileBuilder odd = Zub5Job();
  odd.PlatenInches(1, 1).GraphicsEnd().GraphicsStartRecord({.white = 0, .direction = 1}).Compress(0);
  odd.Lf(0).RasterRaw(kCodeRasterW3, {0xFF}).Compress(2).RasterRaw(kCodeRasterC, {'#', '#', 0x41, 0x41});
  odd.PrintCount(3).GraphicsEnd().End();
  const Outcome safe = ParseBytes(odd.bytes, CZk5File::Planes::kDefaultPlaneBudget, true);
  ASSERT_EQ(safe.result, 0) << safe.text;
  EXPECT_EQ(safe.reader->State().printCount, 3);
  EXPECT_EQ(safe.reader->PlaneSlots().WhitePlane(1), nullptr);
  EXPECT_EQ(ColourCell(*safe.reader, 1, 0, 0, 0), 0);

  // A platen of 0: the line buffer holds nothing and every raster overflows.
  PrintFileBuilder empty = Zub5Job();
  empty.Platen(0, 0).GraphicsStartRecord({}).Compress(0).RasterRaw(kCodeRasterK, {1}).End();
  const Outcome overflow = ParseBytes(empty.bytes);
  EXPECT_EQ(overflow.result, -1379);
  EXPECT_EQ(overflow.text, "overflow raw raster. K");
}

}  // namespace
}  // namespace zub5::test

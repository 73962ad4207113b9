/*
 * Checks screening against one rule: a pixel dots when the high byte of its sample exceeds the
 * matrix cell it falls on. The line number chooses the row, and each full pass through the rows
 * moves the starting cell, so the position tests state row and cell by hand and compare whole
 * lines bit by bit. Matrix sizes and sample cells have a test of their own because
 * ExpectScreenFrom takes its expected dots from those same matrices. Tests that screen build their
 * own engines, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HalftoneTestSupport.h"
#include "halftone/ScreenMatrices.h"

namespace imgproc {
namespace {

using halftone_test::BitAt;
using halftone_test::InputLine;
using halftone_test::MakeEngine;
using halftone_test::OutputLine;

TEST(HalftoneScreen, MatricesHaveTheirSizesShiftsAndKnownCells) {
  struct Case {
    uint32_t rows, columns, shift;
  };
  const Case sizes[] = {{12, 24, 12}, {16, 16, 0}, {4, 68, 16}, {4, 68, 52}, {12, 24, 12}};
  for (int b = 0; b < 5; ++b) {
    const ScreenMatrix& m = kScreenMatrices[b];
    EXPECT_EQ(m.rows, sizes[b].rows);
    EXPECT_EQ(m.columns, sizes[b].columns);
    EXPECT_EQ(m.shift, sizes[b].shift);
    // No cell exceeds 254, so full ink dots everywhere.
    EXPECT_LE(*std::max_element(m.cells, m.cells + m.rows * m.columns), 254) << b;
  }
  const auto cell = [](int b, int r, int k) {
    return kScreenMatrices[b].cells[r * kScreenMatrices[b].columns + k];
  };
  EXPECT_EQ(cell(0, 0, 0), 248);
  EXPECT_EQ(cell(0, 11, 23), 243);
  EXPECT_EQ(cell(1, 3, 3), 0);
  EXPECT_EQ(cell(1, 15, 15), 244);
  EXPECT_EQ(cell(2, 0, 54), 0);
  EXPECT_EQ(cell(2, 3, 67), 127);
  EXPECT_EQ(cell(3, 0, 13), 0);
  EXPECT_EQ(cell(3, 3, 0), 93);
}

TEST(HalftoneScreen, LowInkNeverDotsAndFullInkAlwaysDots) {
  auto engine = MakeEngine({.type = 0, .width = 70});
  for (uint32_t line = 0; line < 50; ++line) {
    // 255 still has a high byte of 0, which exceeds no cell.
    for (uint16_t level : {0, 1, 255}) {
      PlaneLine in = InputLine(70, level);
      PlaneLine out = OutputLine(9);
      ASSERT_EQ(HalftonePlanes(engine.get(), in, out, line), 0);
      for (int plane = 0; plane < 5; ++plane) EXPECT_EQ(out.bytePlanes[plane][0], 0) << line << " " << plane;
    }
    for (uint16_t level : {0xFF00, 0xFFFF}) {
      PlaneLine in = InputLine(70, level);
      PlaneLine out = OutputLine(9);
      ASSERT_EQ(HalftonePlanes(engine.get(), in, out, line), 0);
      for (int plane = 0; plane < 5; ++plane) {
        EXPECT_EQ(out.bytePlanes[plane][7], 0xFF) << line << " " << plane;
        // 70 pixels fill eight bytes and six bits of the ninth; the two spare bits must be written
        // as 0, replacing the marker.
        EXPECT_EQ(out.bytePlanes[plane][8], 0xFC) << line << " " << plane;
      }
    }
  }
}

// A high byte of 1 exceeds only a cell of 0. Row 0 of plane 1 has none in its 16 cells, while row
// 3 has one at cell 3, which is bit 0x10 of the first byte.
TEST(HalftoneScreen, LowestLevelDotsOnlyWhereTheRowHoldsZero) {
  auto engine = MakeEngine({.type = 0, .width = 16});
  PlaneLine in = InputLine(16, 0x0100);
  PlaneLine out = OutputLine(2);
  ASSERT_EQ(HalftoneColourPairA(engine.get(), in, out, 0), 0);
  EXPECT_EQ(out.bytePlanes[1], (std::vector<uint8_t>{0, 0}));
  ASSERT_EQ(HalftoneColourPairA(engine.get(), in, out, 3), 0);
  EXPECT_EQ(out.bytePlanes[1], (std::vector<uint8_t>{0x10, 0}));
}

// Screens a ramp on `line` and checks every pixel against the stored matrix row and starting cell
// given.
void ExpectScreenFrom(int plane, uint32_t line, uint32_t matrixRow, uint32_t startCell, const char* what) {
  const ScreenMatrix& m = kScreenMatrices[plane];
  // Two passes over the columns plus five pixels make the cell index wrap and leave a partly
  // filled last byte.
  const size_t width = 2 * m.columns + 5;
  auto engine = MakeEngine({.type = 0, .width = static_cast<int32_t>(width)});
  PlaneLine in = InputLine(width);
  // 37 is odd, so no high byte repeats within 256 pixels.
  for (size_t x = 0; x < width; ++x) in.Samples(plane)[x] = static_cast<uint16_t>((x * 37 % 256) << 8);
  PlaneLine out = OutputLine((width + 7) / 8);
  ASSERT_EQ(HalftonePlanes(engine.get(), in, out, line), 0);
  for (size_t x = 0; x < width; ++x) {
    const uint32_t h = in.Samples(plane)[x] >> 8;
    const int expected = h > m.cells[matrixRow * m.columns + (startCell + x) % m.columns];
    ASSERT_EQ(BitAt(out.Bytes(plane), x), expected) << what << " pixel " << x;
  }
}

TEST(HalftoneScreen, StartingCellMovesBackByTheShiftEachTimeTheRowsComeRound) {
  // Plane 2 shifts by 16 of 68 cells: one pass of 4 lines starts at 52, two start at 36. Plane 3
  // shifts by 52, so one pass starts at 16.
  ExpectScreenFrom(2, 4, 0, 52, "plane 2 line 4");
  ExpectScreenFrom(2, 8, 0, 36, "plane 2 line 8");
  ExpectScreenFrom(2, 6, 2, 52, "plane 2 line 6");
  ExpectScreenFrom(3, 4, 0, 16, "plane 3 line 4");
  ExpectScreenFrom(0, 12, 0, 12, "plane 0 line 12");
  ExpectScreenFrom(0, 25, 1, 0, "plane 0 line 25");
  ExpectScreenFrom(1, 16, 0, 0, "plane 1 line 16");
  ExpectScreenFrom(1, 35, 3, 0, "plane 1 line 35");
  // This is row 3 after 1000000000 passes. Going back 52 cells equals going forward 16; reducing
  // the passes to 24 first keeps the product within 32 bits, and 384 % 68 gives cell 44.
  ExpectScreenFrom(3, 4000000003u, 3, 16 * (1000000000u % 68) % 68, "plane 3 far down the page");
}

TEST(HalftoneScreen, WhitePlaneIsThePlaneZeroScreenSixRowsOn) {
  EXPECT_EQ(kScreenMatrices[4].cells, kScreenMatrices[0].cells);
  for (uint32_t line : {0u, 5u, 6u, 11u, 12u, 30u}) {
    const uint32_t turns = line / 12;
    ExpectScreenFrom(4, line, (line + 6) % 12, turns * 12 % 24, "plane 4");
  }
  // Within the first pass through the rows, plane 4 on line n is plane 0 on line n + 6.
  auto engine = MakeEngine({.type = 0, .width = 48});
  PlaneLine in = InputLine(48);
  for (size_t x = 0; x < 48; ++x) in.Samples(0)[x] = in.Samples(4)[x] = static_cast<uint16_t>(x * 1300);
  for (uint32_t n = 0; n < 6; ++n) {
    PlaneLine white = OutputLine(6), k = OutputLine(6);
    ASSERT_EQ(HalftoneWhitePlane(engine.get(), in, white, n), 0);
    ASSERT_EQ(HalftoneColourPairA(engine.get(), in, k, n + 6), 0);
    EXPECT_EQ(white.bytePlanes[4], k.bytePlanes[0]) << n;
  }
}

TEST(HalftoneScreen, DoubledPixelsReadConsecutiveCells) {
  auto engine = MakeEngine({.type = 0, .width = 3, .doubled = true});
  PlaneLine in = InputLine(3, 0xFF00);
  PlaneLine out = OutputLine(2);
  ASSERT_EQ(HalftonePlanes(engine.get(), in, out, 0), 0);
  // Three samples make six output pixels, hence 0xFC; the second byte lies past the line and keeps
  // its marker.
  EXPECT_EQ(out.bytePlanes[2], (std::vector<uint8_t>{0xFC, 0x5A}));

  // Plane 1, row 3 holds 0 at cell 3 and 1 at cell 11: h = 1 dots output pixel 3 only, which is
  // the second pixel of sample 1.
  auto wide = MakeEngine({.type = 0, .width = 8, .doubled = true});
  PlaneLine low = InputLine(8, 0x0100);
  PlaneLine lowOut = OutputLine(2);
  ASSERT_EQ(HalftoneColourPairA(wide.get(), low, lowOut, 3), 0);
  EXPECT_EQ(lowOut.bytePlanes[1], (std::vector<uint8_t>{0x10, 0x00}));
}

}  // namespace
}  // namespace imgproc

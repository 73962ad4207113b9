// Curves 4 and 5 from the blended white block: the white floor, normalisation at entry 4064, and
// their application to a line.
#include <gtest/gtest.h>

#include "ink/InkCodes.h"
#include "ink/InkCurves.h"

namespace {

using namespace imgproc;

// A white block rising to 60000 at entry 254 and 61000 at 255, so that entry 4064 (= v[254])
// is below 100 % and the normalisation stretches the curve.
InkCurveTable TableWithWhiteBlock() {
  InkCurveTable table;
  table.withWhite = true;
  for (size_t i = 0; i < kCurveBlockEntries; ++i) table.whiteBlock[i] = static_cast<uint16_t>(i * 60000 / 254);
  table.whiteBlock[255] = 61000;
  return table;
}

void ExpectRising(const ExpandedCurve& curve) {
  for (size_t v = 0; v + 1 < curve.size(); ++v) ASSERT_LE(curve[v], curve[v + 1]) << v;
}

TEST(InkCurves, NormalisationPutsEntry4064AndAboveAtFullScale) {
  InkCurveTable table = TableWithWhiteBlock();
  MakeWhiteCurves(table, 2, 0, true);
  const ExpandedCurve& white = table.curves[kCurveWhite];
  ExpandedCurve expanded;
  ExpandCurveBlock(table.whiteBlock, expanded);
  for (size_t v : {0u, 1u, 100u, 2000u, 4063u}) {
    EXPECT_EQ(white[v], uint64_t{expanded[v]} * 65280 / expanded[4064]) << v;
  }
  for (size_t v = 4064; v <= 4080; ++v) EXPECT_EQ(white[v], 65280) << v;
  ExpectRising(white);
  EXPECT_EQ(table.curves[kCurveWhiteTransparent], white);
}

TEST(InkCurves, FloorAppliesToTheWhiteCurveOnlyAndNotInColourMode1) {
  constexpr uint16_t kFloor = 20000;
  InkCurveTable floored = TableWithWhiteBlock();
  MakeWhiteCurves(floored, 2, kFloor, false);
  const ExpandedCurve& white = floored.curves[kCurveWhite];
  // Below the floor the raised entries become floor × 65280 / 60000.
  EXPECT_EQ(white[0], uint64_t{kFloor} * 65280 / 60000);
  EXPECT_EQ(floored.curves[kCurveWhiteTransparent][0], 0);
  ExpectRising(white);

  InkCurveTable mode1 = TableWithWhiteBlock();
  MakeWhiteCurves(mode1, 1, kFloor, false);
  EXPECT_EQ(mode1.curves[kCurveWhite][0], 0);
  EXPECT_EQ(mode1.curves[kCurveWhite][4080], 65280);
  // Curve 5 of colour mode 1 is the plain expansion, not normalised.
  ExpandedCurve expanded;
  ExpandCurveBlock(mode1.whiteBlock, expanded);
  EXPECT_EQ(mode1.curves[kCurveWhiteTransparent], expanded);
}

TEST(InkCurves, ACurveWithEntry4064AtZeroStaysAsItIs) {
  ExpandedCurve curve{};
  curve[4080] = 9;
  const ExpandedCurve before = curve;
  NormaliseCurve(curve);
  EXPECT_EQ(curve, before);
}

TEST(InkCurves, ApplyMapsEachPlaneThroughItsCurve) {
  InkCurveTable table = TableWithWhiteBlock();
  for (size_t c = 0; c < kInkCurveCount; ++c) {
    for (size_t v = 0; v < kExpandedCurveEntries; ++v) table.curves[c][v] = static_cast<uint16_t>(v * 16 + c);
  }
  PlaneLine line;
  line.planeCount = 5;
  line.width = 3;
  line.samplePlanes.assign(5, std::vector<uint16_t>{1, 4080, 7});
  EXPECT_EQ(ApplyInkCurves(&table, line, 1, 2, 4), 0);
  for (int p = 0; p < 4; ++p) {
    const std::vector<uint16_t> expected = {1, static_cast<uint16_t>(65280 + p), static_cast<uint16_t>(112 + p)};
    EXPECT_EQ(line.samplePlanes[static_cast<size_t>(p)], expected);
  }
  EXPECT_EQ(line.samplePlanes[4], (std::vector<uint16_t>{1, 4080, 7}));
  EXPECT_EQ(ApplyInkCurves(nullptr, line, 0, 3, 5), kFivePlaneCurvesNoTable);
  EXPECT_EQ(ApplyInkCurves(nullptr, line, 0, 3, 4), kFourPlaneCurvesNoTable);
}

}  // namespace

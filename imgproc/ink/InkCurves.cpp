#include "ink/InkCurves.h"

#include <algorithm>

#include "ink/InkCodes.h"

namespace imgproc {
namespace {

constexpr uint64_t kFullScale = 65280;
constexpr uint16_t kHighestAmount = kExpandedCurveEntries - 1;

ExpandedCurve WithFloor(ExpandedCurve curve, uint16_t floor) {
  for (uint16_t& entry : curve) entry = std::max(entry, floor);
  return curve;
}

}  // namespace

void NormaliseCurve(ExpandedCurve& curve) {
  const uint64_t e = curve[kNormalisationEntry];
  if (e == 0) return;
  for (size_t v = 0; v < kNormalisationEntry; ++v) {
    // A curve that falls after entry 4064 would exceed the 16-bit range; it saturates instead.
    curve[v] = static_cast<uint16_t>(std::min<uint64_t>(curve[v] * kFullScale / e, 65535));
  }
  // Entry 4080 (the full amount) follows its neighbours to 100 %: keeping its expanded value could
  // put it below entry 4079 and make the curve fall at its end.
  std::fill(curve.begin() + kNormalisationEntry, curve.end(), static_cast<uint16_t>(kFullScale));
}

void MakeWhiteCurves(InkCurveTable& table, int32_t colourMode, uint16_t whiteFloor, bool whiteFloorOff) {
  ExpandedCurve expanded;
  ExpandCurveBlock(table.whiteBlock, expanded);
  ExpandedCurve& white = table.curves[kCurveWhite];
  ExpandedCurve& transparent = table.curves[kCurveWhiteTransparent];
  transparent = expanded;
  if (colourMode == 1) {
    white = expanded;
    NormaliseCurve(white);
    return;
  }
  white = whiteFloorOff ? expanded : WithFloor(expanded, whiteFloor);
  NormaliseCurve(white);
  NormaliseCurve(transparent);
}

Loaded<InkCurveTable> LoadInkCurveTable(const InkCurveSettings& settings) {
  if (!settings.whiteInk) return LoadCalibrationCurves(settings.calibrationPath, settings.levels);
  Loaded<InkCurveTable> loaded =
      LoadCalibrationCurvesWithWhite(settings.calibrationPath, settings.levels, settings.whiteCurveLevel);
  if (loaded.value) {
    MakeWhiteCurves(*loaded.value, settings.colourMode, settings.whiteFloor, settings.whiteFloorOff);
  }
  return loaded;
}

int ApplyInkCurves(const InkCurveTable* table, PlaneLine& planes, size_t start, size_t count, int planeCount) {
  if (table == nullptr) return planeCount == 5 ? kFivePlaneCurvesNoTable : kFourPlaneCurvesNoTable;
  for (int p = 0; p < planeCount; ++p) {
    const uint16_t* curve = table->curves[static_cast<size_t>(p)].data();
    uint16_t* plane = planes.Samples(p) + start;
    // Amounts never exceed 4080 after the separation; the bound keeps a stray value inside the curve.
    for (size_t x = 0; x < count; ++x) plane[x] = curve[std::min(plane[x], kHighestAmount)];
  }
  return 0;
}

}  // namespace imgproc

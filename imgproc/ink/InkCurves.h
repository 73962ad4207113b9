// The ink curves of a job: the calibration curves of K, Y, C, M and, with white ink, the two white
// curves made from the calibration file's blended white block; and their application to a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "pipeline/PlaneLine.h"
#include "settings/CalibrationFile.h"
#include "settings/InkCurveTable.h"

namespace imgproc {

// Entry 4064 of a normalised curve is 100 % (65280).
constexpr size_t kNormalisationEntry = 4064;

struct InkCurveSettings {
  std::string calibrationPath;
  CalibrationLevels levels;
  bool whiteInk = false;
  int32_t whiteCurveLevel = 0;
  uint16_t whiteFloor = 0;  // low 16 bits of the white minimum
  int32_t colourMode = 0;
  bool whiteFloorOff = false;
};

// Scales the curve so that entry 4064 and everything above it are 65280; a curve whose entry 4064
// is 0 stays as it is.
void NormaliseCurve(ExpandedCurve& curve);

// Curves 4 and 5 from the table's white block.
void MakeWhiteCurves(InkCurveTable& table, int32_t colourMode, uint16_t whiteFloor, bool whiteFloorOff);

// Reads the calibration file (kind 10 with white ink, else 6) and completes the table.
Loaded<InkCurveTable> LoadInkCurveTable(const InkCurveSettings& settings);

// Passes planes 0..planeCount−1 (4 or 5) of pixels start..start+count−1 through their curves.
// 0, or kFourPlaneCurvesNoTable / kFivePlaneCurvesNoTable without a table.
int ApplyInkCurves(const InkCurveTable* table, PlaneLine& planes, size_t start, size_t count, int planeCount);

}  // namespace imgproc

// The gamma file "Duvidu.zkcb": eleven text lines, one per calibration level −5..+5, each with
// the gamma of the colour inks and the gamma of K. It corrects the calibration curves.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/CurveBlock.h"

namespace imgproc {

constexpr const char* kGammaFileName = "Duvidu.zkcb";
constexpr int kGammaLineCount = 11;
constexpr int kLowestGammaLevel = -5;
constexpr int kHighestGammaLevel = 5;

struct GammaTable {
  std::array<float, kGammaLineCount> colour{};  // value 1 of each line: C, M and Y
  std::array<float, kGammaLineCount> black{};   // value 2 of each line: K
};

// Reads the file at `path`: 0, kCalibrationFileMissing, or kCalibrationDataInvalid for fewer
// than 11 lines, a line longer than 31 characters, a missing value or a value whose magnitude
// lies outside 0.1..10.
int ReadGammaFile(const std::string& path, GammaTable& table);

// Calibration levels of the four colour inks (parameter-block balances).
struct CalibrationLevels {
  int32_t cyan = 0;
  int32_t magenta = 0;
  int32_t yellow = 0;
  int32_t black = 0;
};

// Remaps a block by the gamma and smooths entries 1..254; a gamma of exactly 1 leaves it as it is.
void ApplyGamma(CurveBlock& block, float gamma);

// Reads the gamma file of the printer-driver directory and corrects the blocks C, M, Y, K in place
// with the gammas of their levels. Levels outside −5..+5 count as the nearest end, since callers
// pass unchecked balances.
int ApplyGammaFile(std::array<CurveBlock, 4>& blocksCmyk, const CalibrationLevels& levels);

}  // namespace imgproc

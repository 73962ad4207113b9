// Calibration files (".zkc"): the per-ink output curves C, M, Y, K, and with white ink the white
// base curve and the white curves of levels 10..40. Loading applies the gamma file and fills the
// ink curve table.
#pragma once

#include <string>

#include "settings/GammaFile.h"
#include "settings/InkCurveTable.h"
#include "settings/SettingFile.h"

namespace imgproc {

constexpr const char* kCalibrationKindText = "Zokuna Calibration File";
constexpr int32_t kCalibrationKindFourInks = 6;
constexpr int32_t kCalibrationKindWithWhite = 10;
constexpr int32_t kCalibrationSecondCode = 16;

constexpr int kLowestWhiteCurveLevel = 0;
constexpr int kHighestWhiteCurveLevel = 40;

// A file of kind 6: curves 0..3 of the table.
Loaded<InkCurveTable> LoadCalibrationCurves(const std::string& path, const CalibrationLevels& levels);

// A file of kind 10: curves 0..3 and the white block blended by `whiteCurveLevel` (0..40, else
// kWhiteCurveLevelInvalid).
Loaded<InkCurveTable> LoadCalibrationCurvesWithWhite(const std::string& path, const CalibrationLevels& levels,
                                                     int32_t whiteCurveLevel);

}  // namespace imgproc

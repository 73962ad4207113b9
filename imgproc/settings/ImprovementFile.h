// Improvement files (".zkia"): an input curve for the colour table's axes, stored for the levels
// 0, 10, 20, 30 and 40 as 10-bit positions.
#pragma once

#include <string>

#include "settings/CurveBlock.h"

namespace imgproc {

constexpr const char* kImprovementKindText = "Zokuna Improve File";
constexpr int32_t kImprovementKind = 7;
constexpr int32_t kImprovementSecondCode = 10;

constexpr int kLowestImprovementLevel = 0;
constexpr int kHighestImprovementLevel = 40;

// The 256-entry curve of a level 0..40 (outside: kImprovementLevelInvalid).
int LoadImprovementCurve(const std::string& path, int32_t level, CurveBlock& curve);

}  // namespace imgproc

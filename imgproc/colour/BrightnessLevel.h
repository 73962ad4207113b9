// The brightness level of the colour table (1..40): five rows of node positions that brighten
// the table's axes more with each row, blended in steps of a tenth.
#pragma once

#include <array>
#include <cstdint>

#include "settings/CurveBlock.h"

namespace imgproc {

constexpr int kLowestBrightnessLevel = 1;
constexpr int kHighestBrightnessLevel = 40;

using LevelPositions = std::array<double, 17>;  // ten times a node's byte position

// The blend of the two rows around a level 1..40; the caller checks the level.
LevelPositions BlendBrightnessRows(int level);

// The 256-entry curve (10-bit positions) the grey separation reads.
CurveBlock LevelCurveOf(const LevelPositions& positions);

// The byte position each of the 17 nodes of an axis moves to.
std::array<uint8_t, 17> LevelNodeBytes(const LevelPositions& positions);

}  // namespace imgproc

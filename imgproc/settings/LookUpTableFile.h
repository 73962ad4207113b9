// Look-up-table files (".zkl"): the 17×17×17 RGB-to-ink table, four amounts per node (K, Y, C,
// M) or five with white ink, each on the 12-bit scale 0..4080.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/SettingFile.h"

namespace imgproc {

constexpr const char* kLookUpTableKindText = "Zokuna LUT File";
constexpr int32_t kLookUpTableKindFourInks = 2;
constexpr int32_t kLookUpTableKindWithWhite = 3;
constexpr size_t kLookUpTableNodes = 17 * 17 * 17;
constexpr uint16_t kLargestInkAmount = 4080;

struct LookUpTableData {
  int32_t kind = 0;
  int32_t bitDepth = 0;  // the header's second code, kept as read
  size_t valuesPerNode = 0;
  // Node (r, g, b) starts at (r·289 + g·17 + b) · valuesPerNode.
  std::vector<uint16_t> values;
};

// Kind 3 is required with white ink, kind 2 without.
Loaded<LookUpTableData> LoadLookUpTable(const std::string& path, bool whiteInk);

}  // namespace imgproc

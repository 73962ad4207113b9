// White-factor files (".zkw1" … ".zkw9"): the white amount in percent by lightness breakpoint,
// for achromatic colours and for twelve hue sectors, one text line per breakpoint.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/SettingFile.h"

namespace imgproc {

constexpr size_t kWhiteFactorMaxLines = 64;
constexpr size_t kWhiteFactorFields = 14;
// Fields 0..13 as read, then field 2 again as the hue sector at 360°.
constexpr size_t kWhiteFactorArrays = 15;

struct WhiteFactorTable {
  std::array<std::array<uint8_t, kWhiteFactorMaxLines>, kWhiteFactorArrays> fields{};
  size_t lineCount = 0;
};

// The file of a white-factor level 1..13; empty for other levels. The eco flag only matters in
// high resolution (`horizontalResolution` 3).
std::optional<std::string_view> WhiteFactorFileName(int32_t horizontalResolution, int32_t ecoMode, int32_t level);

// Chooses and reads the file from the printer-driver directory.
Loaded<WhiteFactorTable> LoadWhiteFactorTable(int32_t horizontalResolution, int32_t ecoMode, int32_t level);

}  // namespace imgproc

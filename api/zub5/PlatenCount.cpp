/*
 * Works out how many platens to offer from a text table in the driver directory and a setting in
 * the tools key. GetPlatenNum finds and reads the file, PlatenCountInTable takes the number out of
 * its text, and the setting decides whether one is taken off.
 */
#include "PlatenCount.h"

#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/InputFile.h"
#include "toolsregistry/DriverDirectory.h"
#include "toolsregistry/ToolsRegistry.h"

namespace zub5 {
namespace {

constexpr uint32_t kZub5ModelBit = 1;
constexpr std::string_view kCountKey = "Num:";

// Matters where long has 64 bits; a plain cast would cut off the upper half.
int32_t SaturatedInt32(long value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

int32_t PlatenCountInTable(const std::string& text) {
  const std::string_view all(text);
  for (size_t lineStart = 0; lineStart < all.size();) {
    // The key must stand at the very start of a line, in this letter case: " Num:4" is passed
    // over.
    if (all.substr(lineStart).starts_with(kCountKey)) {
      // c_str() ends in a NUL, so strtol stops at the end of the text at the latest.
      return SaturatedInt32(std::strtol(text.c_str() + lineStart + kCountKey.size(), nullptr, 10));
    }
    const size_t lineFeed = all.find('\n', lineStart);
    if (lineFeed == std::string_view::npos) break;
    lineStart = lineFeed + 1;
  }
  return 0;
}

int32_t GetPlatenNum() {
  const auto directory = toolsregistry::GetDriverDirectory();
  if (!directory) return 0;
  const auto text = platform::ReadInputFileText(*directory + kPlatenTableFileName, kPlatenTableFileCap);
  if (!text) return 0;
  int32_t count = PlatenCountInTable(*text);
  const bool allPlatens = (toolsregistry::ReadToolsDword(kZub5ModelBit, "PlatenMode") & 1) != 0;
  // A table count of 4 gives 3 while bit 0 is clear; the limit check keeps the subtraction from
  // overflowing.
  if (!allPlatens && count > std::numeric_limits<int32_t>::min()) --count;
  return count;
}

}  // namespace zub5

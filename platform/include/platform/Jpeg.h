// JPEG pictures kept with their own components, for programs that read and write JPEG files as
// such rather than as 32-bit pictures (platform::Image): grey stays one channel, colour is three
// in red-green-blue order, and the JFIF density is kept as the file states it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct JpegPicture {
  int width = 0;
  int height = 0;
  int components = 0;           // 1 grey, 3 red-green-blue
  std::vector<uint8_t> pixels;  // height rows of width * components bytes, the top row first
  // The JFIF density: unit 0 none, 1 dots per inch, 2 dots per centimetre (all 0 without JFIF).
  int densityUnit = 0;
  uint16_t xDensity = 0;
  uint16_t yDensity = 0;
};

// Nothing for a file that is damaged, cut short, or larger than maxPixels. CMYK and YCCK pictures
// come as colour, turned as the 32-bit decoder turns them.
std::optional<JpegPicture> DecodeJpegComponents(std::span<const uint8_t> bytes, uint64_t maxPixels);

struct JpegOutput {
  int width = 0;
  int height = 0;
  int channels = 3;              // 1 grey or 3 red-green-blue
  const uint8_t* top = nullptr;  // the first byte of the top row
  ptrdiff_t stride = 0;          // bytes from one row to the row below it (negative: bottom-up)
  // Written as a JFIF density in dots per inch when given.
  std::optional<uint16_t> xDotsPerInch;
  std::optional<uint16_t> yDotsPerInch;
};

// Baseline JPEG at quality 90 (the standard tables scaled to 20 percent). Written under a new
// name and renamed over the target, as WritePng does; false, leaving the target as it was, for
// other channels, an unusable picture or a file that cannot be written.
bool WriteJpeg(const std::filesystem::path& path, const JpegOutput& picture);

}  // namespace platform

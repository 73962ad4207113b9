// Writing pictures as PNG files (libpng): one writer for every program that saves PNG files. The
// file is written under a new name in the target's folder and renamed over the target once it is
// complete, so a failed write leaves neither a partial file nor a damaged earlier one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

struct PngPicture {
  int width = 0;
  int height = 0;
  int channels = 4;  // 1 grey, 2 grey and alpha, 3 blue-green-red, 4 blue-green-red-alpha
  int bitDepth = 8;  // 8 or 16 (16-bit samples most significant byte first)
  const uint8_t* top = nullptr;  // the first byte of the top row
  ptrdiff_t stride = 0;          // bytes from one row to the row below it (negative: bottom-up)
  // pHYs: in pixels per metre when densityInMetres, else with unit "unknown" (0 and 0: no density).
  bool densityInMetres = false;
  uint32_t xPixelsPerUnit = 0;
  uint32_t yPixelsPerUnit = 0;
  std::optional<double> gamma;  // gAMA as stored (0.45455 for a file of gamma 1/2.2)
};

// Pixels per metre of a density in dots per inch, rounded.
uint32_t PixelsPerMetre(double dotsPerInch);

// False, leaving the target as it was, when the picture is unusable (no pixels, no size, other
// channels or depth), the target exists and is not a regular file or is a symbolic link, the
// folder cannot take a new file, or writing or renaming fails.
bool WritePng(const std::filesystem::path& path, const PngPicture& picture);

}  // namespace platform

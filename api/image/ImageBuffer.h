// The picture record shared by the scaler and the PNG writer.
#pragma once

#include <cstdint>

namespace api {

// Pixels are stored bottom row first, rows without padding (width x channels bytes at 8 bits a
// channel), channels in the order blue, green, red, alpha.
struct ImageBuffer {
  int32_t xDensity = 0;     // dots per inch
  int32_t yDensity = 0;     // dots per inch
  int32_t densityFlag = 0;  // 1: the densities are given
  int32_t width = 0;
  int32_t height = 0;
  int32_t channels = 0;     // 1 to 4
  int32_t bitDepth = 8;
  uint8_t* pixels = nullptr;
};

}  // namespace api

// PNG encoding of the thumbnail into memory: 8-bit RGB, no interlace, libpng's default compression
// and filters.
#pragma once

#include <cstdint>
#include <vector>

namespace imgproc {

// `rgb` holds width × height pixels of 3 bytes. False when libpng fails or memory runs out.
bool EncodePngRgb(const std::vector<uint8_t>& rgb, int width, int height, std::vector<uint8_t>& png);

}  // namespace imgproc

// Scaling and PNG writing of ImageBuffer pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ImageBuffer.h"

namespace api {

// Corner-aligned bilinear scaling of an 8-bit picture into the destination's size. The
// destination's size, channels and pixel buffer are set by the caller. Returns 1, or 0 when either
// buffer is unusable (no pixels, no size, channels other than 1-4 or different, not 8 bits).
int ResizeImageBilinear(const ImageBuffer& source, ImageBuffer& destination);

// The scaled size of a picture that does not fit the maximum, keeping its aspect: the side that
// limits it becomes the maximum, the other its share (integer division, products in 64 bits).
struct FittedSize {
  int64_t width = 0;
  int64_t height = 0;
};
// Empty when the picture already fits (width <= maximum width and height <= maximum height).
std::optional<FittedSize> FitSize(int32_t width, int32_t height, int32_t maximumWidth, int32_t maximumHeight);

// Writes the picture as a PNG file (colour type by channels, the density as pixels per metre when
// the density flag is 1). True when the file was opened and written; a file that could not be
// written completely is removed.
bool WritePngFile(std::u16string_view fileName, const ImageBuffer& image);

}  // namespace api

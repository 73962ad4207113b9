// Scaling and PNG writing of ImageBuffer pictures.
#pragma once

#include <string_view>

#include "ImageBuffer.h"

namespace api {

// Corner-aligned bilinear scaling of an 8-bit picture into the destination's size. The
// destination's size, channels and pixel buffer are set by the caller. Returns 1, or 0 when either
// buffer is unusable (no pixels, no size, channels other than 1-4 or different, not 8 bits).
int ResizeImageBilinear(const ImageBuffer& source, ImageBuffer& destination);

// Writes the picture as a PNG file (colour type by channels, the density as pixels per metre when
// the density flag is 1). True when the file was opened and written; a file that could not be
// written completely is removed.
bool WritePngFile(std::u16string_view fileName, const ImageBuffer& image);

}  // namespace api

// What every image decoder's fuzz target asks of a decoded picture: pixels for its whole size,
// and an orientation that turns it into the size the table gives.
#pragma once

#include <cstdlib>
#include <optional>

#include "ImageDecoders.h"
#include "platform/Image.h"

namespace image_fuzz {

inline void Check(std::optional<platform::Image> image) {
  if (!image) return;
  const int width = image->Width();
  const int height = image->Height();
  if (width <= 0 || height <= 0 || image->Pixels().size() != size_t(width) * size_t(height) * 4) std::abort();
  image->ApplyOrientation();
  const bool quarter = image->Orientation() && *image->Orientation() >= 5 && *image->Orientation() <= 8;
  if (image->Width() != (quarter ? height : width) || image->Height() != (quarter ? width : height)) std::abort();
}

}  // namespace image_fuzz

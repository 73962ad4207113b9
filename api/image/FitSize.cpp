/*
 * Shrinks a size to fit a maximum, comparing aspects by cross-multiplication.
 */
#include "ImageHelpers.h"

namespace api {

std::optional<FittedSize> FitSize(int32_t width, int32_t height, int32_t maximumWidth,
                                  int32_t maximumHeight) {
  if (width <= maximumWidth && height <= maximumHeight) return std::nullopt;
  const int64_t w = width;
  const int64_t h = height;
  const int64_t mw = maximumWidth;
  const int64_t mh = maximumHeight;
  // 400x200 into 100x100: 40000 > 20000, so width limits, giving 100x50.
  if (mh * w > mw * h) return FittedSize{mw, h * mw / w};
  return FittedSize{mh * w / h, mh};
}

}  // namespace api

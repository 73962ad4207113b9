// Images in memory: views of 24-bit blue-green-red pixel rows and the scaler that stretches a
// part of one image into another, as the platform's bitmap stretching does in its halftone and
// black-on-white modes. A view names its top row and the distance to the next row below, so a
// bottom-up bitmap (last row first in memory) is a view with a negative stride.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

struct ConstBgr24View {
  const uint8_t* top = nullptr;  // the first pixel of the top row
  int width = 0;
  int height = 0;
  ptrdiff_t stride = 0;  // bytes from one row to the row below it
};

struct Bgr24View {
  uint8_t* top = nullptr;
  int width = 0;
  int height = 0;
  ptrdiff_t stride = 0;
  operator ConstBgr24View() const { return {top, width, height, stride}; }
};

// A bottom-up device-independent bitmap of 24 bits: rows padded to 4 bytes, the bottom row first.
int DibStride24(int width);
ConstBgr24View BottomUpView(const uint8_t* bits, int width, int height);
Bgr24View BottomUpView(uint8_t* bits, int width, int height);

enum class StretchFilter {
  // Each destination pixel is the rounded per-channel average of the source pixels that fall
  // into it (a box filter); when enlarging, the source pixel it lies on.
  Halftone,
  // Enlarging replicates pixels; shrinking keeps the per-channel AND of the merged pixels, so
  // thin dark lines on white survive.
  BlackOnWhite,
};

// Stretches the source rectangle (x, y from the top-left, width, height; all > 0) over the whole
// destination view. Source pixel i of a row (0 <= i < width) falls into destination pixel
// i * destination width / width. Source pixels outside the source image read as its nearest edge
// pixel. False, with nothing written, for an empty rectangle or view.
bool StretchPixels(const ConstBgr24View& source, int x, int y, int width, int height, const Bgr24View& destination,
                   StretchFilter filter);

// A destination rectangle placed in a view: its top-left corner at (left, top) of the view, which
// may lie outside it.
struct StretchTarget {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Stretches the source rectangle over the target rectangle, computing and writing only the target
// pixels that lie inside the view: each equals the pixel at the same place of a whole stretch into
// a picture of the target's size. True, with nothing written, when the target misses the view;
// false for an empty rectangle, view or target.
bool StretchPixelsClipped(const ConstBgr24View& source, int x, int y, int width, int height, const Bgr24View& view,
                          const StretchTarget& target, StretchFilter filter);

}  // namespace platform

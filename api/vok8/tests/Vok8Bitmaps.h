// The 24-bit bitmaps the Vok8 tests print: pixels bottom row first, with their descriptor.
#pragma once

#include <cstdint>
#include <vector>

#include "Vok8Api.h"

namespace vok8api_test {

struct OwnedBitmap {
  DuviduBitmap descriptor{};
  std::vector<uint8_t> pixels;
  size_t stride = 0;  // bytes a row, a multiple of 4

  // The three bytes of the pixel in column x of stored row y (row 0 is the picture's bottom).
  uint8_t* Pixel(int32_t x, int32_t y) {
    return pixels.data() + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
  }
};

// A white bitmap of width x height pixels.
inline OwnedBitmap WhiteBitmap(int32_t width, int32_t height) {
  OwnedBitmap bitmap;
  bitmap.stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  bitmap.pixels.assign(bitmap.stride * static_cast<size_t>(height), 255);
  DuviduBitmapInfoHeader& h = bitmap.descriptor.header;
  h.biSize = 40;
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = 24;
  bitmap.descriptor.pixels = bitmap.pixels.data();
  return bitmap;
}

}  // namespace vok8api_test

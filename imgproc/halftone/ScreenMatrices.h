// The threshold matrices of the ordered screen, one per plane. Each tiles the page; every time
// the line number has gone through all rows, the start moves `shift` cells back along the row,
// which gives each plane its own screen angle.
#pragma once

#include <cstdint>

namespace imgproc {

struct ScreenMatrix {
  const uint8_t* cells;  // rows × columns thresholds, row after row
  uint32_t rows;
  uint32_t columns;
  uint32_t shift;
  uint32_t rowOffset;  // the white plane reads the K matrix six rows further on
};

// Planes 0 K, 1 Y, 2 C, 3 M, 4 W.
extern const ScreenMatrix kScreenMatrices[5];

}  // namespace imgproc

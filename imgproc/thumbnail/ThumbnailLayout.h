// The size of a page's thumbnail: the grid of cells the page is summed into and the image it is
// resampled to, by platen; and the sampling step that keeps the summing cheap.
#pragma once

#include <cstdint>

namespace imgproc {

struct ThumbnailLayout {
  int64_t pageWidth = 0;   // W: the platen in 600-dpi dots
  int64_t pageHeight = 0;  // H
  int gridWidth = 1;       // gw
  int gridHeight = 1;      // gh
  int imageWidth = 0;      // ow
  int imageHeight = 0;     // oh
  int step = 1;            // s: every s-th pixel of every s-th line is sampled
  int64_t samplesPerCell = 1;
};

// platenWidth and platenHeight in 1/100 inch. The grid has at least one cell each way and a cell at
// least one sample, so that a tiny platen divides by nothing smaller than 1.
ThumbnailLayout ThumbnailLayoutFor(int32_t platenWidth, int32_t platenHeight);

}  // namespace imgproc

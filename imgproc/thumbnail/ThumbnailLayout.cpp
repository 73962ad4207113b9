/*
 * Derives the thumbnail geometry from the platen size. Known platens bring their own grid
 * percentage and image size, and others use 8 percent and 138 × 163. The grid then fixes the cell
 * area in dots, from which the sampling step and the samples per cell follow.
 */
#include "thumbnail/ThumbnailLayout.h"

#include <algorithm>
#include <array>

namespace imgproc {
namespace {

struct KnownPlaten {
  int32_t width, height, percent, imageWidth, imageHeight;
};

constexpr std::array<KnownPlaten, 5> kKnownPlatens{{
    {700, 800, 40, 138, 157},
    {1000, 1200, 25, 136, 163},
    {1400, 1600, 20, 138, 159},
    {1600, 1800, 15, 138, 155},
    {1600, 2100, 15, 120, 158},
}};

// The largest square step whose samples still divide a cell evenly.
int StepFor(int64_t cellArea) {
  if (cellArea % 16 == 0) return 4;
  if (cellArea % 9 == 0) return 3;
  if (cellArea % 4 == 0) return 2;
  return 1;
}

}  // namespace

ThumbnailLayout ThumbnailLayoutFor(int32_t platenWidth, int32_t platenHeight) {
  ThumbnailLayout t;
  // 1/100 inch is 6 dots at 600 dpi; negative sizes are held at 0.
  t.pageWidth = std::max<int64_t>(6 * int64_t{platenWidth}, 0);
  t.pageHeight = std::max<int64_t>(6 * int64_t{platenHeight}, 0);
  int64_t percent = 8;
  t.imageWidth = 138;
  t.imageHeight = 163;
  for (const KnownPlaten& p : kKnownPlatens) {
    if (p.width == platenWidth && p.height == platenHeight) {
      percent = p.percent;
      t.imageWidth = p.imageWidth;
      t.imageHeight = p.imageHeight;
    }
  }
  t.gridWidth = static_cast<int>(std::max<int64_t>(int64_t{platenWidth} * percent / 100, 1));
  t.gridHeight = static_cast<int>(std::max<int64_t>(int64_t{platenHeight} * percent / 100, 1));
  // For 1400 × 1600, 8400 × 9600 dots over 280 × 320 cells give 900 dots each. That is not a
  // multiple of 16 but is one of 9, so the step is 3 with 100 samples per cell.
  const int64_t cellArea = t.pageWidth * t.pageHeight / (int64_t{t.gridWidth} * t.gridHeight);
  t.step = StepFor(cellArea);
  t.samplesPerCell = std::max<int64_t>(cellArea / (int64_t{t.step} * t.step), 1);
  return t;
}

}  // namespace imgproc

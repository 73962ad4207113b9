/*
 * Reduces a page to a small RGB image in two stages. AddLine samples lines and pixels at the
 * layout's step and adds them to 32-bit cell sums, leaving pure white out. MakeImage turns the
 * sums into averages, interpolates them to the image size, fades the transparent colour if asked
 * and draws each pixel over a background chosen by ink set. It leaves the sums alone, so it can be
 * called again with another look.
 */
#include "thumbnail/ThumbnailAccumulator.h"

#include <algorithm>
#include <cmath>

#include "white/TransparencyShape.h"

namespace imgproc {
namespace {

using Rgba = std::array<int, 4>;

uint8_t Byte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// Lowers only the alpha, by the squared distance to the transparent colour. Division by 254, the
// shape's largest value, leaves alpha whole near the edge of the tolerance.
void FadeTransparentColour(Rgba& p, const ThumbnailLook& look) {
  const int64_t tolerance = look.transparentTolerance;
  int64_t d2 = 0;
  for (size_t c = 0; c < 3; ++c) {
    const int64_t d = p[c] - look.transparentColour[c];
    d2 += d * d;
  }
  // This also keeps a tolerance of 0 from reaching the division below, and holds the table index
  // under 255.
  if (d2 >= tolerance * tolerance) return;
  p[3] = p[3] * kTransparencyShape[static_cast<size_t>(d2 * 255 / (tolerance * tolerance))] / 254;
}

// Draws the pixel over the background of the job's ink set: white for colour on a white garment, a
// grey checkerboard (3 × 3-pixel cells) for a dark one, grey for monochrome.
std::array<uint8_t, 3> OverBackground(const Rgba& p, int32_t inkSet, int row, int column) {
  const int alpha = p[3];
  const bool odd = ((row / 3) ^ (column / 3)) & 1;
  // The weights add up to 256, so the shift maps white to exactly 255.
  const int luminance = (77 * p[0] + 150 * p[1] + 29 * p[2]) >> 8;
  switch (inkSet) {
    case 0:
      return {Byte(p[0] + 255 - alpha), Byte(p[1] + 255 - alpha), Byte(p[2] + 255 - alpha)};
    case 1: {
      const int y = luminance * alpha / 255;
      // 48450 is 190 · 255 and 61200 is 240 · 255: the cells are 190 and 240 where nothing is
      // drawn, and both reach 255 at full luminance and alpha.
      const uint8_t v = Byte(odd ? (48450 + 65 * y) / 255 : (61200 + 15 * y) / 255);
      return {v, v, v};
    }
    case 3: {
      // 65025 is 255 · 255, so alpha 0 gives white and alpha 255 gives the luminance itself.
      const uint8_t v = Byte(((luminance - 255) * alpha + 65025) / 255);
      return {v, v, v};
    }
    default: {
      const int t = odd ? 48450 - 190 * alpha : 61200 - 240 * alpha;
      return {Byte((t + p[0] * alpha) / 255), Byte((t + p[1] * alpha) / 255), Byte((t + p[2] * alpha) / 255)};
    }
  }
}

}  // namespace

ThumbnailAccumulator::ThumbnailAccumulator(const ThumbnailLayout& layout, int pageWidth)
    : layout_(layout),
      pageWidth_(pageWidth),
      cells_(static_cast<size_t>(layout.gridWidth) * static_cast<size_t>(layout.gridHeight), Cell{}) {}

void ThumbnailAccumulator::AddLine(int64_t y, const uint8_t* rgb, size_t width, const uint8_t* mask) {
  // The step is tested on the highest line count so far: with step 4, lines arriving in order are
  // sampled at y = 3, 7, 11 and so on.
  linesSeen_ = std::max(linesSeen_, y + 1);
  // Lines past the platen have no cell.
  if (y < 0 || y >= layout_.pageHeight || linesSeen_ % layout_.step != 0) return;
  const auto row = static_cast<size_t>(y * layout_.gridHeight / layout_.pageHeight);
  // The end is the least of platen, page and line width, which keeps the column index inside the
  // grid and the read inside the line.
  const int64_t end = std::min({layout_.pageWidth, int64_t{pageWidth_}, static_cast<int64_t>(width)});
  for (int64_t x = 0; x < end; x += layout_.step) {
    const uint8_t* p = rgb + 3 * x;
    // Skipped pixels add no alpha either, so a blank cell ends with alpha 0 and shows the
    // background.
    if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
    const auto column = static_cast<size_t>(x * layout_.gridWidth / layout_.pageWidth);
    Cell& cell = cells_[row * static_cast<size_t>(layout_.gridWidth) + column];
    cell[0] += p[0];
    cell[1] += p[1];
    cell[2] += p[2];
    cell[3] += mask != nullptr ? mask[x] : 255u;
  }
}

// Divides by the fixed number of samples per cell, not by the number of pixels added, which is
// what makes the averages premultiplied. With 16 samples of which 8 are opaque red, red and alpha
// are both 2040 / 16 = 127, the fraction being dropped.
std::vector<std::array<double, 4>> ThumbnailAccumulator::Averages() const {
  std::vector<std::array<double, 4>> averages(cells_.size());
  const auto n = static_cast<uint64_t>(layout_.samplesPerCell);
  for (size_t i = 0; i < cells_.size(); ++i) {
    for (size_t c = 0; c < 4; ++c) averages[i][c] = static_cast<double>(cells_[i][c] / n);
  }
  return averages;
}

std::vector<uint8_t> ThumbnailAccumulator::MakeImage(const ThumbnailLook& look) const {
  const int gw = layout_.gridWidth, gh = layout_.gridHeight;
  const int ow = layout_.imageWidth, oh = layout_.imageHeight;
  const auto grid = Averages();
  const double scaleX = static_cast<double>(ow) / gw;
  const double scaleY = static_cast<double>(oh) / gh;
  std::vector<uint8_t> image(static_cast<size_t>(ow) * static_cast<size_t>(oh) * 3);
  for (int i = 0; i < oh; ++i) {
    const double gy = i / scaleY;
    const int y0 = static_cast<int>(std::floor(gy));
    const double fy = gy - y0;
    for (int j = 0; j < ow; ++j) {
      const double gx = j / scaleX;
      const int x0 = static_cast<int>(std::floor(gx));
      const double fx = gx - x0;
      // Stays all zero at the last grid column and row, so the background alone is drawn there.
      Rgba p{};
      // The right and lower neighbours of the last column and row lie outside the grid.
      if (x0 < gw - 1 && y0 < gh - 1) {
        const auto at = [&](int x, int y) { return grid[static_cast<size_t>(y) * static_cast<size_t>(gw) + x]; };
        const auto &a = at(x0, y0), &b = at(x0 + 1, y0), &c = at(x0, y0 + 1), &d = at(x0 + 1, y0 + 1);
        for (size_t k = 0; k < 4; ++k) {
          const double v = (1 - fx) * (1 - fy) * a[k] + fx * (1 - fy) * b[k] + (1 - fx) * fy * c[k] + fx * fy * d[k];
          p[k] = static_cast<int>(v + 0.5);
        }
        if (look.transparentColourOn) FadeTransparentColour(p, look);
      }
      // Only the destination row is mirrored; the checkerboard is computed from i and turns over
      // with the picture.
      const int outRow = look.flipped ? oh - 1 - i : i;
      const auto rgb = OverBackground(p, look.inkSet, i, j);
      std::copy(rgb.begin(), rgb.end(), image.begin() + 3 * (static_cast<ptrdiff_t>(outRow) * ow + j));
    }
  }
  return image;
}

}  // namespace imgproc

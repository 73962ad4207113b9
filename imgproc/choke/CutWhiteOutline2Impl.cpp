#include "choke/CutWhiteOutline2Impl.h"

#include <algorithm>
#include <cstring>

namespace imgproc {
namespace {

// Stands for "no white-free pixel within reach"; above every radius the ring can hold.
constexpr uint8_t kFar = 255;

// rx²·ry² ≥ rx²·dy² + ry²·dx² within the bounding box, in 64 bits so that no radius overflows.
bool InEllipse(int64_t rx, int64_t ry, int64_t dx, int64_t dy) {
  if (dx > rx || dy > ry) return false;
  const int64_t a = rx * rx;
  const int64_t b = ry * ry;
  return a * b >= a * dy * dy + b * dx * dx;
}

}  // namespace

CutWhiteOutline2Impl::CutWhiteOutline2Impl(size_t width, int radiusX, int radiusY, bool colourOnly)
    : width_(width),
      rx_(static_cast<size_t>(radiusX)),
      ry_(static_cast<size_t>(radiusY)),
      m_(std::max(radiusX, radiusY)),
      colourOnly_(colourOnly),
      rows_(static_cast<size_t>(2 * m_ + 1)),
      up_(rows_ * width, kFar),
      down_(rows_ * width, kFar),
      halfWidth_(ry_ + 1, 0),
      reach_(width),
      rowsAbove_(ry_),
      cut_(width),
      cutAllThrough_(m_ - 1) {
  for (size_t dy = 0; dy <= ry_; ++dy) {
    size_t h = 0;
    while (h < rx_ && InEllipse(radiusX, radiusY, static_cast<int64_t>(h + 1), static_cast<int64_t>(dy))) ++h;
    halfWidth_[dy] = static_cast<uint16_t>(h);
  }
}

void CutWhiteOutline2Impl::Push(const PlaneLine* line) {
  ++newest_;
  if (line == nullptr || line->blank) {
    // Without data nothing is known about the lines around it: they all lose their white.
    cutAllThrough_ = newest_ + m_;
    AddEmptyLine();
    return;
  }
  AddLine(line->Samples(4));
}

// The loops below keep the members they use in locals: their byte stores could otherwise change
// any member, and the compiler would read each again at every pixel.
void CutWhiteOutline2Impl::AddEmptyLine() {
  const size_t width = width_;
  uint8_t* up = up_.data() + RowOf(newest_);
  uint8_t* down = down_.data() + RowOf(newest_);
  std::memset(down, kFar, width);
  if (newest_ == 0) {
    std::memset(up, kFar, width);
    return;
  }
  const uint8_t* upBefore = up_.data() + RowOf(newest_ - 1);  // the same row when m is 0
  const size_t ry = ry_;
  for (size_t x = 0; x < width; ++x) up[x] = upBefore[x] >= ry ? kFar : static_cast<uint8_t>(upBefore[x] + 1);
}

// The upward distances follow from the line above. A white-free pixel also shortens the downward
// distance of the lines above it, up to the first of them that already has one as near: over a
// column that walk visits each line at most once between two white-free pixels.
void CutWhiteOutline2Impl::AddLine(const uint16_t* white) {
  AddEmptyLine();
  const size_t width = width_;
  uint8_t* up = up_.data() + RowOf(newest_);
  uint8_t* down = down_.data() + RowOf(newest_);
  // The rows above, nearest first, as the ring holds them.
  uint8_t** rowsAbove = rowsAbove_.data();
  const int64_t reach = std::min<int64_t>(static_cast<int64_t>(ry_), newest_);
  for (int64_t d = 1; d <= reach; ++d) rowsAbove[d - 1] = down_.data() + RowOf(newest_ - d);
  for (size_t x = 0; x < width; ++x) {
    if (white[x] != 0) continue;
    up[x] = 0;
    down[x] = 0;
    for (int64_t d = 1; d <= reach; ++d) {
      uint8_t& above = rowsAbove[d - 1][x];
      if (above <= d) break;
      above = static_cast<uint8_t>(d);
    }
  }
}

// The row pass: every column whose nearest white-free pixel lies d ≤ ry lines away cuts the
// interval of half width halfWidth_[d] around it. Intervals are collected by start, then swept.
void CutWhiteOutline2Impl::CutRow(int64_t line) {
  const size_t width = width_;
  const size_t ry = ry_;
  const uint8_t* up = up_.data() + RowOf(line);
  const uint8_t* down = down_.data() + RowOf(line);
  const uint16_t* halfWidth = halfWidth_.data();
  int32_t* reach = reach_.data();
  uint8_t* cut = cut_.data();
  std::fill_n(reach, width, -1);
  // Whether a column is near a white-free pixel follows the picture: no branch on it. A column
  // that is not raises its own entry by -1, which no column before it has written (their
  // intervals start at or before them).
  for (size_t x = 0; x < width; ++x) {
    const size_t d = std::min(up[x], down[x]);
    const bool near = d <= ry;
    const size_t h = halfWidth[near ? d : 0];
    const size_t start = near ? (x > h ? x - h : 0) : x;
    const int32_t end = near ? static_cast<int32_t>(x + h) : -1;
    reach[start] = std::max(reach[start], end);
  }
  int32_t cutUpTo = -1;
  for (size_t x = 0; x < width; ++x) {
    cutUpTo = std::max(cutUpTo, reach[x]);
    cut[x] = static_cast<int32_t>(x) <= cutUpTo ? 1 : 0;
  }
  // The line ends.
  std::memset(cut_.data(), 1, std::min(rx_, width_));
  if (width_ > rx_) std::memset(cut_.data() + width_ - rx_, 1, rx_);
}

void CutWhiteOutline2Impl::Process(PlaneLine& line) {
  if (line.blank) return;
  // The line that leaves the delay: m lines above the newest.
  const int64_t leaving = newest_ - m_;
  if (leaving <= cutAllThrough_) {
    std::fill(cut_.begin(), cut_.end(), uint8_t{1});
  } else {
    CutRow(leaving);
  }
  const uint8_t* cut = cut_.data();
  uint16_t* white = line.Samples(4);
  const size_t width = width_;
  // Every white sample is written back, cut or not, so that the loops need no branch and vectorise.
  if (!colourOnly_) {
    for (size_t x = 0; x < width; ++x) white[x] = cut[x] != 0 ? 0 : white[x];
    return;
  }
  // White under no colour is kept: only the underbase of coloured pixels is pulled back.
  const uint16_t* k = line.Samples(0);
  const uint16_t* y = line.Samples(1);
  const uint16_t* c = line.Samples(2);
  const uint16_t* m = line.Samples(3);
  for (size_t x = 0; x < width; ++x) white[x] = cut[x] != 0 && (k[x] | y[x] | c[x] | m[x]) != 0 ? 0 : white[x];
}

}  // namespace imgproc

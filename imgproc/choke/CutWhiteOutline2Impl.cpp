#include "choke/CutWhiteOutline2Impl.h"

#include <algorithm>
#include <cstring>

namespace imgproc {
namespace {

// Stands for "no white-free pixel within reach" in the distance rows; above every radius allowed.
constexpr uint8_t kFar = 255;

// The half width of a column with no white-free pixel within ry: so negative that its interval
// [x − h, x + h] is empty, its end lies before the line and its start after it.
constexpr int64_t kNotNear = -(int64_t{1} << 40);

// Ring rows a whole number of cache lines apart, and an odd number of them: rows a power of two
// apart would all fall into the same few sets of the first-level cache, and the walk up a column
// and the row pass, which read the same column of many rows, would evict each other.
size_t RowStride(size_t width) {
  const size_t lines = (width + 63) / 64;
  return 64 * (lines | 1);
}

// rx²·ry² ≥ rx²·dy² + ry²·dx² within the bounding box, in 64 bits so that no radius overflows.
bool InEllipse(int64_t rx, int64_t ry, int64_t dx, int64_t dy) {
  if (dx > rx || dy > ry) return false;
  const int64_t a = rx * rx;
  const int64_t b = ry * ry;
  return a * b >= a * dy * dy + b * dx * dx;
}

// Sixteen columns: their distances, and their white samples.
constexpr size_t kBlock = 16;
using Bytes = uint8_t __attribute__((vector_size(kBlock)));
using Words = uint16_t __attribute__((vector_size(2 * kBlock)));

bool Any(Bytes mask) {
  uint64_t halves[2];
  std::memcpy(halves, &mask, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

bool All(Bytes mask) { return !Any(~mask); }

// How the row pass takes a block of columns.
constexpr uint8_t kFarBlock = 0;        // no white-free pixel within reach of any column
constexpr uint8_t kWhiteFreeBlock = 1;  // every column's own pixel is white-free
constexpr uint8_t kMixedBlock = 2;

}  // namespace

CutWhiteOutline2Impl::CutWhiteOutline2Impl(size_t width, int radiusX, int radiusY, bool colourOnly)
    : width_(width),
      rx_(static_cast<size_t>(radiusX)),
      ry_(static_cast<size_t>(radiusY)),
      m_(std::max(radiusX, radiusY)),
      colourOnly_(colourOnly),
      rows_(static_cast<size_t>(m_ + 1)),
      rowStride_(RowStride(width)),
      down_(rows_ * rowStride_, kFar),
      up_(width, kFar),
      rowsAbove_(ry_),
      distance_(width),
      blockKinds_(width / kBlock),
      cut_(width),
      cutAllThrough_(m_ - 1) {
  halfWidth_.fill(kNotNear);
  for (size_t dy = 0; dy <= ry_; ++dy) {
    size_t h = 0;
    while (h < rx_ && InEllipse(radiusX, radiusY, static_cast<int64_t>(h + 1), static_cast<int64_t>(dy))) ++h;
    halfWidth_[dy] = static_cast<int64_t>(h);
  }
}

void CutWhiteOutline2Impl::Push(const PlaneLine* line) {
  ++newest_;
  if (line == nullptr || line->blank) {
    // Without data nothing is known about the lines around it: they all lose their white.
    cutAllThrough_ = newest_ + m_;
    std::memset(DownRowOf(newest_), kFar, width_);
  } else {
    AddLine(line->Samples(4));
  }
  if (newest_ >= m_) AdvanceUpRow(newest_ - m_);
}

// A white-free pixel shortens the downward distance of the lines above it, up to the first of
// them that already has one as near: over a column that walk visits each line at most once
// between two white-free pixels. The walk goes up sixteen columns at a time, as long as any of
// them goes on, so that each line it visits is one load and one store of contiguous bytes.
// The loops keep the members they use in locals: their byte stores could otherwise change any
// member, and the compiler would read each again at every pixel.
void CutWhiteOutline2Impl::AddLine(const uint16_t* white) {
  const size_t width = width_;
  uint8_t* down = DownRowOf(newest_);
  std::memset(down, kFar, width);
  // The rows above, nearest first, as the ring holds them.
  uint8_t** rowsAbove = rowsAbove_.data();
  const int64_t reach = std::min<int64_t>(static_cast<int64_t>(ry_), newest_);
  for (int64_t d = 1; d <= reach; ++d) rowsAbove[d - 1] = DownRowOf(newest_ - d);
  size_t x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    Words samples;
    std::memcpy(&samples, white + x, sizeof samples);
    // All ones where the column's pixel has no white.
    Bytes walking = __builtin_convertvector(samples == 0, Bytes);
    if (!Any(walking)) continue;
    Bytes own;
    std::memcpy(&own, down + x, sizeof own);
    own &= ~walking;
    std::memcpy(down + x, &own, sizeof own);
    for (int64_t d = 1; d <= reach; ++d) {
      uint8_t* row = rowsAbove[d - 1] + x;
      Bytes above;
      std::memcpy(&above, row, sizeof above);
      const Bytes distance = Bytes{} + static_cast<uint8_t>(d);
      walking &= above > distance;
      if (!Any(walking)) break;
      above = (above & ~walking) | (distance & walking);
      std::memcpy(row, &above, sizeof above);
    }
  }
  for (; x < width; ++x) {
    if (white[x] != 0) continue;
    down[x] = 0;
    for (int64_t d = 1; d <= reach; ++d) {
      uint8_t& above = rowsAbove[d - 1][x];
      if (above <= d) break;
      above = static_cast<uint8_t>(d);
    }
  }
}

// The line's own white-free pixels are where its down distance is 0; elsewhere the line above's
// up distance grows by one, saturating so that it never comes back within reach.
void CutWhiteOutline2Impl::AdvanceUpRow(int64_t line) {
  const uint8_t* down = DownRowOf(line);
  uint8_t* up = up_.data();
  const size_t width = width_;
  for (size_t x = 0; x < width; ++x) {
    const uint8_t grown = up[x] == kFar ? kFar : static_cast<uint8_t>(up[x] + 1);
    up[x] = down[x] == 0 ? 0 : grown;
  }
}

// The row pass: every column whose nearest white-free pixel lies d ≤ ry lines away cuts the
// interval of half width halfWidth_[d] around it. A pixel is cut when an interval of a column at
// or before it reaches it (the running maximum of the intervals' ends, from the left) or one of a
// column at or after it does (the running minimum of their starts, from the right).
//
// Most of a picture is either white with no white-free pixel within reach or without white, so
// blocks of sixteen columns that are all one or the other take a short path: the first change
// nothing but are cut up to where the intervals before them reach; the second are cut through and
// reach half a width past their last column.
void CutWhiteOutline2Impl::CutRow(int64_t line) {
  const int64_t width = static_cast<int64_t>(width_);
  const uint8_t* up = up_.data();
  const uint8_t* down = DownRowOf(line);
  const int64_t* halfWidth = halfWidth_.data();
  uint8_t* distance = distance_.data();
  uint8_t* kinds = blockKinds_.data();
  uint8_t* cut = cut_.data();
  const Bytes beyondReach = Bytes{} + static_cast<uint8_t>(ry_);
  const int64_t blocks = width / static_cast<int64_t>(kBlock);
  const int64_t blockEnd = blocks * static_cast<int64_t>(kBlock);
  const int64_t ownHalfWidth = halfWidth[0];
  // A pixel by itself: its column's interval, then whether the intervals so far reach it.
  auto fromLeft = [&](int64_t x, int64_t& reachRight) __attribute__((always_inline)) {
    reachRight = std::max(reachRight, x + halfWidth[distance[x]]);
    cut[x] = x <= reachRight ? 1 : 0;
  };
  auto fromRight = [&](int64_t x, int64_t& reachLeft) __attribute__((always_inline)) {
    reachLeft = std::min(reachLeft, x - halfWidth[distance[x]]);
    cut[x] |= x >= reachLeft ? 1 : 0;
  };
  int64_t reachRight = -1;
  for (int64_t b = 0; b < blocks; ++b) {
    const int64_t x0 = b * static_cast<int64_t>(kBlock);
    Bytes ups, downs;
    std::memcpy(&ups, up + x0, sizeof ups);
    std::memcpy(&downs, down + x0, sizeof downs);
    const Bytes d = ups < downs ? ups : downs;
    std::memcpy(distance + x0, &d, sizeof d);
    if (All(d > beyondReach)) {
      kinds[b] = kFarBlock;
      const int64_t reached = std::clamp<int64_t>(reachRight - x0 + 1, 0, kBlock);
      std::memset(cut + x0, 1, static_cast<size_t>(reached));
      std::memset(cut + x0 + reached, 0, kBlock - static_cast<size_t>(reached));
    } else if (!Any(d)) {
      kinds[b] = kWhiteFreeBlock;
      reachRight = std::max(reachRight, x0 + static_cast<int64_t>(kBlock) - 1 + ownHalfWidth);
      std::memset(cut + x0, 1, kBlock);
    } else {
      kinds[b] = kMixedBlock;
      for (int64_t x = x0; x < x0 + static_cast<int64_t>(kBlock); ++x) fromLeft(x, reachRight);
    }
  }
  for (int64_t x = blockEnd; x < width; ++x) {
    distance[x] = std::min(up[x], down[x]);
    fromLeft(x, reachRight);
  }
  int64_t reachLeft = width;
  for (int64_t x = width - 1; x >= blockEnd; --x) fromRight(x, reachLeft);
  for (int64_t b = blocks - 1; b >= 0; --b) {
    const int64_t x0 = b * static_cast<int64_t>(kBlock);
    if (kinds[b] == kFarBlock) {
      const int64_t from = std::clamp<int64_t>(reachLeft - x0, 0, kBlock);
      std::memset(cut + x0 + from, 1, kBlock - static_cast<size_t>(from));
    } else if (kinds[b] == kWhiteFreeBlock) {
      reachLeft = std::min(reachLeft, x0 - ownHalfWidth);
    } else {
      for (int64_t x = x0 + static_cast<int64_t>(kBlock) - 1; x >= x0; --x) fromRight(x, reachLeft);
    }
  }
  // The line ends.
  std::memset(cut, 1, std::min(rx_, width_));
  if (width_ > rx_) std::memset(cut + width_ - rx_, 1, rx_);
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

#include "choke/CutWhiteOutline2Impl.h"

#include <algorithm>
#include <cstring>

namespace imgproc {
namespace {

class Ellipse {
 public:
  Ellipse(int rx, int ry) : rx_(rx), ry_(ry) {}
  // rx²·ry² ≥ rx²·dy² + ry²·dx², in 64 bits so that no radius the caller allows overflows.
  bool Contains(int dx, int dy) const {
    if (dx < -rx_ || dx > rx_ || dy < -ry_ || dy > ry_) return false;
    const int64_t a = int64_t{rx_} * rx_;
    const int64_t b = int64_t{ry_} * ry_;
    return a * b >= a * dy * dy + b * dx * dx;
  }
  int rx() const { return rx_; }
  int ry() const { return ry_; }

 private:
  int rx_, ry_;
};

// The runs of points of the element that `keep` selects, row by row.
template <typename Keep>
std::vector<CutWhiteOutline2Impl::Span> SpansOf(const Ellipse& e, size_t m, Keep keep) {
  std::vector<CutWhiteOutline2Impl::Span> spans;
  for (int dy = -e.ry(); dy <= e.ry(); ++dy) {
    for (int dx = -e.rx(); dx <= e.rx(); ++dx) {
      if (!e.Contains(dx, dy) || !keep(dx, dy)) continue;
      const size_t row = static_cast<size_t>(static_cast<int>(m) + dy);
      const size_t column = static_cast<size_t>(dx + e.rx());
      if (!spans.empty() && spans.back().row == row && spans.back().column + spans.back().length == column) {
        ++spans.back().length;
      } else {
        spans.push_back({row, column, 1});
      }
    }
  }
  return spans;
}

}  // namespace

CutWhiteOutline2Impl::CutWhiteOutline2Impl(size_t width, int radiusX, int radiusY, bool colourOnly)
    : width_(width),
      rx_(static_cast<size_t>(radiusX)),
      m_(static_cast<size_t>(std::max(radiusX, radiusY))),
      colourOnly_(colourOnly),
      rows_(2 * m_ + 1),
      stride_((width + 2 * rx_ + 3) / 4 * 4),
      ring_(rows_ * stride_, 1),
      rowOf_(rows_),
      noWhite_(width + 2, 1) {
  const Ellipse e(radiusX, radiusY);
  all_ = SpansOf(e, m_, [](int, int) { return true; });
  rightEdge_ = SpansOf(e, m_, [&](int dx, int dy) { return !e.Contains(dx + 1, dy); });
  lowerEdge_ = SpansOf(e, m_, [&](int dx, int dy) { return !e.Contains(dx, dy + 1); });
  lowerRight_ =
      SpansOf(e, m_, [&](int dx, int dy) { return !e.Contains(dx + 1, dy) && !e.Contains(dx, dy + 1); });
}

void CutWhiteOutline2Impl::Push(const PlaneLine* line) {
  oldest_ = (oldest_ + 1) % rows_;
  uint8_t* newest = LogicalRow(2 * m_);
  std::memset(newest, 0, stride_);
  std::memset(newest, 1, 2 * rx_);              // left margin and the first rx pixels
  std::memset(newest + width_, 1, 2 * rx_);     // the last rx pixels and right margin
  if (line == nullptr || line->blank) {
    // Without data nothing is known about the lines around it: they all lose their white.
    std::fill(ring_.begin(), ring_.end(), uint8_t{1});
    return;
  }
  Stamp(line->Samples(4));
}

// A white-free pixel whose left or upper neighbour was white-free too only adds the edge of its
// ellipse beyond the neighbour's: the union equals the whole ellipse around every such pixel.
void CutWhiteOutline2Impl::Stamp(const uint16_t* white) {
  for (size_t l = 0; l < rows_; ++l) rowOf_[l] = LogicalRow(l);
  for (size_t x = 0; x < width_; ++x) {
    if (white[x] != 0) {
      noWhite_[1 + x] = 0;
      continue;
    }
    const bool above = noWhite_[1 + x] != 0;
    const bool left = noWhite_[x] != 0;
    const Spans& spans = above ? (left ? lowerRight_ : lowerEdge_) : (left ? rightEdge_ : all_);
    for (const Span& s : spans) std::memset(rowOf_[s.row] + x + s.column, 1, s.length);
    noWhite_[1 + x] = 1;
  }
}

void CutWhiteOutline2Impl::Process(PlaneLine& line) {
  if (line.blank) return;
  const uint8_t* cut = LogicalRow(0) + rx_;
  uint16_t* white = line.Samples(4);
  if (!colourOnly_) {
    for (size_t x = 0; x < width_; ++x) {
      if (cut[x] != 0) white[x] = 0;
    }
    return;
  }
  // White under no colour is kept: only the underbase of coloured pixels is pulled back.
  const uint16_t* k = line.Samples(0);
  const uint16_t* y = line.Samples(1);
  const uint16_t* c = line.Samples(2);
  const uint16_t* m = line.Samples(3);
  for (size_t x = 0; x < width_; ++x) {
    if (cut[x] != 0 && (k[x] | y[x] | c[x] | m[x]) != 0) white[x] = 0;
  }
}

}  // namespace imgproc

// The elliptic choke: the white of every pixel within an ellipse (radii rx across, ry down) around
// any pixel without white is removed, as are the first and last rx pixels of every line, the first
// m lines (m = max(rx, ry)) and every line within m of a line pushed without data.
//
// Its cost does not grow with the radii. For every pushed line a ring of 2m + 1 rows keeps, per
// column, the distance up and down to the nearest white-free pixel of that column (the column pass
// of a distance transform, kept up to date line by line). A pixel at (x, y) is cut when some column
// x' holds a white-free pixel at vertical distance d with ry²·(x − x')² + rx²·d² ≤ rx²·ry², that is
// when |x − x'| is at most the half width of the ellipse at height d; the row pass finds that as
// the union of one interval per column in a single sweep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "choke/CutWhiteOutline2.h"

namespace imgproc {

class CutWhiteOutline2Impl final : public CutWhiteOutline2 {
 public:
  // Radii 0 and above; the caller bounds them (at most 254). Throws std::bad_alloc.
  CutWhiteOutline2Impl(size_t width, int radiusX, int radiusY, bool colourOnly);

  void Push(const PlaneLine* line) override;
  void Process(PlaneLine& line) override;

 private:
  // Ring row of line `line`; lines are counted from 0 by pushes.
  size_t RowOf(int64_t line) const { return static_cast<size_t>(line % static_cast<int64_t>(rows_)) * width_; }
  void AddLine(const uint16_t* white);
  void AddEmptyLine();
  // Marks in cut_ the pixels of line `line` within the ellipse of a white-free pixel.
  void CutRow(int64_t line);

  size_t width_;
  size_t rx_;
  size_t ry_;
  int64_t m_;
  bool colourOnly_;
  size_t rows_;  // 2m + 1
  // Per line and column: lines up to the nearest white-free pixel of the column at or above the
  // line, and at or below it among the lines pushed so far; kFar when none lies within ry.
  std::vector<uint8_t> up_;
  std::vector<uint8_t> down_;
  std::vector<uint16_t> halfWidth_;  // by vertical distance 0..ry: the ellipse's half width there
  std::vector<int32_t> reach_;       // per column: the rightmost pixel an interval starting there cuts
  std::vector<uint8_t*> rowsAbove_;  // while a line is added: the downward distances of the ry lines above
  std::vector<uint8_t> cut_;         // per column of the processed line: 1 when its white is removed
  int64_t newest_ = -1;              // the last pushed line
  // Every line up to this one loses all its white: the first m lines, and the lines around a line
  // without data.
  int64_t cutAllThrough_;
};

}  // namespace imgproc

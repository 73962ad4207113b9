// The elliptic choke: the white of every pixel within an ellipse (radii rx across, ry down) around
// any pixel without white is removed, as are the first and last rx pixels of every line, the first
// m lines (m = max(rx, ry)) and every line within m of a line pushed without data.
//
// Its cost does not grow with the radii. Per column, the distance up and down to the nearest
// white-free pixel of the column is kept up to date line by line (the column pass of a distance
// transform): down distances in a ring of the m + 1 lines from the one that leaves the delay to the
// newest, up distances in one row for the line that leaves. A pixel at (x, y) is cut when some
// column x' holds a white-free pixel at vertical distance d with ry²·(x − x')² + rx²·d² ≤ rx²·ry²,
// that is when |x − x'| is at most the half width of the ellipse at height d; the row pass finds
// that with one sweep from the left (the intervals of the columns before x) and one from the right.
#pragma once

#include <array>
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
  uint8_t* DownRowOf(int64_t line) {
    return down_.data() + static_cast<size_t>(line % static_cast<int64_t>(rows_)) * rowStride_;
  }
  void AddLine(const uint16_t* white);
  // Moves the up distances on to the line that now leaves the delay.
  void AdvanceUpRow(int64_t line);
  // Marks in cut_ the pixels of line `line` within the ellipse of a white-free pixel.
  void CutRow(int64_t line);

  size_t width_;
  size_t rx_;
  size_t ry_;
  int64_t m_;
  bool colourOnly_;
  size_t rows_;       // m + 1
  size_t rowStride_;  // bytes from one ring row to the next
  // Per line and column: lines down to the nearest white-free pixel of the column at or below the
  // line among the lines pushed so far; 0 exactly where the line itself has none, 255 when none
  // lies within ry.
  std::vector<uint8_t> down_;
  // Per column, for the line that leaves the delay: lines up to the nearest white-free pixel at or
  // above it, counting up to 255 and staying there.
  std::vector<uint8_t> up_;
  // By vertical distance 0..255: the ellipse's half width there, or kNotNear beyond ry.
  std::array<int64_t, 256> halfWidth_{};
  std::vector<uint8_t*> rowsAbove_;  // while a line is added: the downward distances of the ry lines above
  std::vector<uint8_t> distance_;    // per column of the processed line: the nearer of up and down
  std::vector<uint8_t> blockKinds_;  // per sixteen columns of it: how the row pass takes them
  std::vector<uint8_t> cut_;         // per column of the processed line: 1 when its white is removed
  int64_t newest_ = -1;              // the last pushed line
  // Every line up to this one loses all its white: the first m lines, and the lines around a line
  // without data.
  int64_t cutAllThrough_;
};

}  // namespace imgproc

// The elliptic choke: the white of every pixel within an ellipse (radii rx across, ry down) around
// any pixel without white is removed, as are the first and last rx pixels of every line. A ring of
// 2m + 1 cut rows (m = max(rx, ry)) collects the stamps of the pushed lines; the oldest row is
// applied when its line leaves the delay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "choke/CutWhiteOutline2.h"

namespace imgproc {

class CutWhiteOutline2Impl final : public CutWhiteOutline2 {
 public:
  // Consecutive points of one row of the element: ring bytes [column, column + length) of logical
  // row `row`, relative to the byte of the stamping pixel's left margin.
  struct Span {
    size_t row;
    size_t column;
    size_t length;
  };
  using Spans = std::vector<Span>;

  // Radii 0 and above; the caller bounds them. Throws std::bad_alloc.
  CutWhiteOutline2Impl(size_t width, int radiusX, int radiusY, bool colourOnly);

  void Push(const PlaneLine* line) override;
  void Process(PlaneLine& line) override;

 private:
  uint8_t* LogicalRow(size_t logical) { return ring_.data() + ((oldest_ + logical) % rows_) * stride_; }
  void Stamp(const uint16_t* white);

  size_t width_;
  size_t rx_;
  size_t m_;
  bool colourOnly_;
  size_t rows_;    // 2m + 1
  size_t stride_;  // width + 2rx, rounded up to a multiple of 4
  std::vector<uint8_t> ring_;  // 1: the white of that pixel is removed
  size_t oldest_ = 0;          // physical row of logical row 0
  // Which points of the ellipse a white-free pixel still has to stamp, by which of its left and
  // upper neighbours were white-free (and so stamped their own ellipse already).
  Spans all_, rightEdge_, lowerEdge_, lowerRight_;
  std::vector<uint8_t*> rowOf_;  // logical row → ring row, refreshed per push
  std::vector<uint8_t> noWhite_;  // width + 2: 1 + x for pixel x of the previous line, 0 left of it
};

}  // namespace imgproc

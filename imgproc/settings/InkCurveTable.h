// The ink curves: one 4081-entry curve per ink, mapping a 12-bit ink amount (0..4080) to the
// printer's 16-bit scale (65280 is 100 %). Curves 0..3 come from the calibration file; with white
// ink the blended white block is kept for curves 4 and 5.
#pragma once

#include <array>
#include <cstdint>

#include "settings/CurveBlock.h"

namespace imgproc {

enum InkCurve : size_t {
  kCurveK = 0,
  kCurveY = 1,
  kCurveC = 2,
  kCurveM = 3,
  kCurveWhite = 4,
  kCurveWhiteTransparent = 5,  // used with the transparent colour
  kInkCurveCount = 6,
};

struct InkCurveTable {
  std::array<ExpandedCurve, kInkCurveCount> curves{};
  bool withWhite = false;
  // The calibration file's white base curve blended by the white curve level (with white only).
  CurveBlock whiteBlock{};
};

}  // namespace imgproc

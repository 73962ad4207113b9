// Halftone type 0: an ordered, clustered-dot screen. A pixel gets a dot when the high byte of
// its ink amount is greater than its plane's matrix value at its place. Keeps nothing from line
// to line: the line number fixes the matrix row and the starting cell.
#pragma once

#include <cstdint>
#include <memory>

#include "pipeline/PlaneLine.h"

namespace imgproc {

struct ScreenState {
  bool doubled = false;  // every sample gives two output pixels
};

// Null when memory is short.
std::unique_ptr<ScreenState> CreateScreen(bool doubled);

// Screens planes [firstPlane, endPlane) of one line of `inputWidth` samples. 0, or -161 without a
// state. The caller has checked that the rows exist and are long enough.
int32_t ScreenPass(const ScreenState* state, const PlaneLine& input, PlaneLine& output, size_t inputWidth,
                   uint32_t lineNumber, int firstPlane, int endPlane);

}  // namespace imgproc

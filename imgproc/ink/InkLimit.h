// The ink limit: the most colour ink a pixel may carry on the 16-bit scale, and the divisor by
// which K counts towards it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "pipeline/PlaneLine.h"

namespace imgproc {

constexpr int32_t kInkLimitFullScale = 65280;  // 100 %
constexpr int32_t kInkLimitHighestPercent = 400;

struct InkLimit {
  int32_t limit = 0;     // percent × 65280 / 100
  float divisor = 1.0f;  // 1.0: K counts in full
};

// Percent 0..400 and divisor 1..1000, else kInkLimitInvalid.
std::unique_ptr<InkLimit> CreateInkLimit(int32_t percent, float divisor, int& code);

// Holds planes 0..3 of every pixel of the line under the limit. 0, or kInkLimitMissing.
int ApplyInkLimit(const InkLimit* inkLimit, PlaneLine& planes, size_t width);

}  // namespace imgproc

// Making the white choke of an image-processing context from the parameter block's white settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "choke/CutWhiteOutline2.h"

namespace imgproc {

// Radii above this are refused: the delay keeps 2m + 1 lines, and callers offer at most 14.
constexpr int32_t kHighestChokeRadius = 64;

constexpr int kChokeNoMemory = -47;        // as the rest of the pipeline
constexpr int kChokeRadiusInvalid = -55;   // a radius below 0 or above kHighestChokeRadius, with white

struct WhiteChokeSettings {
  int32_t whiteInk = 0;
  int32_t chokeWidth = 0;   // rx
  int32_t chokeHeight = 0;  // ry
  int32_t chokeColourOnly = 0;
};

// The elliptic choke with white ink and a radius, else the null choke. Null with
// kChokeRadiusInvalid or kChokeNoMemory.
std::unique_ptr<CutWhiteOutline2> CreateWhiteChoke(const WhiteChokeSettings& settings, size_t width, int& code);

}  // namespace imgproc

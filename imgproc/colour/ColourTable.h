// The colour table of one image-processing context: the 17×17×17 look-up table with the curves
// its preparation leaves for the grey separation, and the holder that adds the job's flags.
#pragma once

#include <cstdint>
#include <memory>

#include "settings/CurveBlock.h"
#include "settings/LookUpTableFile.h"

namespace imgproc {

constexpr size_t kGridNodesPerAxis = 17;
constexpr size_t kNodeStrideR = 289;
constexpr size_t kNodeStrideG = 17;
constexpr size_t kNodeStrideB = 1;
constexpr size_t kMostValuesPerNode = 5;

struct ColourTable {
  LookUpTableData data;           // kind 2 (K, Y, C, M) or kind 3 (K, Y, C, M, W)
  CurveBlock improvementCurve{};  // all 0 when there is none
  CurveBlock levelCurve{};        // all 0 when there is none

  bool WithWhite() const { return data.kind == kLookUpTableKindWithWhite; }
  const uint16_t* Node(size_t r, size_t g, size_t b) const {
    return data.values.data() + (r * kNodeStrideR + g * kNodeStrideG + b * kNodeStrideB) * data.valuesPerNode;
  }
};

// What the separation of a job needs: the prepared table and the flags that choose between the
// four-ink, white and grey separations.
struct ColourTableHolder {
  std::unique_ptr<ColourTable> table;
  bool whiteInk = false;      // `whiteInk` of the parameter block
  bool doubleChroma = false;  // `whiteOff` nonzero; matters only for a white table
  bool monochrome = false;    // the job's `inkSet` is 3
};

}  // namespace imgproc

// Reshaping the colour table in place: every node becomes the look-up of the old table at a
// byte triple chosen for that node.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "colour/ColourTable.h"
#include "colour/TetrahedralLookUp.h"

namespace imgproc {

// `positionOf(i, j, k)` gives the RGB bytes at which node (i, j, k) reads the old table. Every
// node reads the unchanged copy, so the order of the nodes does not matter.
template <typename PositionOf>
void ResampleTable(ColourTable& table, PositionOf positionOf) {
  ColourTable old;
  old.data = table.data;
  const size_t values = table.data.valuesPerNode;
  for (size_t i = 0; i < kGridNodesPerAxis; ++i) {
    for (size_t j = 0; j < kGridNodesPerAxis; ++j) {
      for (size_t k = 0; k < kGridNodesPerAxis; ++k) {
        const std::array<uint8_t, 3> rgb = positionOf(i, j, k);
        uint16_t* node = table.data.values.data() + (i * kNodeStrideR + j * kNodeStrideG + k) * values;
        LookUpTetrahedral(rgb.data(), old, node);
      }
    }
  }
}

}  // namespace imgproc

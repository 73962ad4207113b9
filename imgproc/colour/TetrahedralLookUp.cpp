/*
 * Picks at run time between the five-value and four-value interpolation, whose loop lengths are
 * fixed at compile time; out needs room for that many amounts.
 */
#include "colour/TetrahedralLookUp.h"

namespace imgproc {

void LookUpTetrahedral(const uint8_t* rgb, const ColourTable& table, uint16_t* out) {
  const uint16_t* nodes = table.data.values.data();
  const TetrahedronWeights* weights = TetrahedronWeightTable().data();
  if (table.data.valuesPerNode == kMostValuesPerNode) {
    InterpolateTetrahedral<5>(nodes, weights, rgb[0], rgb[1], rgb[2], out);
  } else {
    InterpolateTetrahedral<4>(nodes, weights, rgb[0], rgb[1], rgb[2], out);
  }
}

}  // namespace imgproc

// Colour tables made in memory for the colour tests: every node value from a function of the
// node's indices, so the expected look-up is known.
#pragma once

#include <cstdint>
#include <memory>

#include "colour/ColourTable.h"
#include "pipeline/PlaneLine.h"

namespace colour_test {

template <typename ValueOf>
std::unique_ptr<imgproc::ColourTable> MakeTable(bool withWhite, ValueOf valueOf) {
  auto table = std::make_unique<imgproc::ColourTable>();
  table->data.kind = withWhite ? imgproc::kLookUpTableKindWithWhite : imgproc::kLookUpTableKindFourInks;
  table->data.valuesPerNode = withWhite ? 5 : 4;
  table->data.values.resize(imgproc::kLookUpTableNodes * table->data.valuesPerNode);
  size_t at = 0;
  for (size_t i = 0; i < 17; ++i) {
    for (size_t j = 0; j < 17; ++j) {
      for (size_t k = 0; k < 17; ++k) {
        for (size_t c = 0; c < table->data.valuesPerNode; ++c) table->data.values[at++] = valueOf(i, j, k, c);
      }
    }
  }
  return table;
}

// Value c of node (i, j, k) is a_c·i + b_c·j + c_c·k, at most 4080.
inline uint16_t LinearNodeValue(size_t i, size_t j, size_t k, size_t c) {
  constexpr uint32_t kCoefficients[5][3] = {
      {100, 60, 95}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {85, 85, 85}};
  return static_cast<uint16_t>(kCoefficients[c][0] * i + kCoefficients[c][1] * j + kCoefficients[c][2] * k);
}

// The same function at byte values: the byte's grid position is value / 16, and 16 for 255.
inline double LinearValueAtBytes(int r, int g, int b, size_t c) {
  auto position = [](int v) { return v == 255 ? 16.0 : v / 16.0; };
  constexpr double kCoefficients[5][3] = {{100, 60, 95}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {85, 85, 85}};
  return kCoefficients[c][0] * position(r) + kCoefficients[c][1] * position(g) +
         kCoefficients[c][2] * position(b);
}

// Irregular values 0..4080, so that a wrong node or corner shows.
inline uint16_t ScrambledNodeValue(size_t i, size_t j, size_t k, size_t c) {
  return static_cast<uint16_t>((i * 7919 + j * 104729 + k * 1299709 + c * 15485863) % 4081);
}

inline imgproc::PlaneLine MakeLine(int planes, size_t width) {
  imgproc::PlaneLine line;
  line.planeCount = planes;
  line.width = width;
  line.samplePlanes.assign(static_cast<size_t>(planes), std::vector<uint16_t>(width, 0));
  return line;
}

}  // namespace colour_test

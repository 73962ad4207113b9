// Preview weight of one raster byte: 256 for each dot of 1-bit data, 512 x (sum of the four levels)
// / 3 for 2-bit data, so a full byte weighs 2,048 either way.
#pragma once

#include <array>
#include <cstdint>

namespace printfile {

extern const std::array<uint16_t, 256> kOneBitDotWeights;
extern const std::array<uint16_t, 256> kTwoBitDotWeights;

// The largest preview sample: a cell of 8 lines of full bytes.
constexpr uint32_t kFullCell = 16384;

}  // namespace printfile

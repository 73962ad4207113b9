// The transparency shape: how much of its ink (0..254 of 255) a pixel keeps by its scaled squared
// distance (0..255) to the transparent colour. It rises steeply near the colour and flattens
// towards the edge of the tolerance, so the garment shows through only close to the colour.
#pragma once

#include <array>
#include <cstdint>

namespace imgproc {

extern const std::array<uint8_t, 256> kTransparencyShape;

}  // namespace imgproc

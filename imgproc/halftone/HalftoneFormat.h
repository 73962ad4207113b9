// Facts about halftone input and output shared by the engine and its methods: the ink scale of
// the input samples, the planes, the three plane groups, and the size of a packed output row.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imgproc {

// Input samples are ink amounts; 0xFF00 is 100 %.
constexpr int32_t kFullInk = 0xFF00;

constexpr int kColourPlaneCount = 4;  // 0 K, 1 Y, 2 C, 3 M
constexpr int kWhitePlane = 4;
constexpr int kMaxHalftonePlanes = 5;

// The groups that the band pipeline may halftone on three threads at once. Each owns its planes'
// method state, so one group never touches another's.
enum class HalftoneGroup { PairA = 0, PairB = 1, White = 2 };
constexpr int kHalftoneGroupCount = 3;

constexpr uint32_t GroupBit(HalftoneGroup group) { return 1u << static_cast<int>(group); }
constexpr uint32_t kAllGroupBits = (1u << kHalftoneGroupCount) - 1;

// Bytes of one output row of `pixels` pixels packed at one or two bits, first pixel in the most
// significant bits.
constexpr size_t PackedRowBytes(size_t pixels, int bitsPerPixel) {
  return (pixels * static_cast<size_t>(bitsPerPixel) + 7) / 8;
}

}  // namespace imgproc

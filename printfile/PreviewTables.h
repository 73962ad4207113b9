// The colour tables of the preview renderers: density curves over ink amounts 0..64, the
// correction table E and the 33 x 33 x 33 colour cube. They are made by
// data/generators/preview_colour_tables.py (PreviewTables.cpp is its output).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace printfile {

// Curves over an ink amount 0..64 (an amount above 64 stands for full ink).
extern const std::array<uint8_t, 65> kCurveA1;   // set A, C and M
extern const std::array<uint8_t, 65> kCurveA2;   // set A, Y
extern const std::array<uint8_t, 65> kCurveW1;   // white coverage
extern const std::array<uint8_t, 65> kCurveKB;   // set B, K
extern const std::array<uint8_t, 65> kCurveB1;   // set B
extern const std::array<uint8_t, 65> kCurveB2;   // set B
extern const std::array<uint8_t, 65> kCurveB3;   // set B
extern const std::array<uint8_t, 65> kCurveW2;   // second white curve of the third variant
extern const std::array<uint8_t, 65> kCurveCA1;  // colour-only set A, C
extern const std::array<uint8_t, 65> kCurveCA2;  // colour-only set A, M
extern const std::array<uint8_t, 65> kCurveCA3;  // colour-only set A, Y
extern const std::array<uint8_t, 65> kCurveCB1;  // colour-only set B, C and M
extern const std::array<uint8_t, 65> kCurveCB2;  // colour-only set B, Y
extern const std::array<uint8_t, 65> kCurveKCB;  // colour-only set B and third variant, K
extern const std::array<uint8_t, 256> kTableE;
// Red, green, blue of levels c, m, y (0..32) at ((c * 33 + m) * 33 + y) * 3.
extern const std::array<uint8_t, 33 * 33 * 33 * 3> kColourCube;

constexpr int kCubeLevels = 33;
constexpr int kFullAmount = 64;

// A curve's value at an amount; an amount above 64 is full ink, 255.
inline int CurveAt(const std::array<uint8_t, 65>& curve, int amount) {
  return amount > kFullAmount ? 255 : curve[static_cast<size_t>(amount)];
}

// The K curve of set A: 4 x amount, 255 at full ink.
inline int CurveKA(int amount) { return amount >= kFullAmount ? 255 : 4 * amount; }

// The red, green and blue bytes of a cube entry.
inline const uint8_t* CubeColour(int c, int m, int y) {
  return kColourCube.data() + static_cast<size_t>((c * kCubeLevels + m) * kCubeLevels + y) * 3;
}

}  // namespace printfile

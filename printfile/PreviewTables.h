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
constexpr int CurveKA(int amount) { return amount >= kFullAmount ? 255 : 4 * amount; }

// The red, green and blue bytes of a cube entry.
inline const uint8_t* CubeColour(const std::array<uint8_t, 33 * 33 * 33 * 3>& cube, int c, int m, int y) {
  return cube.data() + static_cast<size_t>((c * kCubeLevels + m) * kCubeLevels + y) * 3;
}
inline const uint8_t* CubeColour(int c, int m, int y) { return CubeColour(kColourCube, c, m, y); }

// Set A's K curve as a table.
inline constexpr std::array<uint8_t, 65> kCurveKA = [] {
  std::array<uint8_t, 65> values{};
  for (int amount = 0; amount <= kFullAmount; ++amount) {
    values[static_cast<size_t>(amount)] = static_cast<uint8_t>(CurveKA(amount));
  }
  return values;
}();

using Curve = std::array<uint8_t, 65>;

// The tables a family of printers previews with, by the role each plays in the renderers. The
// renderers take the set as a template argument, so that every look-up stays a fixed address.
struct PreviewTableSet {
  // Colour-only set A: C, M, Y and K.
  const Curve* onlyA_c;
  const Curve* onlyA_m;
  const Curve* onlyA_y;
  const Curve* onlyA_k;
  // Colour-only set B: C and M, Y and K.
  const Curve* onlyB_cm;
  const Curve* onlyB_y;
  const Curve* onlyB_k;
  // Density set A: C and M, Y and K.
  const Curve* densityA_cm;
  const Curve* densityA_y;
  const Curve* densityA_k;
  // Density set B: the three mixing curves, K and the correction table.
  const Curve* densityB_1;
  const Curve* densityB_2;
  const Curve* densityB_3;
  const Curve* densityB_k;
  const std::array<uint8_t, 256>* densityB_correction;
  // The white coverage curve and the third variant's second white curve.
  const Curve* white;
  const Curve* white2;
  // The third variant's mixing curves (as density set B's second and third) and its K.
  const Curve* third_2;
  const Curve* third_3;
  const Curve* third_k;
  const std::array<uint8_t, 33 * 33 * 33 * 3>* cube;
  // Whether the dimmed variant takes 0.9 of M and Y at full ink too, or leaves full ink at 255.
  bool dimAtFullInk;
};

inline constexpr PreviewTableSet kVokProTables{
    &kCurveCA1, &kCurveCA2, &kCurveCA3, &kCurveKA, &kCurveCB1, &kCurveCB2, &kCurveKCB, &kCurveA1, &kCurveA2,
    &kCurveKA,  &kCurveB1,  &kCurveB2,  &kCurveB3, &kCurveKB,  &kTableE,   &kCurveW1,  &kCurveW2, &kCurveB2,
    &kCurveB3,  &kCurveKCB, &kColourCube, true};

}  // namespace printfile

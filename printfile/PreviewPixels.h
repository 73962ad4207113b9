// The per-pixel steps the preview renderers share: densities from ink amounts, cube levels, white
// coverage and the blending of a colour with white or with the background.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "PreviewTables.h"

namespace printfile::preview {

// Which curves give the three densities: set A, set A with M and Y at 0.9, set B.
enum class DensitySet { A, A09, B };

struct Levels {
  int c, m, y;
};

// The three channels of the background colour 0x00BBGGRR in output order (blue first).
struct Channels {
  int blue, green, red;
};
inline Channels BackgroundChannels(uint32_t background) {
  return {static_cast<int>((background >> 16) & 0xFF), static_cast<int>((background >> 8) & 0xFF),
          static_cast<int>(background & 0xFF)};
}

// The white coverage curve at an amount (above 64: full).
template <const PreviewTableSet& T>
inline int WhiteCurve(int w) { return CurveAt(*T.white, w); }

// The amount the white coverage of an inked pixel is read at: the integer part of
// 64 x (w / 64)^0.333, at most 64, tabulated over w = 0..64 (a larger w gives 64).
const std::array<uint8_t, 65>& InkedWhiteIndexTable();
inline int InkedWhiteIndex(const std::array<uint8_t, 65>& table, int w) {
  return w > kFullAmount ? kFullAmount : table[static_cast<size_t>(w)];
}

// Cube level of a density: the integer part of d x 0.125 + 0.5 (exact in binary arithmetic).
inline int CubeLevel(int density) { return (density + 4) >> 3; }

// The integer part of d x 0.9, tabulated over 0..255.
const std::array<uint8_t, 256>& NineTenthsTable();

struct Densities {
  int c, m, y;
  bool Zero() const { return c == 0 && m == 0 && y == 0; }
};

template <const PreviewTableSet& T, DensitySet S>
inline Densities DensitiesOf(const uint8_t* cmyk, const std::array<uint8_t, 256>& nineTenths) {
  const int k = cmyk[3] > kFullAmount ? kFullAmount : cmyk[3];
  if constexpr (S == DensitySet::B) {
    const int kk = (*T.densityB_k)[static_cast<size_t>(k)] / 4;
    const auto mixed = [](int index, bool yellow) {
      if (index > kFullAmount) return 255;
      const size_t i = static_cast<size_t>(index);
      const auto& b1 = *T.densityB_1;
      const int value = yellow ? ((*T.densityB_2)[i] + b1[i]) / 2 : ((*T.densityB_3)[i] + 2 * b1[i]) / 3;
      return static_cast<int>((*T.densityB_correction)[static_cast<size_t>(value)]);
    };
    return {mixed(cmyk[0] + kk, false), mixed(cmyk[1] + kk, false), mixed(cmyk[2] + kk, true)};
  } else {
    const int kk = (*T.densityA_k)[static_cast<size_t>(k)] / 4;
    const int mAmount = cmyk[1] + kk;
    const int yAmount = cmyk[2] + kk;
    Densities d{CurveAt(*T.densityA_cm, cmyk[0] + kk), CurveAt(*T.densityA_cm, mAmount),
                CurveAt(*T.densityA_y, yAmount)};
    if constexpr (S == DensitySet::A09) {
      if (T.dimAtFullInk || mAmount <= kFullAmount) d.m = nineTenths[static_cast<size_t>(d.m)];
      if (T.dimAtFullInk || yAmount <= kFullAmount) d.y = nineTenths[static_cast<size_t>(d.y)];
    }
    return d;
  }
}

inline Levels LevelsOf(const Densities& d) { return {CubeLevel(d.c), CubeLevel(d.m), CubeLevel(d.y)}; }

// Where white is missing under ink on a black background the colour darkens: each density
// becomes 255 - max(0, a - d) for the white coverage a.
inline Densities UnderWhite(const Densities& d, int a) {
  const auto one = [a](int density) { return 255 - std::max(0, a - density); };
  return {one(d.c), one(d.m), one(d.y)};
}

// Cube levels of the colour-only renderers: a curve value / 8, level 32 above full ink.
enum class ColourOnlySet { A, B };
template <const PreviewTableSet& T, ColourOnlySet S>
inline Levels ColourOnlyLevels(const uint8_t* cmyk) {
  const int k = cmyk[3] > kFullAmount ? kFullAmount : cmyk[3];
  const auto level = [](const Curve& curve, int index) {
    return index > kFullAmount ? 32 : curve[static_cast<size_t>(index)] / 8;
  };
  if constexpr (S == ColourOnlySet::A) {
    const int kk = (*T.onlyA_k)[static_cast<size_t>(k)] / 4;
    return {level(*T.onlyA_c, cmyk[0] + kk), level(*T.onlyA_m, cmyk[1] + kk), level(*T.onlyA_y, cmyk[2] + kk)};
  } else {
    const int kk = (*T.onlyB_k)[static_cast<size_t>(k)] / 4;
    return {level(*T.onlyB_cm, cmyk[0] + kk), level(*T.onlyB_cm, cmyk[1] + kk), level(*T.onlyB_y, cmyk[2] + kk)};
  }
}

// Cube levels of the third variant: C and Y 0.9 x ((B2 + B3) / 16), M 0.8 x ((B2 + 2 B3) / 24),
// curves at amount + K[k] / 4, level 32 above full ink.
template <const PreviewTableSet& T>
Levels ThirdVariantLevels(const uint8_t* cmyk) {
  const int k = cmyk[3] > kFullAmount ? kFullAmount : cmyk[3];
  const int kk = (*T.third_k)[static_cast<size_t>(k)] / 4;
  const auto cy = [](int index) {
    if (index > kFullAmount) return 32;
    const size_t i = static_cast<size_t>(index);
    return static_cast<int>(0.9 * (((*T.third_2)[i] + (*T.third_3)[i]) / 16));
  };
  const auto magenta = [](int index) {
    if (index > kFullAmount) return 32;
    const size_t i = static_cast<size_t>(index);
    return static_cast<int>(0.8 * (((*T.third_2)[i] + 2 * (*T.third_3)[i]) / 24));
  };
  return {cy(cmyk[0] + kk), magenta(cmyk[1] + kk), cy(cmyk[2] + kk)};
}

// The third variant's white coverage at an amount: (W2 + W1) / 2.
template <const PreviewTableSet& T>
inline int ThirdVariantCoverage(int x) { return (CurveAt(*T.white2, x) + CurveAt(*T.white, x)) / 2; }

template <const PreviewTableSet& T>
inline const uint8_t* CubeColourOf(const Levels& l) { return CubeColour(*T.cube, l.c, l.m, l.y); }

inline bool IsWhite(const uint8_t* rgb) { return rgb[0] == 255 && rgb[1] == 255 && rgb[2] == 255; }

// A colour v seen through opacity a over white, taken back to what it is alone.
inline int Uncomposite(int v, int a) { return a == 0 ? 255 : 255 - std::min(255, (255 - v) * 255 / a); }

// White of coverage a over a background channel b.
inline int WhiteOver(int b, int a) { return b + (255 - b) * a / 255; }

// The integer part of x / 255 + 0.5 for x >= 0 (x / 255 is never a half, so this is exact).
inline int RoundedOf255(int x) { return (2 * x + 255) / 510; }

}  // namespace printfile::preview

// The tables the preview renderers compute once, and the third variant's cube levels.
#include "PreviewPixels.h"

#include <cmath>

namespace printfile::preview {

const std::array<uint8_t, 65>& InkedWhiteIndexTable() {
  static const std::array<uint8_t, 65> table = [] {
    std::array<uint8_t, 65> values{};
    for (int w = 0; w <= kFullAmount; ++w) {
      const int p = static_cast<int>(64.0 * std::pow(w / 64.0, 0.333));
      values[static_cast<size_t>(w)] = static_cast<uint8_t>(std::min(p, kFullAmount));
    }
    return values;
  }();
  return table;
}

const std::array<uint8_t, 256>& NineTenthsTable() {
  static const std::array<uint8_t, 256> table = [] {
    std::array<uint8_t, 256> values{};
    for (int d = 0; d < 256; ++d) values[static_cast<size_t>(d)] = static_cast<uint8_t>(d * 0.9);
    return values;
  }();
  return table;
}

Levels ThirdVariantLevels(const uint8_t* cmyk) {
  const int k = cmyk[3] > kFullAmount ? kFullAmount : cmyk[3];
  const int kk = kCurveKCB[static_cast<size_t>(k)] / 4;
  const auto cy = [](int index) {
    if (index > kFullAmount) return 32;
    const size_t i = static_cast<size_t>(index);
    return static_cast<int>(0.9 * ((kCurveB2[i] + kCurveB3[i]) / 16));
  };
  const auto magenta = [](int index) {
    if (index > kFullAmount) return 32;
    const size_t i = static_cast<size_t>(index);
    return static_cast<int>(0.8 * ((kCurveB2[i] + 2 * kCurveB3[i]) / 24));
  };
  return {cy(cmyk[0] + kk), magenta(cmyk[1] + kk), cy(cmyk[2] + kk)};
}

}  // namespace printfile::preview

// The tables the preview renderers compute once.
#include "PreviewPixels.h"

#include <cmath>

namespace printfile::preview {

// Built on the first call and shared afterwards.
const std::array<uint8_t, 65>& InkedWhiteIndexTable() {
  static const std::array<uint8_t, 65> table = [] {
    std::array<uint8_t, 65> values{};
    for (int w = 0; w <= kFullAmount; ++w) {
      // For example, w = 8 gives 64 x 0.125^0.333, about 32.02, which is cut to 32; small amounts
      // are raised strongly while 0 and 64 stay put.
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
    // The cast cuts the fraction off: 255 gives 229.5 and is stored as 229.
    for (int d = 0; d < 256; ++d) values[static_cast<size_t>(d)] = static_cast<uint8_t>(d * 0.9);
    return values;
  }();
  return table;
}

}  // namespace printfile::preview

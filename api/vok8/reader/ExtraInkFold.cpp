/*
 * Folds the two extra ink amounts of a cell into its C, M and Y with fixed weights chosen by the
 * fold. FoldExtraInks returns one cell unclipped, while FoldExtraInkCells converts a run of cells
 * to bytes; both go through Fold. Results are truncated, not rounded, so the order of the
 * arithmetic is part of the outcome.
 */
#include "ExtraInkFold.h"

#include <algorithm>
#include <cmath>

namespace vok8family {
namespace {

int32_t Trunc(double value) { return static_cast<int32_t>(value); }

// The orange's share T of an amount E2: trunc(trunc((E2 / 64) ^ (2/3) x 64) x 0.8), one entry an
// amount so that the power is taken once.
const std::array<int32_t, 256>& OrangeShares() {
  static const std::array<int32_t, 256> table = [] {
    std::array<int32_t, 256> t{};
    for (size_t e = 0; e < t.size(); ++e) {
      // For 64 the power step gives 64 and the share is trunc(51.2) = 51; 0 gives 0.
      t[e] = Trunc(Trunc(std::pow(static_cast<double>(e) * 0.015625, 0.6666666666666666) * 64) * 0.8);
    }
    return t;
  }();
  return table;
}

std::array<int32_t, 4> Fold(int32_t c, int32_t m, int32_t y, int32_t k, int32_t e1, int32_t e2, ExtraInkFold fold) {
  switch (fold) {
    case ExtraInkFold::kGreenOrange: {
      // e2 comes from a byte, so it stays inside the 256 entries. With c, m, y = 10, 20, 5, e1 =
      // 50 and e2 = 64, t is 51 and the result is 30, 35, 60.
      const double t = OrangeShares()[static_cast<size_t>(e2)];
      return {Trunc(c + e1 * 0.4), Trunc(t * 0.3 + m), Trunc((t * 0.7 + e1 * 0.4) + y), k};
    }
    case ExtraInkFold::kSecond:
      return {Trunc(e1 * 0.03 + c), Trunc(e2 * 0.9 + m), Trunc((e2 * 0.1 + e1) + y), k};
    case ExtraInkFold::kNone:
      break;
  }
  return {c, m, y, k};
}

// A plain cast would wrap 300 to 44, a light amount in place of a heavy one.
uint8_t Stored(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

ExtraInkFold FoldOfSubInkCode(int code) {
  if (code == 2) return ExtraInkFold::kGreenOrange;
  if (code == 3) return ExtraInkFold::kSecond;
  return ExtraInkFold::kNone;
}

std::array<int32_t, 4> FoldExtraInks(const uint8_t* cell, size_t cellSize, ExtraInkFold fold) {
  if (cellSize <= 4) return {cell[0], cell[1], cell[2], cell[3]};
  return Fold(cell[0], cell[1], cell[2], cell[3], cell[4], cell[5], fold);
}

void FoldExtraInkCells(const uint8_t* cells, size_t cellSize, size_t count, ExtraInkFold fold, bool extraOnly,
                       uint8_t* out) {
  // extraOnly has no effect on cells without extra inks.
  if (cellSize <= 4) {
    std::copy(cells, cells + count * 4, out);
    return;
  }
  for (size_t n = 0; n < count; ++n, cells += cellSize, out += 4) {
    const int32_t base = extraOnly ? 0 : 1;
    const std::array<int32_t, 4> v =
        Fold(base * cells[0], base * cells[1], base * cells[2], base * cells[3], cells[4], cells[5], fold);
    for (size_t i = 0; i < 4; ++i) out[i] = Stored(v[i]);
  }
}

}  // namespace vok8family

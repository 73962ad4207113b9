// Extra inks shown in the preview: the landed preview renderers take cells of C, M, Y and K, so a
// pixel's extra-ink amounts are folded into its C, M and Y first. K is never changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vok8family {

enum class ExtraInkFold : uint8_t {
  kNone,
  kGreenOrange,  // channel 4 as a green (into C and Y), channel 5 as an orange (into M and Y)
  kSecond,       // the second arrangement: mostly channel 5 into M, channel 4 into Y
};

// The fold a sub-ink code asks for: 2 green and orange, 3 the second rule, any other none.
ExtraInkFold FoldOfSubInkCode(int code);

// How a preview treats the extra inks of a job that has them.
struct PreviewInks {
  bool foldBySubInkCode = false;  // the fold of the rendered slot's sub-ink code, else `fold`
  ExtraInkFold fold = ExtraInkFold::kNone;
  bool extraOnly = false;  // C, M, Y and K cleared before the fold: only the extra inks show
};

// C, M, Y and K of one cell of `cellSize` bytes (4, 6 or 8), the first two extra bytes folded in
// double precision with truncation; the values are not clipped. A 4-byte cell is never folded.
std::array<int32_t, 4> FoldExtraInks(const uint8_t* cell, size_t cellSize, ExtraInkFold fold);

// `count` cells of `cellSize` bytes as 4-byte C, M, Y, K cells in `out`; a folded value above 255
// is stored as 255, which every renderer draws as it draws any amount above 64.
void FoldExtraInkCells(const uint8_t* cells, size_t cellSize, size_t count, ExtraInkFold fold, bool extraOnly,
                       uint8_t* out);

}  // namespace vok8family

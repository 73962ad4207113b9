#include "halftone/OrderedScreen.h"

#include <new>

#include "halftone/HalftoneEngine.h"
#include "halftone/ScreenMatrices.h"

namespace imgproc {
namespace {

// Output pixel j of the line compares against cell (start + j) mod columns in both the plain and
// the doubled case; doubling only changes which sample feeds the pixel.
template <bool Doubled>
void ScreenRow(const uint16_t* samples, uint8_t* out, size_t pixels, const uint8_t* row, uint32_t columns,
               uint32_t cell) {
  const auto dotAt = [&](size_t j) -> uint32_t {
    const uint32_t h = samples[Doubled ? j >> 1 : j] >> 8;
    const uint32_t dot = h > row[cell] ? 1u : 0u;
    cell = cell + 1 == columns ? 0 : cell + 1;
    return dot;
  };
  const size_t fullBytes = pixels / 8;
  size_t j = 0;
  for (size_t b = 0; b < fullBytes; ++b) {
    uint32_t acc = 0;
    for (int bit = 0; bit < 8; ++bit, ++j) acc = (acc << 1) | dotAt(j);
    out[b] = static_cast<uint8_t>(acc);
  }
  if (const size_t rest = pixels % 8; rest != 0) {
    uint32_t acc = 0;
    for (; j < pixels; ++j) acc = (acc << 1) | dotAt(j);
    out[fullBytes] = static_cast<uint8_t>(acc << (8 - rest));
  }
}

}  // namespace

std::unique_ptr<ScreenState> CreateScreen(bool doubled) {
  std::unique_ptr<ScreenState> state(new (std::nothrow) ScreenState);
  if (state) state->doubled = doubled;
  return state;
}

int32_t ScreenPass(const ScreenState* state, const PlaneLine& input, PlaneLine& output, size_t inputWidth,
                   uint32_t lineNumber, int firstPlane, int endPlane) {
  if (state == nullptr) return kHalftoneScreenPassInvalid;
  const size_t pixels = state->doubled ? 2 * inputWidth : inputWidth;
  for (int plane = firstPlane; plane < endPlane; ++plane) {
    const ScreenMatrix& m = kScreenMatrices[plane];
    const uint32_t rowIndex = (lineNumber % m.rows + m.rowOffset) % m.rows;
    // Each full pass through the rows moves the start `shift` cells back along the row.
    const uint32_t turns = (lineNumber / m.rows) % m.columns;
    const uint32_t cell = turns * (m.columns - m.shift) % m.columns;
    const uint8_t* row = m.cells + static_cast<size_t>(rowIndex) * m.columns;
    if (state->doubled) {
      ScreenRow<true>(input.Samples(plane), output.Bytes(plane), pixels, row, m.columns, cell);
    } else {
      ScreenRow<false>(input.Samples(plane), output.Bytes(plane), pixels, row, m.columns, cell);
    }
  }
  return 0;
}

}  // namespace imgproc

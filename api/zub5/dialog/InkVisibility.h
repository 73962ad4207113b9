// Which controls of the Zub-5 dialog the chosen ink shows; every control not in the table is
// always shown.
#pragma once

#include <cstdint>
#include <span>

namespace zub5dialog {

// Bits of the inks a row is shown for.
inline constexpr uint8_t kForColour = 1;
inline constexpr uint8_t kForWhite = 2;
inline constexpr uint8_t kForBoth = 4;

struct VisibilityRow {
  int id;
  uint8_t inks;
};

std::span<const VisibilityRow> InkVisibilityRows();

// The bit of a byInk value (0 colour, 1 white, 2 both).
uint8_t InkBit(int inkValue);

}  // namespace zub5dialog

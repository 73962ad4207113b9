/*
 * Builds both lookup tables from constant expressions, so they are ready before any dynamic
 * initialisation reads them.
 */
#include "DotWeights.h"

#include <bit>

namespace printfile {
namespace {

constexpr std::array<uint16_t, 256> OneBitTable() {
  std::array<uint16_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) table[byte] = static_cast<uint16_t>(256 * std::popcount(byte));
  return table;
}

constexpr std::array<uint16_t, 256> TwoBitTable() {
  std::array<uint16_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    const unsigned levels = (byte & 3) + ((byte >> 2) & 3) + ((byte >> 4) & 3) + ((byte >> 6) & 3);
    // Multiplying before dividing limits the rounding loss: byte 0x1B has levels 3 + 2 + 1 + 0 = 6
    // and weighs 3072 / 3 = 1024.
    table[byte] = static_cast<uint16_t>(512 * levels / 3);
  }
  return table;
}

}  // namespace

const std::array<uint16_t, 256> kOneBitDotWeights = OneBitTable();
const std::array<uint16_t, 256> kTwoBitDotWeights = TwoBitTable();

}  // namespace printfile

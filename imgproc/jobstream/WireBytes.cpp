/*
 * Adds bytes to a wrapping sum of big-endian words, letting a string be summed in pieces.
 */
#include "jobstream/WireBytes.h"

namespace imgproc {

uint32_t AddWordSum(uint32_t sum, uint64_t offset, const uint8_t* data, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    unsigned shift = 24 - 8 * static_cast<unsigned>((offset + i) % 4);
    sum += static_cast<uint32_t>(data[i]) << shift;
  }
  return sum;
}

}  // namespace imgproc

/*
 * Converts samples into a new array that the caller owns; a count of zero still gives a non-null
 * array.
 */
#include "PlaneAmounts.h"

#include <new>

namespace printfile {

std::unique_ptr<uint8_t[]> PlaneSampleAmounts(const uint16_t* samples, size_t count) {
  std::unique_ptr<uint8_t[]> amounts(new (std::nothrow) uint8_t[count > 0 ? count : 1]);
  if (amounts != nullptr) {
    for (size_t i = 0; i < count; ++i) amounts[i] = PlaneSampleAmount(samples[i]);
  }
  return amounts;
}

}  // namespace printfile

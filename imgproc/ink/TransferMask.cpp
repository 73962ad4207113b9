/*
 * Fades a line's inks in place by integer division that truncates, so a second call with the same
 * mask would fade them again.
 */
#include "ink/TransferMask.h"

#include "ink/WhiteMaskTable.h"

namespace imgproc {

void ApplyTransferMask(const uint8_t* mask, PlaneLine& planes, size_t start, size_t count, bool withWhite) {
  uint16_t* colour[4] = {planes.Samples(0) + start, planes.Samples(1) + start, planes.Samples(2) + start,
                         planes.Samples(3) + start};
  uint16_t* white = withWhite ? planes.Samples(4) + start : nullptr;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t m = mask[i];
    // A full mask byte skips the white table too, so both colours and white stay exactly as they
    // are.
    if (m == 255) continue;
    for (uint16_t* plane : colour) plane[i] = static_cast<uint16_t>(plane[i] * m / 255u);
    // W × F reaches 2^32 − 2^17 + 1, beyond int: kept unsigned.
    if (white != nullptr) white[i] = static_cast<uint16_t>(uint32_t{white[i]} * kWhiteMaskTable[m] / 65535u);
  }
}

}  // namespace imgproc

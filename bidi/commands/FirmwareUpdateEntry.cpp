/*
 * Computes a part's checksum; data must point to length readable bytes.
 */
#include "commands/FirmwareUpdateEntry.h"

#include "communications/BlockChecksum.h"

namespace ZubBidi {

uint32_t FirmwareUpdateEntry::Checksum() const { return SumBe32Words(data, data + length); }

}  // namespace ZubBidi

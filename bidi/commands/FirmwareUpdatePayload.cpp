/*
 * Validates one firmware part, then lays it out as header, data and trailing checksum with
 * big-endian integers. Validation comes first, so a rejected entry is neither allocated for nor
 * read.
 */
#include "commands/FirmwareUpdatePayload.h"

#include <algorithm>

#include "platform/ByteOrder.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

constexpr uint32_t kFirstPartId = 1;
constexpr size_t kPartHeaderSize = 12;
constexpr size_t kChecksumSize = 4;

}  // namespace

void RequireValidFirmwareUpdateEntry(const FirmwareUpdateEntry& entry, uint32_t lastPartId) {
  RequireValidArgument(entry.part_id >= kFirstPartId && entry.part_id <= lastPartId);
  RequireValidArgument(entry.reserved == 0);
  RequireValidArgument(entry.length != 0);
  RequireValidArgument(entry.data != nullptr);
  RequireValidArgument(entry.length <= kMaximumFirmwarePartLength);
}

std::vector<uint8_t> MakeFirmwareUpdatePayload(const FirmwareUpdateEntry& entry, uint32_t lastPartId) {
  RequireValidFirmwareUpdateEntry(entry, lastPartId);
  // The zero fill supplies bytes 2 and 3, which no later line writes. For a length of 100 this
  // makes 116 bytes: data at 12 to 111, checksum at 112.
  std::vector<uint8_t> payload(size_t{entry.length} + kPartHeaderSize + kChecksumSize, 0);
  payload[0] = static_cast<uint8_t>(entry.part_id);
  payload[1] = entry.reserved;
  platform::StoreBe32(payload.data() + 4, entry.length);
  platform::StoreBe32(payload.data() + 8, entry.version);
  std::copy_n(entry.data, entry.length, payload.begin() + kPartHeaderSize);
  // Computed over the entry's data only, so the header fields are not covered.
  platform::StoreBe32(payload.data() + kPartHeaderSize + entry.length, entry.Checksum());
  return payload;
}

}  // namespace ZubBidi

/*
 * Lays one EEPROM block out as a packet, writing at fixed offsets into a buffer sized once.
 */
#include "communications/EepromBlockData.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "platform/ByteOrder.h"
#include "communications/BlockChecksum.h"
#include "communications/Error.h"

namespace ZubBidi {

namespace {
constexpr size_t kPacketHeaderSize = 12;
constexpr size_t kChecksumSize = 4;
}  // namespace

std::vector<uint8_t> EepromBlockData::Serialize() const {
  RequireValidArgument(data != nullptr || size == 0);
  // Without this bound the sum below could wrap and give a buffer too short for the copy.
  if (size > SIZE_MAX - kPacketHeaderSize - kChecksumSize) throw std::length_error("EEPROM block too large");
  std::span<const uint8_t> bytes(data, size);
  std::vector<uint8_t> packet(size + kPacketHeaderSize + kChecksumSize);
  platform::StoreBe32(packet.data(), static_cast<uint32_t>(block_id));
  platform::StoreBe32(packet.data() + 4, static_cast<uint32_t>(attribute));
  platform::StoreBe32(packet.data() + 8, static_cast<uint32_t>(size));
  std::copy(bytes.begin(), bytes.end(), packet.begin() + kPacketHeaderSize);
  // The checksum covers the data alone; for 100 data bytes it sits at offset 112 of 116.
  platform::StoreBe32(packet.data() + kPacketHeaderSize + size, ComputeBlockChecksum(bytes));
  return packet;
}

}  // namespace ZubBidi

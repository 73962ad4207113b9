#include "communications/EepromBlockData.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "ByteOrder.h"
#include "communications/BlockChecksum.h"
#include "communications/Error.h"

namespace ZubBidi {

namespace {
constexpr size_t kPacketHeaderSize = 12;
constexpr size_t kChecksumSize = 4;
}  // namespace

std::vector<uint8_t> EepromBlockData::Serialize() const {
  RequireValidArgument(data != nullptr || size == 0);
  if (size > SIZE_MAX - kPacketHeaderSize - kChecksumSize) throw std::length_error("EEPROM block too large");
  std::span<const uint8_t> bytes(data, size);
  std::vector<uint8_t> packet(size + kPacketHeaderSize + kChecksumSize);
  StoreBe32(packet.data(), static_cast<uint32_t>(block_id));
  StoreBe32(packet.data() + 4, static_cast<uint32_t>(attribute));
  StoreBe32(packet.data() + 8, static_cast<uint32_t>(size));
  std::copy(bytes.begin(), bytes.end(), packet.begin() + kPacketHeaderSize);
  StoreBe32(packet.data() + kPacketHeaderSize + size, ComputeBlockChecksum(bytes));
  return packet;
}

}  // namespace ZubBidi

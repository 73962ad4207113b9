/*
 * Reads numbers out of a block record, with EepromBlockBytes as the bounds check that both integer
 * readers go through before touching a byte.
 */
#include "EepromBlockReader.h"

#include <charconv>
#include <string>

namespace zubbidi_bindings {

std::span<const uint8_t> EepromBlockBytes(const zubbidi_eeprom_block_data_tag& block, std::size_t offset,
                                          std::size_t width) {
  // Compared without forming offset + width, which could wrap.
  const uint64_t size = block.data != nullptr ? block.size : 0;
  // Width is tested first so that size - width cannot wrap below zero: with size 4 and width 2,
  // offset 2 passes and offset 3 throws.
  if (width > size || offset > size - width) throw OperationFailure(kEepromOffsetOutsideBlock);
  return {block.data + offset, width};
}

int16_t ReadEepromInt16BigEndian(const zubbidi_eeprom_block_data_tag& block, std::size_t offset) {
  std::span<const uint8_t> bytes = EepromBlockBytes(block, offset, 2);
  // Bytes FF FE form 0xFFFE, which reads as -2.
  return static_cast<int16_t>(static_cast<uint16_t>((bytes[0] << 8) | bytes[1]));
}

int8_t ReadEepromInt8(const zubbidi_eeprom_block_data_tag& block, std::size_t offset) {
  return static_cast<int8_t>(EepromBlockBytes(block, offset, 1)[0]);
}

std::string EepromDataAddress(const zubbidi_eeprom_block_data_tag& block) {
  // Two hex digits per byte, with no room for a terminator because to_chars writes none.
  char digits[2 * sizeof(uintptr_t)];
  auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, reinterpret_cast<uintptr_t>(block.data), 16);
  (void)error;  // the buffer holds every uintptr_t
  return "0x" + std::string(digits, end);
}

}  // namespace zubbidi_bindings

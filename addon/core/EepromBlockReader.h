// Bounded reads of an EEPROM block record that the library loaded: the bytes asked for are taken
// only when all of them lie inside the record's `size` data bytes; otherwise the operation ends
// with a fixed text. Loading goes through the printer session, and the record is freed on every
// way out, also when a read is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "OperationFailure.h"
#include "PrinterOperation.h"
#include "zubbidi.h"

namespace zubbidi_bindings {

inline constexpr const char* kEepromOffsetOutsideBlock = "EEPROM offset is outside the block";

// The `width` bytes at `offset` of the block's data; throws OperationFailure with
// kEepromOffsetOutsideBlock when offset + width exceeds the block's size (overflow included).
std::span<const uint8_t> EepromBlockBytes(const zubbidi_eeprom_block_data_tag& block, std::size_t offset,
                                          std::size_t width);

// The two bytes at `offset` as a big-endian two's-complement number.
int16_t ReadEepromInt16BigEndian(const zubbidi_eeprom_block_data_tag& block, std::size_t offset);

// The byte at `offset` as a two's-complement number.
int8_t ReadEepromInt8(const zubbidi_eeprom_block_data_tag& block, std::size_t offset);

// The address of the block's data bytes as "0x" and lower-case hex digits without leading zeros.
std::string EepromDataAddress(const zubbidi_eeprom_block_data_tag& block);

// In an open session: loads block `blockId`; when the load left code 0, `read(record)` runs; then
// the record is freed (also after a failed load, whose null record the library ignores, and when
// `read` throws, whose exception then goes on).
template <typename Read>
void WithEepromBlock(PrinterSession& session, int32_t blockId, Read&& read) {
  zubbidi_eeprom_block_data_tag* record = session.Call<BidiSlot::zubbidi_load_eeprom_block_data>(blockId);
  try {
    if (session.Code() == 0) {
      // A success without a record reads as an empty block.
      const zubbidi_eeprom_block_data_tag empty{blockId, 0, 0, nullptr};
      read(record != nullptr ? *record : empty);
    }
  } catch (...) {
    session.CallPlain<BidiSlot::zubbidi_free_eeprom_block_data>(record);
    throw;
  }
  session.CallPlain<BidiSlot::zubbidi_free_eeprom_block_data>(record);
}

}  // namespace zubbidi_bindings

/*
 * Decodes one record from its byte area: head fields sit at fixed positions, and payload fields
 * are built from single bytes. Every payload reader goes through Byte, so the bounds check against
 * held is made in one place.
 */
#include "printerlog/LogRecord.h"

namespace printerlog {

// The bytes are widened to uint32_t before shifting; as int, a top byte of 0x80 or more would
// overflow the sign bit.
uint32_t LogRecord::Time() const {
  return (uint32_t{area[0]} << 24) | (uint32_t{area[1]} << 16) | (uint32_t{area[2]} << 8) | area[3];
}
uint8_t LogRecord::PayloadLength() const { return area[6]; }
uint8_t LogRecord::Kind() const { return area[7] & 0x07; }
uint32_t LogRecord::Code() const {
  return area[8] | (uint32_t{area[9]} << 8) | (uint32_t{area[10]} << 16) | (uint32_t{area[11]} << 24);
}
// For bytes 91 01 00 00, Code gives 0x0191 and this gives 0x91010000.
uint32_t LogRecord::ErrorCode() const {
  return (uint32_t{area[8]} << 24) | (uint32_t{area[9]} << 16) | (uint32_t{area[10]} << 8) | area[11];
}

// With one payload byte 0x12 held, BE16(0) reads 0x1200.
uint8_t LogRecord::Byte(uint64_t offset) const { return offset < held ? area[kRecordHeadSize + offset] : 0; }
uint16_t LogRecord::BE16(uint64_t offset) const {
  return static_cast<uint16_t>((Byte(offset) << 8) | Byte(offset + 1));
}
uint32_t LogRecord::BE32(uint64_t offset) const {
  return (uint32_t{Byte(offset)} << 24) | (uint32_t{Byte(offset + 1)} << 16) | (uint32_t{Byte(offset + 2)} << 8) |
         Byte(offset + 3);
}
uint32_t LogRecord::LE32(uint64_t offset) const {
  return Byte(offset) | (uint32_t{Byte(offset + 1)} << 8) | (uint32_t{Byte(offset + 2)} << 16) |
         (uint32_t{Byte(offset + 3)} << 24);
}
std::array<uint8_t, 4> LogRecord::Raw4(uint64_t offset) const {
  return {Byte(offset), Byte(offset + 1), Byte(offset + 2), Byte(offset + 3)};
}

// Bytes past held read as 0, so the loop ends there however large length is.
std::string LogRecord::Text(uint64_t offset, uint64_t length) const {
  std::string text;
  for (uint64_t i = 0; i < length; ++i) {
    const uint8_t byte = Byte(offset + i);
    if (byte == 0) break;
    text.push_back(static_cast<char>(byte));
  }
  return text;
}

}  // namespace printerlog

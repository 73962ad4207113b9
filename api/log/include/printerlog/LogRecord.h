// One record of a saved printer log as the parser holds it: the 12-byte head and up to 244 bytes
// of its payload in a 256-byte area cleared for each record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace printerlog {

constexpr size_t kRecordHeadSize = 12;
constexpr size_t kRecordAreaSize = 256;
constexpr size_t kHeldPayloadSize = kRecordAreaSize - kRecordHeadSize;  // 244

struct LogRecord {
  std::array<uint8_t, kRecordAreaSize> area{};
  size_t held = 0;  // payload bytes held, at most kHeldPayloadSize

  uint32_t Time() const;          // big-endian seconds since 2000-01-01
  uint8_t PayloadLength() const;  // as the length byte gives it
  uint8_t Kind() const;           // low 3 bits of the flags
  uint32_t Code() const;          // the event code, little-endian
  uint32_t ErrorCode() const;     // the same bytes read big-endian

  // Payload reads; a field that lies beyond the bytes held reads as 0, so a short record never
  // shows bytes of another.
  uint8_t Byte(uint64_t offset) const;
  uint16_t BE16(uint64_t offset) const;
  uint32_t BE32(uint64_t offset) const;
  uint32_t LE32(uint64_t offset) const;
  std::array<uint8_t, 4> Raw4(uint64_t offset) const;
  // At most `length` payload bytes from `offset`, up to the first zero byte.
  std::string Text(uint64_t offset, uint64_t length) const;
};

}  // namespace printerlog

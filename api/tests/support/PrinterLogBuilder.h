// Builds saved printer logs for tests from the record layout: each record is the marker "EdGe",
// a 12-byte head (big-endian time since 2000-01-01, two unused bytes, the payload length, the
// flags whose low 3 bits are the event kind, the little-endian event code) and the payload padded
// to a multiple of 4 bytes.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace duviduapi_test {

// A record payload with fields set at byte offsets.
class Payload {
 public:
  explicit Payload(size_t size = 0) : bytes_(size, 0) {}
  Payload& Byte(size_t offset, uint8_t value) {
    Grow(offset + 1);
    bytes_[offset] = value;
    return *this;
  }
  Payload& BE16(size_t offset, uint16_t value) { return Byte(offset, value >> 8).Byte(offset + 1, value & 0xFF); }
  Payload& BE32(size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) Byte(offset + i, static_cast<uint8_t>(value >> (24 - 8 * i)));
    return *this;
  }
  Payload& LE32(size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) Byte(offset + i, static_cast<uint8_t>(value >> (8 * i)));
    return *this;
  }
  Payload& Text(size_t offset, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) Byte(offset + i, static_cast<uint8_t>(text[i]));
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  void Grow(size_t size) {
    if (bytes_.size() < size) bytes_.resize(size, 0);
  }
  std::vector<uint8_t> bytes_;
};

// The Vok8 family's record codes, as their first two bytes stand in the file (the last two are 0).
namespace vok8codes {
constexpr uint32_t FileOrder(uint8_t first, uint8_t second) { return uint32_t{first} | uint32_t{second} << 8; }
constexpr uint32_t kSettings = FileOrder(0x90, 0x11);
constexpr uint32_t kSettingsSecondForm = FileOrder(0x90, 0x16);
constexpr uint32_t kJobName = FileOrder(0x90, 0x08);
constexpr uint32_t kPassTable = FileOrder(0x90, 0x12);
constexpr uint32_t kPrintMethod = FileOrder(0x90, 0x14);
constexpr uint32_t kFfUsage = FileOrder(0x90, 0x17);
constexpr uint32_t kJobStart = FileOrder(0x91, 0x00);
constexpr uint32_t kJobEnd = FileOrder(0x91, 0x01);
constexpr uint32_t kJobAbort = FileOrder(0x91, 0x02);
constexpr uint32_t kJobEndSecondForm = FileOrder(0x91, 0x03);
constexpr uint32_t kJobAbortSecondForm = FileOrder(0x91, 0x04);
constexpr uint32_t kJobEndThirdForm = FileOrder(0x91, 0x05);
constexpr uint32_t kPurge = FileOrder(0x92, 0x00);
constexpr uint32_t kOperation = FileOrder(0x92, 0x01);
constexpr uint32_t kPowerOn = FileOrder(0x00, 0x01);
constexpr uint32_t kPowerOff = FileOrder(0x00, 0x02);
constexpr uint32_t kIdleInit = FileOrder(0x00, 0x14);
}  // namespace vok8codes

// Event kinds of the flags byte.
constexpr uint8_t kKindError = 0;
constexpr uint8_t kKindWarning = 3;
constexpr uint8_t kKindNotLogged = 4;

class PrinterLogBuilder {
 public:
  // One record; the length byte is the payload's size unless `lengthByte` is given (0-255). The
  // payload written is the length byte's count rounded up to 4, cut from or padded to `payload`.
  PrinterLogBuilder& Record(uint32_t time, uint32_t code, const Payload& payload = Payload(),
                            uint8_t kind = kKindNotLogged, int lengthByte = -1) {
    const size_t length = lengthByte >= 0 ? static_cast<size_t>(lengthByte) : payload.Bytes().size();
    const std::vector<uint8_t> head = {'E', 'd', 'G', 'e',
                                       static_cast<uint8_t>(time >> 24), static_cast<uint8_t>(time >> 16),
                                       static_cast<uint8_t>(time >> 8), static_cast<uint8_t>(time), 0, 0,
                                       static_cast<uint8_t>(length), kind,
                                       static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8),
                                       static_cast<uint8_t>(code >> 16), static_cast<uint8_t>(code >> 24)};
    bytes_.insert(bytes_.end(), head.begin(), head.end());
    std::vector<uint8_t> body = payload.Bytes();
    body.resize((length + 3) / 4 * 4, 0);
    bytes_.insert(bytes_.end(), body.begin(), body.end());
    return *this;
  }
  // Bytes between records that are no marker, in whole words.
  PrinterLogBuilder& Filler(size_t words, uint8_t value = 0x5A) {
    bytes_.insert(bytes_.end(), words * 4, value);
    return *this;
  }
  // Appends raw bytes (a cut-off record, say).
  PrinterLogBuilder& Raw(const std::vector<uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  void Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace duviduapi_test

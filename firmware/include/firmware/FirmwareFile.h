// The firmware file (".qwf") as the updater reads it: the fixed places of its header, the table of
// its seven parts, its CRC-16 and reads that open the file anew each time, never holding it open
// and never loading it whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace firmware {

// One firmware part: the string of its name, its id on the wire and the indexes of the words that
// hold its version, its byte offset and its byte length.
struct FirmwarePart {
  uint32_t nameString;
  uint8_t partId;
  uint32_t versionWord;
  uint32_t offsetWord;
  uint32_t lengthWord;
};

inline constexpr size_t kPartCount = 7;
// Main circuit board, maintenance circuit board, character string set, test print data, head
// control, LCD control, bottle firmware: the order of every per-part array.
inline constexpr std::array<FirmwarePart, kPartCount> kFirmwareParts{{
    {148, 1, 104, 151, 162},
    {149, 2, 109, 168, 173},
    {150, 3, 121, 179, 184},
    {152, 5, 132, 189, 204},
    {153, 6, 139, 215, 224},
    {154, 7, 145, 229, 239},
    {157, 8, 147, 242, 248},
}};

inline constexpr std::string_view kStandardHeader = "Vok-2a Firmware component.";
inline constexpr std::string_view kRollHeader = "Vok-2f Firmware component.";
inline constexpr uint64_t kHeaderOffset = 0;
inline constexpr uint64_t kMarkerOffset = 114;
inline constexpr uint16_t kMarker = 0x0400;
inline constexpr uint64_t kModelCodeOffset = 116;
// The first 7 characters of the first model code; the file holds them bit-inverted.
inline constexpr std::string_view kModelCode = "VTRN451";
inline constexpr uint32_t kDataOffsetWord = 71;
inline constexpr uint32_t kDataLengthWord = 83;
inline constexpr uint32_t kCheckWord = 96;
// The main circuit board's version: the file's version shown to the user.
inline constexpr uint32_t kFileVersionWord = 104;

// CRC-16/GENIBUS: polynomial 0x1021, initial 0xFFFF, not reflected, result inverted. The Update
// functions carry the register over chunks; Final inverts it.
inline constexpr uint16_t kCrcInitial = 0xFFFF;
uint16_t Crc16UpdateBytewise(uint16_t crc, std::span<const uint8_t> bytes);
uint16_t Crc16UpdateTable(uint16_t crc, std::span<const uint8_t> bytes);
inline uint16_t Crc16Final(uint16_t crc) { return static_cast<uint16_t>(crc ^ 0xFFFF); }
inline uint16_t Crc16Bytewise(std::span<const uint8_t> bytes) {
  return Crc16Final(Crc16UpdateBytewise(kCrcInitial, bytes));
}
inline uint16_t Crc16(std::span<const uint8_t> bytes) { return Crc16Final(Crc16UpdateTable(kCrcInitial, bytes)); }

// "%01x.%02x.%04x" of a version: top byte, next byte, low 16 bits.
std::u16string FormatVersion(uint32_t version);

// Reads of one firmware file by its path. Each read opens the path again, read-only, and refuses
// anything but a regular file (a FIFO would block, a device could be read without end).
class FirmwareFile {
 public:
  explicit FirmwareFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // Reads up to `buffer.size()` bytes from `offset`; true only when all of them were read. What
  // was read stays in the buffer when the file ends early.
  bool ReadBytes(uint64_t offset, std::span<uint8_t> buffer) const;
  // Word `index` (big-endian, at byte 4 * index); 0 when the file cannot be opened or ends before
  // the word's last byte.
  uint32_t ReadWord(uint32_t index) const;
  // The CRC of `length` bytes from `offset`, read in chunks; nothing when the file cannot be
  // opened or ends before the last of them.
  std::optional<uint16_t> Crc16OfArea(uint64_t offset, uint64_t length) const;

  // The size of a regular file at the path; nothing for a missing path or any other kind of file.
  std::optional<uint64_t> RegularFileSize() const;

 private:
  std::string path_;
};

// The acceptance check of a firmware file. `roll` is set once the header was read: true for a
// file for roll equipment, also when a later check fails.
struct FileCheck {
  bool accepted = false;
  std::optional<bool> roll;
};
FileCheck CheckFirmwareFile(const std::string& path);

}  // namespace firmware

/*
 * Reads pieces of a firmware file and decides whether it may be used. FirmwareFile holds just the
 * path and opens the file anew for each read, so calls depend on no shared position.
 * CheckFirmwareFile goes from cheap tests to the costly one: file type, model code, header,
 * marker, bounds and last the CRC over the data area, stopping at the first mismatch.
 */
#include "firmware/FirmwareFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/ByteOrder.h"
#include "platform/InputFile.h"

namespace firmware {
namespace {

constexpr size_t kChunkSize = 64 * 1024;

// Entry n is the CRC of the single byte n, highest bit first. For byte 1 seven shifts take 0x0100
// to 0x8000, and the eighth drops the top bit and leaves 0x1021.
constexpr std::array<uint16_t, 256> MakeCrcTable() {
  std::array<uint16_t, 256> table{};
  for (uint32_t byte = 0; byte < 256; ++byte) {
    uint16_t crc = static_cast<uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    table[byte] = crc;
  }
  return table;
}
constexpr std::array<uint16_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

// Gives the same values as the table version without a table. From crc 0 and byte 1 the steps
// yield 0x0001, 0x1001 and then 0x1021, which is table entry 1.
uint16_t Crc16UpdateBytewise(uint16_t crc, std::span<const uint8_t> bytes) {
  for (const uint8_t b : bytes) {
    crc = static_cast<uint16_t>((crc >> 8) | (crc << 8));
    crc = static_cast<uint16_t>(crc ^ b);
    crc = static_cast<uint16_t>(crc ^ ((crc & 0xFF) >> 4));
    crc = static_cast<uint16_t>(crc ^ (crc << 12));
    crc = static_cast<uint16_t>(crc ^ ((crc & 0xFF) << 5));
  }
  return crc;
}

uint16_t Crc16UpdateTable(uint16_t crc, std::span<const uint8_t> bytes) {
  for (const uint8_t b : bytes) crc = static_cast<uint16_t>((crc << 8) ^ kCrcTable[((crc >> 8) ^ b) & 0xFF]);
  return crc;
}

std::u16string FormatVersion(uint32_t version) {
  char text[24];
  std::snprintf(text, sizeof text, "%01x.%02x.%04x", version >> 24, (version >> 16) & 0xFF, version & 0xFFFF);
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

// True only if the whole buffer was filled; a read that runs past the end of the file is a
// failure.
bool FirmwareFile::ReadBytes(uint64_t offset, std::span<uint8_t> buffer) const {
  const platform::InputFile file(path_);
  if (path_.empty() || !file.IsOpen()) return false;
  return file.ReadAt(offset, buffer.data(), buffer.size()) == buffer.size();
}

// The index counts big-endian words of four bytes, so index 3 reads bytes 12 to 15. A failed read
// gives 0, which looks the same as a stored 0.
uint32_t FirmwareFile::ReadWord(uint32_t index) const {
  std::array<uint8_t, 4> bytes{};
  // Widened before multiplying, as index 0x40000000 times 4 would wrap to 0 in 32 bits.
  if (!ReadBytes(uint64_t{index} * 4, bytes)) return 0;
  return platform::LoadBe32(bytes.data());
}

std::optional<uint16_t> FirmwareFile::Crc16OfArea(uint64_t offset, uint64_t length) const {
  const platform::InputFile file(path_);
  if (path_.empty() || !file.IsOpen()) return std::nullopt;
  ::posix_fadvise(file.Descriptor(), 0, 0, POSIX_FADV_SEQUENTIAL);
  std::vector<uint8_t> chunk(static_cast<size_t>(std::min<uint64_t>(length, kChunkSize)));
  uint16_t crc = kCrcInitial;
  for (uint64_t done = 0; done < length;) {
    // The last piece may be shorter: 150000 bytes are read as 65536, 65536 and 18928.
    const size_t want = static_cast<size_t>(std::min<uint64_t>(length - done, chunk.size()));
    const std::span<uint8_t> part(chunk.data(), want);
    if (file.ReadAt(offset + done, part.data(), part.size()) != want) return std::nullopt;
    crc = Crc16UpdateTable(crc, part);
    done += want;
  }
  return Crc16Final(crc);
}

std::optional<uint64_t> FirmwareFile::RegularFileSize() const {
  struct stat status {};
  if (path_.empty() || ::stat(path_.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(status.st_size);
}

FileCheck CheckFirmwareFile(const std::string& path) {
  FileCheck result;
  const FirmwareFile file(path);
  // A missing path, a folder, a FIFO, a device or a socket: refused before anything is read.
  if (!file.RegularFileSize()) return result;

  std::array<uint8_t, kStandardHeader.size()> buffer{};
  file.ReadBytes(kModelCodeOffset, std::span(buffer.data(), kModelCode.size()));
  for (size_t i = 0; i < kModelCode.size(); ++i) {
    // The code is stored with its bits inverted, 'A' (0x41) as 0xBE. The cast cuts off the upper
    // bits that ~ sets by working on an int.
    if (static_cast<uint8_t>(~buffer[i]) != static_cast<uint8_t>(kModelCode[i])) return result;
  }

  file.ReadBytes(kHeaderOffset, buffer);
  const std::string_view header(reinterpret_cast<const char*>(buffer.data()), buffer.size());
  if (header != kStandardHeader && header != kRollHeader) return result;
  // Set before the remaining tests, so a file refused later still tells its kind.
  result.roll = header == kRollHeader;

  std::array<uint8_t, 2> marker{};
  if (!file.ReadBytes(kMarkerOffset, marker) || platform::LoadBe16(marker.data()) != kMarker) return result;

  const uint64_t length = file.ReadWord(kDataLengthWord);
  const std::optional<uint64_t> size = file.RegularFileSize();
  if (!size || length >= *size) return result;

  // The checksum sits in the upper half of its word: 0xABCD0000 gives 0xABCD.
  const uint16_t check = static_cast<uint16_t>(file.ReadWord(kCheckWord) >> 16);
  const uint64_t offset = file.ReadWord(kDataOffsetWord);
  // Added in 64 bits, so offset 0xFFFFFFF0 with length 0x20 makes 0x100000010 and is refused
  // instead of wrapping to 0x10.
  if (offset + length > *size) return result;
  const std::optional<uint16_t> crc = file.Crc16OfArea(offset, length);
  if (!crc || *crc != check) return result;

  result.accepted = true;
  return result;
}

}  // namespace firmware

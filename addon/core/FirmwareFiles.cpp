/*
 * Compares the part versions in a firmware file with the caller's and prepares the newer parts for
 * sending. LoadFirmwareFile fills the store, and BuildUpdateEntries later reads it back; both need
 * the same layout, since stored parts are matched to rows by index alone. The entries point into
 * the stored bytes, so the store must not be cleared or refilled while they are in use.
 */
#include "FirmwareFiles.h"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/InputFile.h"

namespace zubbidi_bindings {

namespace {

// The last three columns count four-byte words, so version word 104 starts at byte 416.
constexpr std::array<PartLayoutRow, 8> kEightPartTable{{
    {1, 104, 151, 162},
    {2, 111, 160, 190},
    {3, 121, 179, 184},
    {5, 132, 189, 204},
    {6, 139, 215, 224},
    {7, 145, 229, 239},
    {8, 147, 242, 248},
    {9, 109, 168, 173},
}};

// Part 2 here has the words that part 9 has in the eight-part table, so a part id can be read only
// together with its layout.
constexpr std::array<PartLayoutRow, 7> kSevenPartTable{{
    {1, 104, 151, 162},
    {2, 109, 168, 173},
    {3, 121, 179, 184},
    {5, 132, 189, 204},
    {6, 139, 215, 224},
    {7, 145, 229, 239},
    {8, 147, 242, 248},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string format_qwf_version(uint32_t version) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X.%02X.%04X", static_cast<unsigned>(version >> 24),
                static_cast<unsigned>((version >> 16) & 0xFF), static_cast<unsigned>(version & 0xFFFF));
  return text;
}

// Dots are dropped wherever they stand, so "01.02.0304" and "1020304" both give 0x01020304.
std::optional<uint32_t> parse_qwf_version(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c != '.') digits += c;
  }
  std::string_view rest = digits;
  if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
  if (rest.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : rest) {
    int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<uint64_t>(digit);
    // Tested after each digit, so the 64-bit value cannot wrap however long the text is; leading
    // zeros do no harm.
    if (value > 0xFFFFFFFFULL) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

std::span<const PartLayoutRow> PartLayoutFor(int32_t layoutFlags) {
  const auto low = static_cast<uint8_t>(layoutFlags);
  // Bit 0x04 wins over the others: flags 0x0C give all seven rows, not six.
  if (low & 0x04) return kSevenPartTable;
  if (low & (0x08 | 0x10)) return std::span<const PartLayoutRow>(kSevenPartTable).first(6);
  return kEightPartTable;
}

uint32_t ReadFirmwareWord(std::span<const uint8_t> bytes, uint32_t index) {
  // Widened before multiplying, because index 0x40000000 times 4 would wrap to 0 in 32 bits.
  const uint64_t start = uint64_t{index} * 4;
  if (start + 4 > bytes.size()) return 0;
  return (uint32_t{bytes[start]} << 24) | (uint32_t{bytes[start + 1]} << 16) |
         (uint32_t{bytes[start + 2]} << 8) | uint32_t{bytes[start + 3]};
}

FirmwareFileStore& ProcessFirmwareStore() {
  static FirmwareFileStore store;
  return store;
}

QwfComparison LoadFirmwareFile(FirmwareFileStore& store, std::span<const PartLayoutRow> layout,
                               std::span<const uint32_t> currentVersions, const std::string& path) {
  // Emptied before the read, so a file that cannot be read leaves no parts of an earlier one
  // behind.
  store.Clear();
  ++store.generation;
  QwfComparison result;
  // Held whole while its parts are sent: only a regular file within the firmware cap is read, so a
  // FIFO, a device or an endless file is refused at once.
  std::optional<std::vector<uint8_t>> bytes = platform::ReadInputFile(path, platform::kFirmwareFileCap);
  if (!bytes) {
    result.code = -1;
    return result;
  }
  store.file_bytes = std::move(*bytes);
  bool allEqual = true;
  bool anyNewer = false;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const uint32_t given = currentVersions[i];
    // A file too short to hold this word reads as version 0, which is never newer than the given
    // one.
    const uint32_t version = ReadFirmwareWord(store.file_bytes, layout[i].versionWord);
    const bool newer = version > given;
    store.parts.push_back(StoredPart{version, newer});
    result.fileVersions.push_back(format_qwf_version(version));
    result.resultingVersions.push_back(format_qwf_version(newer ? version : given));
    allEqual = allEqual && version == given;
    anyNewer = anyNewer || newer;
  }
  // Given 1 and 5 against 2 and 4 in the file, the result is 0: one newer part is enough, even
  // beside an older one.
  result.code = allEqual ? -3 : anyNewer ? 0 : -2;
  return result;
}

std::optional<std::vector<FirmwareUpdateEntry>> BuildUpdateEntries(const FirmwareFileStore& store,
                                                                   std::span<const PartLayoutRow> layout) {
  std::vector<FirmwareUpdateEntry> entries;
  // An empty store yields an empty list, not an empty optional.
  for (std::size_t i = 0; i < layout.size() && i < store.parts.size(); ++i) {
    if (!store.parts[i].newer) continue;
    const uint32_t offset = ReadFirmwareWord(store.file_bytes, layout[i].offsetWord);
    const uint32_t length = ReadFirmwareWord(store.file_bytes, layout[i].lengthWord);
    if (uint64_t{offset} + uint64_t{length} > store.file_bytes.size()) return std::nullopt;
    FirmwareUpdateEntry entry{};
    entry.part_id = layout[i].partId;
    entry.reserved = 0;
    entry.version = store.parts[i].version;
    entry.length = length;
    entry.data = store.file_bytes.data() + offset;
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace zubbidi_bindings

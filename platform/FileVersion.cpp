/*
 * Finds a four-part version number in a note section of an ELF file, without loading or running
 * the file. Both public functions wrap their source, bytes in memory or an open file, in a
 * bounds-checked ReadAt and hand it to Search. Search reads the ELF header, then the section that
 * holds the names, then walks the section headers until the name matches, and has the notes in
 * that section parsed. Offsets and sizes come from the file itself, so each read may fail and ends
 * in nullopt or a skipped section.
 */
#include "platform/FileVersion.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/InputFile.h"

namespace platform {
namespace {

constexpr std::string_view kSectionName = ".note.duvidu.version";
constexpr std::string_view kNoteOwner = "Duvidu";
constexpr uint32_t kNoteType = 1;
constexpr uint32_t kSectionTypeNote = 7;
// Section headers beyond this count are not looked at: no file of ours has nearly that many.
constexpr uint64_t kMaxSections = 4096;

// Reads `size` bytes at `offset` of a file of known length; false when they are not all there.
using ReadAt = std::function<bool(uint64_t offset, uint64_t size, void* out)>;

// Assembles the value byte by byte, so the result does not depend on the host's byte order or on
// alignment: 34 12 in hex gives 0x1234. At most 8 bytes fit.
uint64_t Little(const uint8_t* p, size_t size) {
  uint64_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= static_cast<uint64_t>(p[i]) << (8 * i);
  return value;
}

// The ELF header fields the search needs, for 32- and 64-bit little-endian files.
struct ElfLayout {
  bool is64 = false;
  uint64_t sectionHeaderOffset = 0;
  uint64_t sectionHeaderSize = 0;
  uint64_t sectionCount = 0;
  uint64_t namesSectionIndex = 0;
};

// nameOffset counts from the start of the names section, while offset counts from the start of the
// file.
struct Section {
  uint32_t nameOffset = 0;
  uint32_t type = 0;
  uint64_t offset = 0;
  uint64_t size = 0;
};

std::optional<ElfLayout> ReadLayout(const ReadAt& read) {
  uint8_t header[64];
  // The first 16 bytes tell the 32-bit from the 64-bit form, and only then is it known whether the
  // header is 52 or 64 bytes long.
  if (!read(0, 16, header)) return std::nullopt;
  if (std::memcmp(header, "\x7f" "ELF", 4) != 0 || header[5] != 1 /* little-endian */) return std::nullopt;
  ElfLayout layout;
  if (header[4] == 2) {
    layout.is64 = true;
    if (!read(0, 64, header)) return std::nullopt;
    layout.sectionHeaderOffset = Little(header + 0x28, 8);
    layout.sectionHeaderSize = Little(header + 0x3A, 2);
    layout.sectionCount = Little(header + 0x3C, 2);
    layout.namesSectionIndex = Little(header + 0x3E, 2);
    // Entries may be larger than 64 bytes, as the size serves as the step between them, but
    // ReadSection needs at least this much of each.
    if (layout.sectionHeaderSize < 64) return std::nullopt;
  } else if (header[4] == 1) {
    if (!read(0, 52, header)) return std::nullopt;
    layout.sectionHeaderOffset = Little(header + 0x20, 4);
    layout.sectionHeaderSize = Little(header + 0x2E, 2);
    layout.sectionCount = Little(header + 0x30, 2);
    layout.namesSectionIndex = Little(header + 0x32, 2);
    if (layout.sectionHeaderSize < 40) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // A count of 0 is refused as well, which includes files with ELF's extended numbering, where the
  // real count is kept elsewhere.
  if (layout.sectionCount == 0 || layout.sectionCount > kMaxSections ||
      layout.namesSectionIndex >= layout.sectionCount) {
    return std::nullopt;
  }
  return layout;
}

std::optional<Section> ReadSection(const ReadAt& read, const ElfLayout& layout, uint64_t index) {
  uint8_t entry[64];
  // The product is small, with an index below 4096 and a 16-bit entry size, so only the addition
  // can wrap.
  const uint64_t offset = layout.sectionHeaderOffset + index * layout.sectionHeaderSize;
  if (offset < layout.sectionHeaderOffset) return std::nullopt;  // wrapped
  Section section;
  if (layout.is64) {
    if (!read(offset, 64, entry)) return std::nullopt;
    section.nameOffset = static_cast<uint32_t>(Little(entry, 4));
    section.type = static_cast<uint32_t>(Little(entry + 4, 4));
    section.offset = Little(entry + 0x18, 8);
    section.size = Little(entry + 0x20, 8);
  } else {
    if (!read(offset, 40, entry)) return std::nullopt;
    section.nameOffset = static_cast<uint32_t>(Little(entry, 4));
    section.type = static_cast<uint32_t>(Little(entry + 4, 4));
    section.offset = Little(entry + 0x10, 4);
    section.size = Little(entry + 0x14, 4);
  }
  return section;
}

// Rounds up to a multiple of 4: 7 becomes 8 and 8 stays 8.
uint64_t Align4(uint64_t n) { return (n + 3) & ~uint64_t{3}; }

// The version in the notes of one section: the first note of our owner and type whose
// description holds the four numbers.
std::optional<FileVersion> VersionInNotes(const std::vector<uint8_t>& notes) {
  uint64_t at = 0;
  // The two checks below keep `at` from passing the end, so this subtraction cannot wrap.
  while (notes.size() - at >= 12) {
    const uint64_t nameSize = Little(notes.data() + at, 4);
    const uint64_t descriptionSize = Little(notes.data() + at + 4, 4);
    const uint64_t type = Little(notes.data() + at + 8, 4);
    const uint64_t nameAt = at + 12;
    const uint64_t descriptionAt = nameAt + Align4(nameSize);
    // Must come before the description check, whose subtraction relies on descriptionAt lying
    // within the notes.
    if (Align4(nameSize) > notes.size() - nameAt) return std::nullopt;
    if (Align4(descriptionSize) > notes.size() - descriptionAt) return std::nullopt;
    const std::string_view name(reinterpret_cast<const char*>(notes.data() + nameAt), nameSize);
    // The stored owner includes its terminator, so nameSize is 7, padded to 8. The size is
    // compared first, which keeps back() off an empty name.
    const bool ours = nameSize == kNoteOwner.size() + 1 && name.substr(0, kNoteOwner.size()) == kNoteOwner &&
                      name.back() == '\0' && type == kNoteType;
    if (ours && descriptionSize >= 8) {
      const uint8_t* d = notes.data() + descriptionAt;
      // The bytes 01 00 02 00 03 00 04 00 give 1, 2, 3, 4.
      return FileVersion{static_cast<uint16_t>(Little(d, 2)), static_cast<uint16_t>(Little(d + 2, 2)),
                         static_cast<uint16_t>(Little(d + 4, 2)), static_cast<uint16_t>(Little(d + 6, 2))};
    }
    at = descriptionAt + Align4(descriptionSize);
  }
  return std::nullopt;
}

std::optional<FileVersion> Search(const ReadAt& read) {
  const auto layout = ReadLayout(read);
  if (!layout) return std::nullopt;
  const auto names = ReadSection(read, *layout, layout->namesSectionIndex);
  if (!names) return std::nullopt;
  for (uint64_t i = 0; i < layout->sectionCount; ++i) {
    const auto section = ReadSection(read, *layout, i);
    // An unreadable section header ends the whole search, whereas an unreadable name below only
    // skips its section.
    if (!section) return std::nullopt;
    if (section->type != kSectionTypeNote || section->nameOffset >= names->size) continue;
    // The section's name: at most as long as ours plus its terminator, inside the names section.
    char name[kSectionName.size() + 1] = {};
    const uint64_t available = names->size - section->nameOffset;
    const uint64_t length = available < sizeof name ? available : sizeof name;
    if (!read(names->offset + section->nameOffset, length, name)) continue;
    // Both sides include the terminating zero, so a longer name that merely begins with ours does
    // not match. Reading one past kSectionName's length works because it views a string literal.
    if (length != sizeof name || std::string_view(name, sizeof name) != std::string_view(kSectionName.data(), sizeof name))
      continue;
    if (section->size > 4096) continue;  // a version note is 24 bytes
    std::vector<uint8_t> notes(section->size);
    if (!read(section->offset, section->size, notes.data())) return std::nullopt;
    // The first matching section of acceptable size decides, even when its notes hold no version.
    return VersionInNotes(notes);
  }
  return std::nullopt;
}

// Subtracts instead of adding offset and size, as that sum could wrap: offset 10 with size 2^64 -
// 1 would come to 9 and seem to fit.
bool FitsIn(uint64_t offset, uint64_t size, uint64_t length) { return offset <= length && size <= length - offset; }

}  // namespace

std::optional<FileVersion> ReadFileVersionFromBytes(std::span<const uint8_t> file) {
  return Search([file](uint64_t offset, uint64_t size, void* out) {
    if (!FitsIn(offset, size, file.size())) return false;
    // An empty section leaves out possibly null, and memcpy must not be given a null pointer even
    // for zero bytes.
    if (size != 0) std::memcpy(out, file.data() + offset, size);
    return true;
  });
}

std::optional<FileVersion> ReadFileVersion(const std::filesystem::path& path) {
  // Only a regular file carries a version: a FIFO or a device is refused without waiting on it.
  const InputFile file(path);
  if (!file.IsOpen()) return std::nullopt;
  const uint64_t length = file.Size();
  return Search([&file, length](uint64_t offset, uint64_t size, void* out) {
    // A short read counts as failure, which covers a file that shrank after its length was taken.
    return FitsIn(offset, size, length) && file.ReadAt(offset, out, static_cast<size_t>(size)) == size;
  });
}

}  // namespace platform

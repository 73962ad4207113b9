// The version a file of this system carries: four 16-bit numbers kept in the ELF note
// ".note.duvidu.version" (owner "Duvidu", type 1) that the build gives every deliverable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

namespace platform {

struct FileVersion {
  uint16_t major = 0;
  uint16_t minor = 0;
  uint16_t build = 0;
  uint16_t revision = 0;
  friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

// The note of the named file, found through its section headers. A file without the note (one
// not built here, a file that is not ELF, a cut or damaged file, a missing file) has no version.
std::optional<FileVersion> ReadFileVersion(const std::filesystem::path& path);

// The same over bytes already in memory (the whole file).
std::optional<FileVersion> ReadFileVersionFromBytes(std::span<const uint8_t> file);

}  // namespace platform

// The version of one file as the installer compares it: the version note the build gives every
// deliverable, read as a file version and a product version (both the note's), as four numbers
// and as "major.minor.build.revision" text. A file without the note has no version.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/FileVersion.h"

namespace lumsetup {

class CFVerInfo {
 public:
  explicit CFVerInfo(const std::filesystem::path& path);

  bool HasVersion() const { return version_.has_value(); }
  // major, minor, build, revision; empty without a version.
  std::optional<std::array<uint16_t, 4>> FileVersion() const;
  std::optional<std::array<uint16_t, 4>> ProductVersion() const { return FileVersion(); }
  // "%u.%u.%u.%u", empty without a version.
  std::string FileVersionText() const;
  std::string ProductVersionText() const { return FileVersionText(); }

 private:
  std::optional<platform::FileVersion> version_;
};

// Whether `source` should replace `target`: only when its version is greater, or when either
// file has no version (a target not there yet among them).
bool IsSourceNewer(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace lumsetup

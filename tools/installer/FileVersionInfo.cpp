/*
 * Reads a file's version once, at construction, and serves it as numbers, as text or for deciding
 * whether an installed copy must be replaced.
 */
#include "FileVersionInfo.h"

#include <cstdio>

namespace lumsetup {

CFVerInfo::CFVerInfo(const std::filesystem::path& path) : version_(platform::ReadFileVersion(path)) {}

std::optional<std::array<uint16_t, 4>> CFVerInfo::FileVersion() const {
  if (!version_) return std::nullopt;
  return std::array<uint16_t, 4>{version_->major, version_->minor, version_->build, version_->revision};
}

std::string CFVerInfo::FileVersionText() const {
  if (!version_) return {};
  // Four 16-bit numbers of up to five digits, three dots and the terminator need 24 bytes at most.
  char text[32];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", unsigned{version_->major}, unsigned{version_->minor},
                unsigned{version_->build}, unsigned{version_->revision});
  return text;
}

bool IsSourceNewer(const std::filesystem::path& source, const std::filesystem::path& target) {
  auto sourceVersion = CFVerInfo(source).FileVersion();
  auto targetVersion = CFVerInfo(target).FileVersion();
  if (!sourceVersion || !targetVersion) return true;
  return *sourceVersion > *targetVersion;
}

}  // namespace lumsetup

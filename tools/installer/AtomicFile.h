// Writing a file into a system folder without following links: the bytes go into a new file of
// that folder (created exclusively, never through a link), get their mode and owner there, and
// the file is then renamed over the target in one step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace lumsetup {

// The whole contents of a regular file of the driver package; nothing when it cannot be read,
// is no regular file or is over the package files' cap.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces directory/name with `bytes`, mode `mode`, owned by root when the process runs as
// root. False (the target untouched, no temporary left) on any failure, and when directory/name
// exists and is not a regular file or is a symbolic link.
bool InstallFileAtomically(const std::filesystem::path& directory, const std::string& name,
                           const std::string& bytes, mode_t mode);

}  // namespace lumsetup

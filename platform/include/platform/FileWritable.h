// Whether a file's owner may write it, as the API libraries' read-only tests report it.
#pragma once

#include <filesystem>

namespace platform {

// 1 when the file's mode lacks the owner-write bit, 0 when it has it, -1 when the file cannot
// be examined (stat fails).
int OwnerReadOnlyState(const std::filesystem::path& path);

}  // namespace platform

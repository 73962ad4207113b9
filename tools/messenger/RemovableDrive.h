// Whether a folder lies on a removable drive: the mount that holds it lies on a block device
// whose sysfs attribute "removable" is 1 (for a partition, that of its disk).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace messenger {

// `mountInfo` in the form of /proc/self/mountinfo; `sysfsRoot` as platform::SysfsRoot().
bool IsOnRemovableDrive(const std::filesystem::path& folder, std::string_view mountInfo,
                        const std::filesystem::path& sysfsRoot);

// The current directory, with this process's mounts.
bool IsCurrentDirectoryOnRemovableDrive();

// Replaces /proc/self/mountinfo for tests; nothing restores the real one.
void SetMountInfoForTesting(std::optional<std::string> mountInfo);

}  // namespace messenger

// The folder that the messenger's users share (ipc/ and ipc/spool/ under the data directory):
// mode 2770, group lp, so that desktop users in lp and the spooler's back ends meet there.
#pragma once

#include <filesystem>

namespace lumsetup {

// Creates the folders that are missing and gives them their mode and group; folders already
// there keep theirs. False when one cannot be made, or is a link, not a folder, or writable by
// others (the checks the messenger and the driver make when they open them).
bool EnsureSharedIpcFolder(const std::filesystem::path& dataDirectory);

}  // namespace lumsetup

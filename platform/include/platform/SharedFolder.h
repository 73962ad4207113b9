// The folder where named objects and files that cross users meet: "Global\" mutexes and events,
// the messenger's message file and its spool folder. The spooler's user (group lp) writes there
// and the desktop user who runs the messenger reads there, so the folder is group-shared: mode
// 2770 with group lp, and the set-group-ID bit gives every file made in it that group.
#pragma once

#include <filesystem>

namespace platform {

// `ipc/` under the common application-data folder, made when missing and checked; throws
// std::system_error when it cannot be made, or is a link, not a directory or writable by others.
std::filesystem::path SharedIpcDirectory();

// `ipc/spool/`: where writers put the temporary print files they ask the messenger to save.
// Made and checked as SharedIpcDirectory() is.
std::filesystem::path SharedSpoolDirectory();

// Makes `dir` (mode 2770, group lp when the group exists and may be given) when missing, then
// checks it as above. The parent folders are made with the default mode when missing.
void EnsureSharedFolder(const std::filesystem::path& dir);

// Opens `path` inside a shared folder with `flags` plus O_NOFOLLOW and O_CLOEXEC; a file this
// process creates gets mode 0660 whatever the umask. -1 with errno on failure.
int OpenSharedFile(const std::filesystem::path& path, int flags);

}  // namespace platform

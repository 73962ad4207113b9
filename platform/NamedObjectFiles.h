// Where the file of a named mutex or event lies and how it is opened. Plain names live in the
// private runtime directory of the user; names beginning "Global\" live in the shared ipc/ folder,
// where the spooler's user and the desktop user meet.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

bool IsGlobalName(std::string_view name);

// The file of `name` with `suffix` appended to its lock-file name, after checking its folder (a
// shared folder is made when missing unless `makeFolder` is false; the path is then empty when
// the folder does not exist). Throws std::system_error for an unsafe folder.
std::filesystem::path NamedObjectPath(std::string_view name, std::string_view suffix, bool makeFolder = true);

// Opens (creating when missing) the file of a named object: never through a link, close-on-exec,
// mode 0600 in the runtime directory and 0660 in the shared folder. Throws std::system_error.
int OpenNamedObjectFile(const std::filesystem::path& path, std::string_view name, const char* what);

}  // namespace platform

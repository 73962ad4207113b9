#include "SharedIpcFolder.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lumsetup {

namespace {

bool MakeShared(const std::filesystem::path& folder, gid_t group) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  // The group first, then the mode: chown may clear the set-group-id bit.
  if (group != static_cast<gid_t>(-1) && ::chown(folder.c_str(), static_cast<uid_t>(-1), group) != 0) return false;
  return ::chmod(folder.c_str(), 02770) == 0;
}

}  // namespace

bool EnsureSharedIpcFolder(const std::filesystem::path& dataDirectory) {
  std::error_code error;
  std::filesystem::create_directories(dataDirectory, error);
  if (error) return false;
  const struct group* lp = ::getgrnam("lp");
  const gid_t group = lp ? lp->gr_gid : static_cast<gid_t>(-1);
  const std::filesystem::path ipc = dataDirectory / "ipc";
  return MakeShared(ipc, group) && MakeShared(ipc / "spool", group);
}

}  // namespace lumsetup

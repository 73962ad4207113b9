#include "platform/SharedFolder.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "platform/Directories.h"

namespace platform {
namespace {

constexpr mode_t kSharedFolderMode = 02770;
constexpr mode_t kSharedFileMode = 0660;

[[noreturn]] void Fail(int code, const char* what) { throw std::system_error(code, std::generic_category(), what); }

// The spooler's group, when this system has one.
bool FindSpoolerGroup(gid_t& gid) {
  struct group entry {};
  struct group* found = nullptr;
  std::vector<char> buffer(4096);
  for (;;) {
    const int result = ::getgrnam_r("lp", &entry, buffer.data(), buffer.size(), &found);
    if (result == ERANGE && buffer.size() < (1U << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (result != 0 || found == nullptr) return false;
    gid = found->gr_gid;
    return true;
  }
}

void MakeFolder(const std::filesystem::path& dir) {
  std::error_code ignored;
  std::filesystem::create_directories(dir.parent_path(), ignored);
  if (::mkdir(dir.c_str(), 0700) != 0) {
    if (errno == EEXIST) return;  // made by another process meanwhile; checked below
    Fail(errno, "shared folder: cannot be made");
  }
  // Only a user of group lp (or root) may give the folder that group; anyone else keeps their
  // own, and the folder then serves that user alone.
  gid_t lp = 0;
  if (FindSpoolerGroup(lp)) (void)::chown(dir.c_str(), static_cast<uid_t>(-1), lp);
  // Set after chown, which may clear the set-group-ID bit, and without the umask's say.
  if (::chmod(dir.c_str(), kSharedFolderMode) != 0) Fail(errno, "shared folder: mode");
}

}  // namespace

void EnsureSharedFolder(const std::filesystem::path& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) {
    if (errno != ENOENT) Fail(errno, "shared folder");
    MakeFolder(dir);
    if (::lstat(dir.c_str(), &st) != 0) Fail(errno, "shared folder");
  }
  if (S_ISLNK(st.st_mode)) Fail(ELOOP, "shared folder is a link");
  if (!S_ISDIR(st.st_mode)) Fail(ENOTDIR, "shared folder is not a directory");
  if ((st.st_mode & S_IWOTH) != 0) Fail(EPERM, "shared folder is writable by others");
}

std::filesystem::path SharedIpcDirectory() {
  const std::filesystem::path dir = CommonAppDataDirectory() / "ipc";
  EnsureSharedFolder(dir);
  return dir;
}

std::filesystem::path SharedSpoolDirectory() {
  const std::filesystem::path dir = SharedIpcDirectory() / "spool";
  EnsureSharedFolder(dir);
  return dir;
}

int OpenSharedFile(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, kSharedFileMode);
  if (fd < 0) return -1;
  // The umask may have taken the group's write bit; a file of our own gets it back so that the
  // other identity of the group can use it too.
  struct stat st {};
  if ((flags & O_CREAT) != 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
      (st.st_mode & 07777) != kSharedFileMode) {
    (void)::fchmod(fd, kSharedFileMode);
  }
  return fd;
}

}  // namespace platform

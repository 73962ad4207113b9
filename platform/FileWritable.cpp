/*
 * Reports the owner's write bit, following symbolic links: 1 when clear, 0 when set, -1 when stat
 * fails.
 */
#include "platform/FileWritable.h"

#include <sys/stat.h>

namespace platform {

int OwnerReadOnlyState(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return -1;
  return (status.st_mode & S_IWUSR) == 0 ? 1 : 0;
}

}  // namespace platform

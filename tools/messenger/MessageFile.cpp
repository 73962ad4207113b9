#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "Messenger.h"
#include "platform/Directories.h"

namespace messenger {

tools::MessengerMessageFile MessageRecordOfBytes(std::span<const char> bytes) {
  tools::MessengerMessageFile record;
  if (!bytes.empty()) std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

int ReadMessageFile(tools::MessengerMessageFile& record, uid_t* owner) {
  record = tools::MessengerMessageFile{};
  const std::filesystem::path path = platform::WindowsDirectory() / tools::kMessageFileName;
  // Never through a link, and without blocking on a pipe planted in the file's place.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  // Only a file that nobody outside the group could have written is a message; a writer that
  // holds the file's lock is writing it outside the protocol.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IWOTH) != 0 ||
      ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  std::array<char, sizeof record> bytes{};
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // a shorter file leaves the rest zero
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  record = MessageRecordOfBytes(std::span(bytes.data(), done));
  if (owner != nullptr) *owner = st.st_uid;
  return 0;
}

}  // namespace messenger

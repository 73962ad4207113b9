#include "MessageFileWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Directories.h"
#include "platform/SharedFolder.h"

namespace zokununi {
namespace {

std::string Reason(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteMessengerFile(const tools::MessengerMessageFile& record, std::string& why) {
  const std::filesystem::path path = platform::WindowsDirectory() / tools::kMessageFileName;
  // No O_TRUNC: a file that turns out not to be ours must be left as it is. O_NONBLOCK keeps a
  // pipe planted in the file's place from stopping the open until someone reads it.
  const int fd = platform::OpenSharedFile(path, O_WRONLY | O_CREAT | O_NONBLOCK);
  if (fd < 0) {
    why = Reason("the message file cannot be opened", errno);
    return false;
  }
  bool written = false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = Reason("the message file cannot be examined", errno);
  } else if (!S_ISREG(st.st_mode) || st.st_nlink != 1) {
    why = "the message file is not a plain file with one name";
  } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Nobody else takes this lock while the communication mutex is ours.
    why = Reason("the message file is locked by another process", errno);
  } else if (::ftruncate(fd, 0) != 0) {
    why = Reason("the message file cannot be emptied", errno);
  } else if (!WriteAll(fd, &record, sizeof record)) {
    why = Reason("the message file cannot be written", errno);
  } else {
    written = true;
  }
  if (::close(fd) != 0 && written) {
    why = Reason("the message file cannot be closed", errno);
    written = false;
  }
  return written;
}

}  // namespace zokununi

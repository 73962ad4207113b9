#include <sys/file.h>
#include <sys/stat.h>

#include "Messenger.h"
#include "platform/Directories.h"
#include "platform/InputFile.h"

namespace messenger {

int ReadMessageFile(tools::MessengerMessageFile& record, uid_t* owner) {
  record = tools::MessengerMessageFile{};
  const std::filesystem::path path = platform::WindowsDirectory() / tools::kMessageFileName;
  // Never through a link, and only a regular file: a pipe planted in the file's place is refused
  // without blocking.
  const platform::InputFile file(path, platform::InputFile::Links::kRefuse);
  if (!file.IsOpen()) return -1;
  struct stat st {};
  // Only a file that nobody outside the group could have written is a message; a writer that
  // holds the file's lock is writing it outside the protocol.
  if (::fstat(file.Descriptor(), &st) != 0 || (st.st_mode & S_IWOTH) != 0 ||
      ::flock(file.Descriptor(), LOCK_SH | LOCK_NB) != 0) {
    return -1;
  }
  // A shorter file leaves the rest zero.
  file.ReadAt(0, &record, sizeof record);
  if (owner != nullptr) *owner = st.st_uid;
  return 0;
}

}  // namespace messenger

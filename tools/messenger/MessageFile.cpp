#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "Messenger.h"
#include "platform/Directories.h"
#include "platform/InputFile.h"

namespace messenger {

tools::MessengerMessageFile MessageRecordOfBytes(std::span<const char> bytes) {
  tools::MessengerMessageFile record;
  if (!bytes.empty()) std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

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
  std::array<char, sizeof record> bytes{};
  const size_t read = file.ReadAt(0, bytes.data(), bytes.size());
  record = MessageRecordOfBytes(std::span(bytes.data(), read));
  if (owner != nullptr) *owner = st.st_uid;
  return 0;
}

}  // namespace messenger

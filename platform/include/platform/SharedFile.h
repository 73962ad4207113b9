// Files the system creates in shared folders (D4): opened without following a symbolic link,
// refused when the name is a hard link to another file, created with mode 0644.
#pragma once

#include <cstddef>
#include <filesystem>

namespace platform {

// A file opened for appending; closed when the object goes. Not copyable.
class SharedAppendFile {
 public:
  // Opens `path` for writing at its end, creating it with mode 0644 when missing. The open fails
  // (IsOpen() false) when the path is a symbolic link, not a regular file, has more than one
  // link, or another holder has it open through this class (the Windows "no sharing").
  explicit SharedAppendFile(const std::filesystem::path& path);
  ~SharedAppendFile();
  SharedAppendFile(const SharedAppendFile&) = delete;
  SharedAppendFile& operator=(const SharedAppendFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }

  // Writes every byte; false when the file is not open or a write fails.
  bool Append(const void* data, size_t length);

 private:
  int fd_ = -1;
};

// Removes the file at `path` (a link is removed, never its target). True when it is gone.
bool RemoveSharedFile(const std::filesystem::path& path);

}  // namespace platform

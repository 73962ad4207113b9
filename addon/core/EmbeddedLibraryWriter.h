// Puts the embedded library image into the output directory so that it can be loaded, and hands
// back a descriptor of the very file to load, so that what is loaded is what was checked.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace zubbidi_bindings {

// An open file descriptor, closed when the object goes.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  int Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

struct WrittenLibrary {
  std::filesystem::path path;  // the directory joined with the file name
  FileDescriptor file;         // the file at `path`, opened for reading
};

// Makes sure `fileName` in `outputDirectory` is ready to load and opens it. With `overwrite`
// a missing file and a file that differs from `image` are replaced by a new copy of the image
// (written under a new name and renamed over the old name, so that a process that has the old
// file mapped keeps its pages); an identical file is kept. Without `overwrite` an existing file is
// opened unread and a missing one is written. A symbolic link, a device, a FIFO, a socket or a
// folder at the path is neither followed, opened for loading nor replaced: the call fails. Throws
// BidiError with the reason on failure.
WrittenLibrary WriteEmbeddedLibrary(const std::string& fileName, const std::filesystem::path& outputDirectory,
                                    bool overwrite, std::span<const std::byte> image);

}  // namespace zubbidi_bindings

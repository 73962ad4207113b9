/*
 * Opens files for reading, with limits on what may be opened and how much may be loaded. The
 * constructor leaves either a descriptor with its measured size or a failure reason. The
 * whole-file loaders and the stream opener build on it: they check that the file opened, compare
 * its size with a cap and report the reason through an optional pointer. The object owns its
 * descriptor until Release hands it over.
 */
#include "platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace platform {

InputFile::InputFile(const std::filesystem::path& path, Links links) {
  // O_NONBLOCK keeps the open from hanging on a FIFO without a writer, which is refused further
  // down.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                                          (links == Links::kRefuse ? O_NOFOLLOW : 0));
  if (fd < 0) {
    failure_ = InputFailure::kCannotOpen;
    return;
  }
  struct stat status {};
  // The type and size come from the open descriptor, not from the path, so they describe the file
  // that will be read even if the path is replaced meanwhile.
  if (::fstat(fd, &status) != 0) {
    ::close(fd);
    failure_ = InputFailure::kCannotOpen;
    return;
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    failure_ = InputFailure::kNotRegular;
    return;
  }
  // Reads of a regular file never return EAGAIN, but a caller that polls should see a plain file.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    failure_ = InputFailure::kCannotOpen;
    return;
  }
  fd_ = fd;
  size_ = static_cast<uint64_t>(status.st_size);
  failure_ = InputFailure::kNone;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, so just one of the two objects closes the descriptor.
InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), failure_(other.failure_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  // Without this test a self-move would close the descriptor it is about to keep.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    failure_ = other.failure_;
  }
  return *this;
}

int64_t InputFile::Read(void* buffer, size_t size) {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got < 0 && errno == EINTR) continue;
    return got;
  }
}

// Leaves the position used by Read alone, since pread takes its own offset. A result smaller than
// `size` means end of file, an error or no open file; the caller cannot tell which.
size_t InputFile::ReadAt(uint64_t offset, void* buffer, size_t size) const {
  auto* into = static_cast<uint8_t*>(buffer);
  size_t done = 0;
  while (fd_ >= 0 && done < size) {
    const uint64_t at = offset + done;
    if (at < offset || at > static_cast<uint64_t>(INT64_MAX)) break;
    const ssize_t got = ::pread(fd_, into + done, size - done, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

int InputFile::Release() { return std::exchange(fd_, -1); }

namespace {

template <typename Bytes>
std::optional<Bytes> ReadWhole(const std::filesystem::path& path, uint64_t cap, InputFailure* failure) {
  InputFailure ignored;
  InputFailure& why = failure != nullptr ? *failure : ignored;
  InputFile file(path);
  if (!file.IsOpen()) {
    why = file.Failure();
    return std::nullopt;
  }
  if (file.Size() > cap) {
    why = InputFailure::kTooLarge;
    return std::nullopt;
  }
  Bytes bytes;
  bytes.resize(static_cast<size_t>(file.Size()));
  size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      // The file may have grown since it was measured: read on, one chunk at a time, up to the cap.
      if (have >= cap + 1) break;
      const size_t more = static_cast<size_t>(std::min<uint64_t>(cap + 1 - have, 65536));
      bytes.resize(have + more);
    }
    const int64_t got = file.Read(bytes.data() + have, bytes.size() - have);
    if (got < 0) {
      why = InputFailure::kReadError;
      return std::nullopt;
    }
    if (got == 0) break;
    have += static_cast<size_t>(got);
  }
  if (have > cap) {
    why = InputFailure::kTooLarge;
    return std::nullopt;
  }
  bytes.resize(have);
  why = InputFailure::kNone;
  return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadInputFile(const std::filesystem::path& path, uint64_t cap,
                                                  InputFailure* failure) {
  return ReadWhole<std::vector<uint8_t>>(path, cap, failure);
}

std::optional<std::string> ReadInputFileText(const std::filesystem::path& path, uint64_t cap,
                                             InputFailure* failure) {
  return ReadWhole<std::string>(path, cap, failure);
}

std::FILE* OpenInputStream(const std::filesystem::path& path, uint64_t cap, InputFailure* failure) {
  InputFailure ignored;
  InputFailure& why = failure != nullptr ? *failure : ignored;
  InputFile file(path);
  if (!file.IsOpen()) {
    why = file.Failure();
    return nullptr;
  }
  if (file.Size() > cap) {
    why = InputFailure::kTooLarge;
    return nullptr;
  }
  std::FILE* stream = ::fdopen(file.Descriptor(), "rb");
  if (stream == nullptr) {
    why = InputFailure::kCannotOpen;
    return nullptr;
  }
  // The stream now owns the descriptor and fclose will close it; without the release, the
  // destructor of `file` would close it under the stream.
  file.Release();
  why = InputFailure::kNone;
  return stream;
}

}  // namespace platform

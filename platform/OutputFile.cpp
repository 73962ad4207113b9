/*
 * Fills a new file beside its target and renames it into place, so that the target holds either
 * its old content or the finished new one. The constructor creates the file, Stream or Write fills
 * it, and Commit syncs, closes and renames it; destruction without a Commit removes it. Errors
 * gather in failed_, which Commit consults, and done_ makes Commit and Abandon final.
 * OpenOutputInPlace works differently: it opens the target itself.
 */
#include "platform/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

namespace platform {

// A missing path counts as replaceable. lstat examines a link itself, so a link is refused even
// when it leads to a regular file.
bool IsReplaceableOutput(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT;
  if (S_ISREG(status.st_mode)) return true;
  // Something that may not be replaced stands at the path: callers that report errno say so.
  errno = EEXIST;
  return false;
}

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path target, mode_t mode) : target_(std::move(target)) {
  if (target_.empty() || !target_.has_filename() || !IsReplaceableOutput(target_)) {
    failed_ = true;
    return;
  }
  const std::filesystem::path folder = FolderOf(target_);
  // For "out/a.png" this gives a name like "out/.a.png.new-123"; sharing the folder lets rename
  // swap the file in without a copy.
  const std::string stem = "." + target_.filename().string() + ".new-";
  thread_local std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 16; ++attempt) {
    created_ = folder / (stem + std::to_string(random() % 1000000000000ULL));
    // O_EXCL reports a taken name as EEXIST, the one error that another random number can cure;
    // others end the loop at once.
    fd_ = ::open(created_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    created_.clear();
    failed_ = true;
  }
}

OutputFile::~OutputFile() { Abandon(); }

std::FILE* OutputFile::Stream() {
  if (stream_ == nullptr && fd_ >= 0 && !done_) {
    stream_ = ::fdopen(fd_, "wb");
    if (stream_ == nullptr) failed_ = true;
  }
  return stream_;
}

bool OutputFile::Write(const void* data, size_t size) {
  if (failed_ || done_ || !IsOpen()) {
    failed_ = true;
    return false;
  }
  // Once a stream exists, bytes must pass through its buffer; a direct write would overtake what
  // is still buffered there.
  if (stream_ != nullptr) {
    if (size != 0 && std::fwrite(data, 1, size, stream_) != size) failed_ = true;
    return !failed_;
  }
  const auto* bytes = static_cast<const uint8_t*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t wrote = ::write(fd_, bytes + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      failed_ = true;
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

bool OutputFile::CloseNewFile() {
  bool ok = true;
  if (stream_ != nullptr) {
    ok = std::fflush(stream_) == 0 && ::fsync(::fileno(stream_)) == 0;
    // fclose runs even after a failed flush, and it closes the descriptor fdopen took over, so fd_
    // is just forgotten.
    ok = std::fclose(stream_) == 0 && ok;
    stream_ = nullptr;
    fd_ = -1;
  } else if (fd_ >= 0) {
    ok = ::fsync(fd_) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
  }
  return ok;
}

bool OutputFile::Commit() {
  if (done_) return false;
  const bool closed = CloseNewFile();
  // The target is looked at once more: something may have been put there since the file was made.
  const bool ok = !failed_ && closed && !created_.empty() && IsReplaceableOutput(target_) &&
                  ::rename(created_.c_str(), target_.c_str()) == 0;
  if (!ok && !created_.empty()) ::unlink(created_.c_str());
  done_ = true;
  return ok;
}

void OutputFile::Abandon() {
  if (done_) return;
  CloseNewFile();
  if (!created_.empty()) ::unlink(created_.c_str());
  done_ = true;
}

bool WriteOutputFile(const std::filesystem::path& target, std::span<const uint8_t> bytes, mode_t mode) {
  OutputFile file(target, mode);
  return file.IsOpen() && file.Write(bytes) && file.Commit();
}

bool WriteOutputFile(const std::filesystem::path& target, std::string_view text, mode_t mode) {
  OutputFile file(target, mode);
  return file.IsOpen() && file.Write(text) && file.Commit();
}

// Reads from the current position of source and leaves it open. On a failed read or write, the
// destructor of file removes the partial copy.
bool CopyToOutputFile(int source, const std::filesystem::path& target, mode_t mode) {
  OutputFile file(target, mode);
  if (!file.IsOpen()) return false;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(source, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    if (!file.Write(buffer, static_cast<size_t>(got))) return false;
  }
  return file.Commit();
}

int OpenOutputInPlace(const std::filesystem::path& path, bool append, mode_t mode) {
  if (path.empty() || !IsReplaceableOutput(path)) return -1;
  // No O_TRUNC: what is opened is emptied only once it is known to be a regular file. O_NONBLOCK
  // keeps a FIFO put in its place meanwhile from blocking the open.
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (append ? O_APPEND : 0);
  const int fd = ::open(path.c_str(), flags, mode);
  if (fd < 0) return -1;
  struct stat status {};
  // F_SETFL replaces the status flags as a set: this drops O_NONBLOCK, needed just for the open,
  // and must therefore name O_APPEND again.
  const bool usable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                      ::fcntl(fd, F_SETFL, append ? O_APPEND : 0) == 0 && (append || ::ftruncate(fd, 0) == 0);
  if (!usable) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace platform

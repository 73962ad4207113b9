#include "EmbeddedLibraryWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "BidiFunctionTable.h"
#include "platform/OutputFile.h"

namespace zubbidi_bindings {

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

namespace {

std::string SystemErrorText(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

// True when the regular file behind `fd` holds exactly `image`.
bool HoldsImage(int fd, std::span<const std::byte> image) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (static_cast<std::uintmax_t>(status.st_size) != image.size()) return false;
  std::vector<std::byte> buffer(64 * 1024);
  std::size_t offset = 0;
  while (offset < image.size()) {
    std::size_t want = std::min(buffer.size(), image.size() - offset);
    ssize_t got = ::pread(fd, buffer.data(), want, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    if (std::memcmp(buffer.data(), image.data() + offset, static_cast<std::size_t>(got)) != 0) return false;
    offset += static_cast<std::size_t>(got);
  }
  return true;
}

// Writes the image into a new file beside `path` and renames it over `path`, never onto something
// that is not a regular file or is a symbolic link. Returns a descriptor of the new file, or
// throws with `failure` (when given) or the system's reason.
FileDescriptor ReplaceWithImage(const std::filesystem::path& path, std::span<const std::byte> image,
                                const std::string& failure) {
  platform::OutputFile output(path, 0644);
  if (!output.IsOpen()) {
    throw BidiError(failure.empty() ? SystemErrorText("Failed to create", path, errno) : failure);
  }
  // The umask may have taken bits the loader of another user needs.
  bool written = ::fchmod(output.Descriptor(), 0644) == 0 && output.Write(image.data(), image.size());
  // The descriptor handed back is of the new file itself, opened before it takes the name.
  FileDescriptor file(written ? ::open(output.NewFile().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1);
  if (file.Get() < 0) {
    const int error = errno;
    output.Abandon();
    throw BidiError(SystemErrorText("Failed to write", output.NewFile(), error));
  }
  if (!output.Commit()) {
    throw BidiError(failure.empty() ? SystemErrorText("Failed to create", path, errno) : failure);
  }
  return file;
}

}  // namespace

WrittenLibrary WriteEmbeddedLibrary(const std::string& fileName, const std::filesystem::path& outputDirectory,
                                    bool overwrite, std::span<const std::byte> image) {
  if (outputDirectory.empty()) throw BidiError(fileName + " output dir has not been set.");
  std::error_code created;
  std::filesystem::create_directories(outputDirectory, created);
  if (created) throw BidiError("Failed to create " + outputDirectory.string() + ": " + created.message());

  WrittenLibrary result{outputDirectory / fileName, {}};
  const std::string cannotReplace = fileName + " differs from the embedded library and cannot be replaced";
  // A device, FIFO, socket or folder at the path is neither opened (a FIFO would never answer),
  // loaded nor replaced.
  struct stat status {};
  if (::lstat(result.path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
    throw BidiError(overwrite ? cannotReplace : fileName + " is not a regular file");
  }
  int fd = ::open(result.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  int openError = fd < 0 ? errno : 0;
  FileDescriptor existing(fd);
  if (existing.Get() >= 0 && (::fstat(existing.Get(), &status) != 0 || !S_ISREG(status.st_mode))) {
    throw BidiError(overwrite ? cannotReplace : fileName + " is not a regular file");
  }
  // A symbolic link is neither followed nor replaced.
  if (openError == ELOOP) throw BidiError(fileName + " is a symbolic link");

  if (!overwrite) {
    if (existing.Get() >= 0) {
      result.file = std::move(existing);
      return result;
    }
    if (openError != ENOENT) throw BidiError(SystemErrorText("Failed to open", result.path, openError));
    result.file = ReplaceWithImage(result.path, image, "");
    return result;
  }

  if (existing.Get() >= 0 && HoldsImage(existing.Get(), image)) {
    result.file = std::move(existing);
    return result;
  }
  // Missing or different: a new copy takes the name. Anything else that cannot be opened fails
  // the load rather than being loaded unseen.
  const bool present = existing.Get() >= 0;
  if (!present && openError != ENOENT) throw BidiError(SystemErrorText("Failed to open", result.path, openError));
  result.file = ReplaceWithImage(result.path, image, present ? cannotReplace : "");
  return result;
}

}  // namespace zubbidi_bindings

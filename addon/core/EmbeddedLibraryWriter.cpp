#include "EmbeddedLibraryWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <vector>

#include "BidiFunctionTable.h"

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

bool WriteAll(int fd, std::span<const std::byte> bytes) {
  std::size_t offset = 0;
  while (offset < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + offset, bytes.size() - offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    offset += static_cast<std::size_t>(written);
  }
  return true;
}

// A new file in `directory` under a name no one else uses.
std::pair<FileDescriptor, std::filesystem::path> CreateTemporaryFile(const std::filesystem::path& directory,
                                                                     const std::string& fileName) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
    std::filesystem::path candidate = directory / ("." + fileName + suffix);
    int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::fchmod(fd, 0644);  // the umask may have taken bits the loader of another user needs
      return {FileDescriptor(fd), candidate};
    }
    if (errno != EEXIST) throw BidiError(SystemErrorText("Failed to create", candidate, errno));
  }
  throw BidiError("Failed to create a temporary file in " + directory.string());
}

// Writes the image under a temporary name and renames it to `path`. Returns the descriptor of the
// new file, or throws with `failure` (when given) or the system's reason.
FileDescriptor ReplaceWithImage(const std::filesystem::path& directory, const std::string& fileName,
                                const std::filesystem::path& path, std::span<const std::byte> image,
                                const std::string& failure) {
  auto [file, temporary] = CreateTemporaryFile(directory, fileName);
  int error = 0;
  if (!WriteAll(file.Get(), image)) {
    error = errno;
    ::unlink(temporary.c_str());
    throw BidiError(SystemErrorText("Failed to write", temporary, error));
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(temporary.c_str());
    throw BidiError(failure.empty() ? SystemErrorText("Failed to create", path, error) : failure);
  }
  return std::move(file);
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
  int fd = ::open(result.path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  int openError = fd < 0 ? errno : 0;
  FileDescriptor existing(fd);

  if (!overwrite) {
    if (existing.Get() >= 0) {
      result.file = std::move(existing);
      return result;
    }
    if (openError == ELOOP) throw BidiError(fileName + " is a symbolic link");
    if (openError != ENOENT) throw BidiError(SystemErrorText("Failed to open", result.path, openError));
    result.file = ReplaceWithImage(outputDirectory, fileName, result.path, image, "");
    return result;
  }

  if (existing.Get() >= 0 && HoldsImage(existing.Get(), image)) {
    result.file = std::move(existing);
    return result;
  }
  // Missing, a link (ELOOP) or different: a new copy takes the name. Anything else that cannot
  // be opened or replaced (a directory, say) fails the load rather than being loaded unseen.
  bool present = existing.Get() >= 0 || openError == ELOOP;
  if (!present && openError != ENOENT) throw BidiError(SystemErrorText("Failed to open", result.path, openError));
  result.file = ReplaceWithImage(outputDirectory, fileName, result.path, image, present ? cannotReplace : "");
  return result;
}

}  // namespace zubbidi_bindings

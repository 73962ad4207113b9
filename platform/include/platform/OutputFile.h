// Writing an output file by "new file renamed into place": the bytes go into a new file made
// exclusively in the output's folder, are flushed to disk, and the new file is then renamed over
// the output in one step, so a reader never meets half a file and a failure leaves the old output
// as it was. An output path that exists and is not a regular file (a device, FIFO, socket or
// folder), or is a symbolic link, is refused and left unchanged: an output is never written
// through a link or onto something that is not a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

#include <sys/types.h>

namespace platform {

// True when `path` does not exist or is a regular file that is not a symbolic link; otherwise
// false with errno set (EEXIST when something else stands at the path).
bool IsReplaceableOutput(const std::filesystem::path& path);

class OutputFile {
 public:
  // Makes the new file beside `target` with `mode` (less the umask). IsOpen() is false when the
  // target may not be replaced or the folder takes no new file.
  explicit OutputFile(std::filesystem::path target, mode_t mode = 0666);
  // Removes the new file unless it was committed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool IsOpen() const { return fd_ >= 0 || stream_ != nullptr; }
  const std::filesystem::path& Target() const { return target_; }
  const std::filesystem::path& NewFile() const { return created_; }
  // The new file's descriptor; -1 once Stream() has taken it over.
  int Descriptor() const { return stream_ != nullptr ? -1 : fd_; }
  // A stdio stream on the new file (for libraries that write to a FILE*); the object keeps
  // owning it and closes it at Commit or Abandon.
  std::FILE* Stream();

  // Writes all bytes; false on any failure (the object then commits nothing).
  bool Write(const void* data, size_t size);
  bool Write(std::string_view text) { return Write(text.data(), text.size()); }
  bool Write(std::span<const uint8_t> bytes) { return Write(bytes.data(), bytes.size()); }

  // Flushes, syncs and closes the new file and renames it over the target, checking once more
  // that the target may be replaced. False, with the new file removed and the target unchanged,
  // when any step (or an earlier write) failed.
  bool Commit();
  // Removes the new file; the target stays as it was.
  void Abandon();

 private:
  bool CloseNewFile();

  std::filesystem::path target_;
  std::filesystem::path created_;
  int fd_ = -1;
  std::FILE* stream_ = nullptr;
  bool failed_ = false;
  bool done_ = false;
};

// Writes `bytes` to `target` through an OutputFile; false (target unchanged, nothing left
// behind) on any failure.
bool WriteOutputFile(const std::filesystem::path& target, std::span<const uint8_t> bytes, mode_t mode = 0666);
bool WriteOutputFile(const std::filesystem::path& target, std::string_view text, mode_t mode = 0666);

// Copies everything that can be read from `source` (a descriptor the caller keeps) into `target`
// through an OutputFile; false (target unchanged, nothing left behind) on any failure.
bool CopyToOutputFile(int source, const std::filesystem::path& target, mode_t mode = 0666);

// For outputs written in place rather than renamed into place (a file that keeps what arrived when
// a transfer breaks off, or one that is appended to): opens `path` for writing, creating it with
// `mode` (less the umask), emptied unless `append`. -1 when the path exists and is not a regular
// file or is a symbolic link; such a path is never opened (a device is not touched, a FIFO is not
// waited on) and never emptied. The descriptor is the caller's to close.
int OpenOutputInPlace(const std::filesystem::path& path, bool append, mode_t mode = 0666);

}  // namespace platform

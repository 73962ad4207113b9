// Reading a file that comes from outside: only a regular file is read, never waited on (a FIFO,
// a device, a socket or a folder is refused at once), and never more than a cap the caller names
// for the kind of file, so an endless or huge input ends promptly with an error instead of
// filling memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Caps of the kinds of file the system reads. A picture file is bounded by the 2^28-pixel rule of
// the picture loaders: the pixels of the largest picture stored plainly (a 32-bit bitmap) plus
// 1 MiB of headers, colour tables and metadata; a print file by the reader's own largest job.
inline constexpr uint64_t kPictureFileCap = (uint64_t{1} << 30) + (uint64_t{1} << 20);  // 1 GiB + 1 MiB
inline constexpr uint64_t kPrintFileCap = uint64_t{1} << 31;       // 2 GiB
inline constexpr uint64_t kSettingFileCap = uint64_t{64} << 20;    // 64 MiB: setting, PPD, INI, JSON files
inline constexpr uint64_t kLogFileCap = uint64_t{256} << 20;       // 256 MiB: saved printer logs
inline constexpr uint64_t kPackageFileCap = uint64_t{256} << 20;   // 256 MiB: programs and PPDs the installer copies
inline constexpr uint64_t kFirmwareFileCap = uint64_t{512} << 20;  // 512 MiB: firmware files held whole while they are sent

enum class InputFailure {
  kNone,
  kCannotOpen,   // missing, no access
  kNotRegular,   // a folder, FIFO, device or socket
  kTooLarge,     // over the cap
  kReadError,
};

// An open regular file for reading (O_NONBLOCK only for the open, so a FIFO cannot block it;
// reads then block as usual). The descriptor is closed with the object.
class InputFile {
 public:
  // Whether a symbolic link at the path is followed; files in shared folders are never opened
  // through one.
  enum class Links { kFollow, kRefuse };

  InputFile() = default;
  explicit InputFile(const std::filesystem::path& path, Links links = Links::kFollow);
  ~InputFile();
  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  InputFailure Failure() const { return failure_; }
  int Descriptor() const { return fd_; }
  // The size the file had when it was opened.
  uint64_t Size() const { return size_; }
  // Reads up to `size` bytes, retrying on interruption; the count read, 0 at the end, -1 on error.
  int64_t Read(void* buffer, size_t size);
  // Reads from `offset` until `size` bytes are in or the file ends, without moving the file's
  // position; the count read (short at the end or on an error).
  size_t ReadAt(uint64_t offset, void* buffer, size_t size) const;
  // Gives the descriptor up to the caller, who closes it.
  int Release();

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
  InputFailure failure_ = InputFailure::kCannotOpen;
};

// The whole content of a regular file of at most `cap` bytes. A file that grows past the cap
// while it is read is refused too.
std::optional<std::vector<uint8_t>> ReadInputFile(const std::filesystem::path& path, uint64_t cap,
                                                  InputFailure* failure = nullptr);
std::optional<std::string> ReadInputFileText(const std::filesystem::path& path, uint64_t cap,
                                             InputFailure* failure = nullptr);

// A stdio stream ("rb") over a regular file of at most `cap` bytes, for readers that parse as they
// read; null with the reason otherwise. The caller closes it with fclose.
std::FILE* OpenInputStream(const std::filesystem::path& path, uint64_t cap, InputFailure* failure = nullptr);

}  // namespace platform

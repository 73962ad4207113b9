// The file interface of the print-file reader and the print-data editor: read, write, seek, tell
// and size over a stdio file or over bytes in memory (tests and fuzzing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace printfile {

class File {
 public:
  virtual ~File() = default;
  // Bytes copied into `destination`; fewer than `count` at the end of the file or on an error.
  virtual size_t Read(void* destination, size_t count) = 0;
  // True when every byte was written.
  virtual bool Write(const void* source, size_t count) = 0;
  // Moves to an absolute position; false when the position cannot be taken.
  virtual bool Seek(uint64_t position) = 0;
  virtual uint64_t Tell() const = 0;
  virtual uint64_t Size() = 0;
  // Flushes and releases the file; true when everything written reached it.
  virtual bool Close() = 0;
  // Gives up an output whose writing failed: what was written never takes the file's place. A file
  // written in place (in memory) keeps it until it is removed.
  virtual void Discard() {}
};

// Opens a file by its wide name (converted to UTF-8 and opened as given) with a stdio mode such as
// "rb". Null when the name is not well-formed UTF-16 or the file cannot be opened.
std::unique_ptr<File> OpenStdioFile(std::u16string_view path, const char* mode);

// An output by its wide name: written into a new file beside it, which takes the name only when
// it is closed whole; Discard, a failed close or dropping it unclosed leave the name as it was.
// Null when the name is not well-formed UTF-16, or names something that is not a regular file
// (a device, FIFO, socket or folder) or a symbolic link, or no new file can be made beside it.
std::unique_ptr<File> OpenStdioOutput(std::u16string_view path);

// A file held in memory. Writes past the end grow it; `failWritesFrom` makes every write that
// would reach that many bytes fail (a full disk, for tests).
class MemoryFile : public File {
 public:
  MemoryFile() = default;
  explicit MemoryFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  MemoryFile(const uint8_t* data, size_t size) : bytes_(data, data + size) {}

  size_t Read(void* destination, size_t count) override;
  bool Write(const void* source, size_t count) override;
  bool Seek(uint64_t position) override;
  uint64_t Tell() const override { return position_; }
  uint64_t Size() override { return bytes_.size(); }
  bool Close() override { return !closeFails; }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  // Bytes handed out by Read so far (a reader that stops early leaves the rest unread).
  uint64_t BytesRead() const { return bytesRead_; }

  uint64_t failWritesFrom = UINT64_MAX;
  bool closeFails = false;

 private:
  std::vector<uint8_t> bytes_;
  uint64_t position_ = 0;
  uint64_t bytesRead_ = 0;
};

}  // namespace printfile

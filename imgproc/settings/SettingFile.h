// Opening and reading the binary setting files: an owned file handle, paths in the
// printer-driver directory, the little-endian fields and the common 116-byte header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace imgproc {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A setting file opened for reading: only a regular file within the setting-file cap, so a FIFO
// or a device in the driver directory is refused at once. Null when it cannot be read.
FileHandle OpenSettingFile(const std::string& path);

// The printer-driver directory followed by `name`; empty when the directory cannot be named or
// the path would not fit in a 260-character path buffer.
std::optional<std::string> DriverFilePath(std::string_view name);

int32_t ReadInt32Le(const uint8_t* bytes);
uint32_t ReadUint32Le(const uint8_t* bytes);
uint16_t ReadUint16Le(const uint8_t* bytes);

constexpr size_t kSettingHeaderSize = 116;
constexpr size_t kSettingKindTextSize = 32;

struct SettingFileHeader {
  std::string kindText;  // up to the first NUL of the 32-byte field
  int32_t kindCode = 0;
  int32_t secondCode = 0;
};

// Reads exactly the 116 header bytes; empty when the file is shorter or the kind text has no NUL
// within its 32 bytes.
std::optional<SettingFileHeader> ReadSettingFileHeader(std::FILE* file);

// Result of a loader that makes an object: the object only when the code is 0.
template <typename T>
struct Loaded {
  int code = 0;
  std::unique_ptr<T> value;
};

}  // namespace imgproc

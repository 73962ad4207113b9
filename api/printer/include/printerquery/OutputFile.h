// Where the query exports write their results: a file named by the caller (UTF-16), written in
// place (emptied first, or appended to), or the standard output when the name is empty. A name
// that stands for something other than a regular file (a device, FIFO, socket, folder or symbolic
// link) cannot be opened: it is left as it is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace printerquery {

class OutputFile {
 public:
  enum class Mode { kReplace, kAppend };
  // A name that is not valid UTF-16 cannot be opened.
  OutputFile(std::u16string_view path, Mode mode);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  // True when every byte was written.
  bool Write(const void* bytes, size_t size);
  bool Write(std::string_view text) { return Write(text.data(), text.size()); }
  // Flushes and closes a file (flushes the standard output); false when that failed. Writing
  // after it fails.
  bool Close();

 private:
  std::FILE* file_ = nullptr;
  bool isStandardOutput_ = false;
};

inline constexpr int32_t kTextOutputNotOpened = -1;
inline constexpr int32_t kTextOutputShortWrite = -2;

// Writes `text` as it is (no line end added): 0, kTextOutputNotOpened or kTextOutputShortWrite.
int32_t WriteTextOutput(std::u16string_view path, std::string_view text);

}  // namespace printerquery

/*
 * Writes bytes to a file or, when the path is empty, to standard output. The constructor reports
 * no error itself: a failed open leaves file_ null, after which Write and Close return false.
 */
#include "printerquery/OutputFile.h"

#include <unistd.h>

#include "platform/OutputFile.h"
#include "platform/TextConversion.h"

namespace printerquery {

OutputFile::OutputFile(std::u16string_view path, Mode mode) {
  if (path.empty()) {
    file_ = stdout;
    isStandardOutput_ = true;
    return;
  }
  const auto name = platform::Utf16ToUtf8(path);
  // A NUL inside the name would cut it short as a C string and open a different file.
  if (!name || name->find('\0') != std::string::npos) return;
  const bool append = mode == Mode::kAppend;
  const int fd = platform::OpenOutputInPlace(*name, append);
  if (fd < 0) return;
  file_ = ::fdopen(fd, append ? "ab" : "wb");
  // A failed fdopen does not take over the descriptor, so it must be closed here or it would leak.
  if (file_ == nullptr) ::close(fd);
}

OutputFile::~OutputFile() { Close(); }

bool OutputFile::Write(const void* bytes, size_t size) {
  if (file_ == nullptr) return false;
  return size == 0 || std::fwrite(bytes, 1, size, file_) == size;
}

bool OutputFile::Close() {
  if (file_ == nullptr) return false;
  std::FILE* file = file_;
  // Cleared before closing, so the destructor's call does nothing after an explicit Close.
  file_ = nullptr;
  if (isStandardOutput_) return std::fflush(file) == 0;
  return std::fclose(file) == 0;
}

int32_t WriteTextOutput(std::u16string_view path, std::string_view text) {
  OutputFile output(path, OutputFile::Mode::kReplace);
  if (!output.IsOpen()) return kTextOutputNotOpened;
  const bool written = output.Write(text);
  return output.Close() && written ? 0 : kTextOutputShortWrite;
}

}  // namespace printerquery

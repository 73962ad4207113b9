#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "File.h"
#include "platform/InputFile.h"
#include "platform/OutputFile.h"
#include "platform/TextConversion.h"

namespace printfile {
namespace {

class StdioFile : public File {
 public:
  // `readLimit`: the position past which nothing more is read (a file that grows while it is read
  // stops at its cap).
  StdioFile(std::FILE* file, uint64_t readLimit) : file_(file), readLimit_(readLimit) {}
  // An output renamed into place when it is closed; the output owns the stream.
  explicit StdioFile(std::unique_ptr<platform::OutputFile> output)
      : output_(std::move(output)), file_(output_->Stream()) {}
  ~StdioFile() override {
    if (file_ != nullptr && output_ == nullptr) std::fclose(file_);
  }
  StdioFile(const StdioFile&) = delete;
  StdioFile& operator=(const StdioFile&) = delete;

  size_t Read(void* destination, size_t count) override {
    if (file_ == nullptr) return 0;
    const uint64_t at = Tell();
    if (at >= readLimit_) return 0;
    return std::fread(destination, 1, static_cast<size_t>(std::min<uint64_t>(count, readLimit_ - at)), file_);
  }
  bool Write(const void* source, size_t count) override {
    return file_ != nullptr && std::fwrite(source, 1, count, file_) == count;
  }
  bool Seek(uint64_t position) override {
    return file_ != nullptr && position <= INT64_MAX &&
           fseeko(file_, static_cast<off_t>(position), SEEK_SET) == 0;
  }
  uint64_t Tell() const override {
    if (file_ == nullptr) return 0;
    const off_t at = ftello(file_);
    return at < 0 ? 0 : static_cast<uint64_t>(at);
  }
  uint64_t Size() override {
    if (file_ == nullptr) return 0;
    const off_t here = ftello(file_);
    if (here < 0 || fseeko(file_, 0, SEEK_END) != 0) return 0;
    const off_t end = ftello(file_);
    fseeko(file_, here, SEEK_SET);
    return end < 0 ? 0 : static_cast<uint64_t>(end);
  }
  bool Close() override {
    if (file_ == nullptr) return true;
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    std::FILE* file = file_;
    file_ = nullptr;
    if (output_ != nullptr) {
      if (!flushed) output_->Abandon();
      return output_->Commit() && flushed;
    }
    return std::fclose(file) == 0 && flushed;
  }
  void Discard() override {
    if (output_ == nullptr) return;
    output_->Abandon();
    file_ = nullptr;
  }

 private:
  std::unique_ptr<platform::OutputFile> output_;
  std::FILE* file_;
  uint64_t readLimit_ = UINT64_MAX;
};

std::optional<std::string> FileName(std::u16string_view path) {
  const auto name = platform::Utf16ToUtf8(path);
  if (!name || name->empty() || name->find('\0') != std::string::npos) return std::nullopt;
  return name;
}

}  // namespace

std::unique_ptr<File> OpenStdioFile(std::u16string_view path, const char* mode) {
  const auto name = FileName(path);
  if (!name) return nullptr;
  // A print file read is a regular file within the print-file cap: a FIFO, a device or a folder is
  // refused at once instead of being waited on or read without end.
  const bool readOnly = std::string_view(mode).find_first_of("wa+") == std::string_view::npos;
  std::FILE* file = readOnly ? platform::OpenInputStream(*name, platform::kPrintFileCap) : std::fopen(name->c_str(), mode);
  if (file == nullptr) return nullptr;
  return std::make_unique<StdioFile>(file, readOnly ? platform::kPrintFileCap : UINT64_MAX);
}

std::unique_ptr<File> OpenStdioOutput(std::u16string_view path) {
  const auto name = FileName(path);
  if (!name) return nullptr;
  auto output = std::make_unique<platform::OutputFile>(*name);
  if (!output->IsOpen() || output->Stream() == nullptr) return nullptr;
  return std::make_unique<StdioFile>(std::move(output));
}

}  // namespace printfile

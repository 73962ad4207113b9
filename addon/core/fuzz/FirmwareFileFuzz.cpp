// Arbitrary bytes as a firmware file: the first byte picks the part layout and the next bytes the
// versions the printer reports; the whole input is the file, read into a store as the process-wide one is,
// then the update entries are built from it. No fault, and every entry lies inside the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "FirmwareFiles.h"

namespace {

using namespace zubbidi_bindings;

// One scratch file for the whole run, removed at its end: the reader takes a path.
class ScratchFile {
 public:
  ScratchFile() {
    const char* folder = std::getenv("TMPDIR");
    path_ = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/qwf-fuzz-XXXXXX";
    const int descriptor = ::mkstemp(path_.data());
    if (descriptor < 0) __builtin_trap();
    ::close(descriptor);
  }
  ~ScratchFile() { ::unlink(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const std::string& ScratchPath() {
  static const ScratchFile file;
  return file.Path();
}

bool WriteScratch(const uint8_t* data, size_t size) {
  FILE* file = std::fopen(ScratchPath().c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!WriteScratch(data, size)) return 0;
  const int32_t flags = size > 0 ? data[0] : 0;
  const auto layout = PartLayoutFor(flags);
  std::vector<uint32_t> current(layout.size());
  for (size_t i = 0; i < current.size(); ++i) {
    current[i] = ReadFirmwareWord(std::span<const uint8_t>(data, size), static_cast<uint32_t>(i + 1));
  }
  FirmwareFileStore store;
  const QwfComparison comparison = LoadFirmwareFile(store, layout, current, ScratchPath());
  if (comparison.code == -1) return 0;
  if (store.file_bytes.size() != size || store.parts.size() != layout.size()) __builtin_trap();
  if (comparison.fileVersions.size() != layout.size() || comparison.resultingVersions.size() != layout.size()) {
    __builtin_trap();
  }
  const auto entries = BuildUpdateEntries(store, layout);
  if (!entries) return 0;
  const uint8_t* first = store.file_bytes.data();
  for (const FirmwareUpdateEntry& entry : *entries) {
    if (entry.length > 0 && (entry.data < first || entry.data + entry.length > first + size)) __builtin_trap();
  }
  return 0;
}

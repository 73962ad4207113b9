// Arbitrary bytes as a firmware file: the acceptance check and the reads of every part's words and
// bytes, through a memory file's path so that each read opens it anew as it does for a real file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "firmware/FirmwareFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("qwf", MFD_CLOEXEC);
  if (fd < 0) return 0;
  size_t written = 0;
  while (written < size) {
    const ssize_t n = ::write(fd, data + written, size - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const firmware::FileCheck check = firmware::CheckFirmwareFile(path);
  if (check.accepted && !check.roll) __builtin_trap();
  const firmware::FirmwareFile file(path);
  for (const firmware::FirmwarePart& part : firmware::kFirmwareParts) {
    (void)file.ReadWord(part.versionWord);
    const uint32_t offset = file.ReadWord(part.offsetWord);
    const uint32_t length = file.ReadWord(part.lengthWord);
    // Lengths from the file are checked against its size before a buffer is made for them.
    if (uint64_t{offset} + length > size) continue;
    std::vector<uint8_t> bytes(length);
    if (!file.ReadBytes(offset, bytes)) __builtin_trap();
  }
  ::close(fd);
  return 0;
}

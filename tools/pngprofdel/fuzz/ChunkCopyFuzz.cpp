// The chunk copier over any bytes, into memory: it ends, writes no more than it read, and never
// writes a byte of a PNG that does not start with the signature.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ProfileRemover.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t at = 0;
  size_t written = 0;
  const auto result = pngprofdel::CopyWithoutProfiles(
      [&](std::span<uint8_t> buffer) -> ptrdiff_t {
        const size_t n = std::min(buffer.size(), size - at);
        std::copy_n(data + at, n, buffer.begin());
        at += n;
        return static_cast<ptrdiff_t>(n);
      },
      [&](std::span<const uint8_t> bytes) {
        written += bytes.size();
        return true;
      });
  if (written > size) std::abort();
  if (result == pngprofdel::CopyResult::NotPng && written != 0) std::abort();
  return 0;
}

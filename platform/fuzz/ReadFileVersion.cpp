// The version-note reader over arbitrary file bytes: it must never read outside them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/FileVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)platform::ReadFileVersionFromBytes(std::span<const uint8_t>(data, size));
  return 0;
}

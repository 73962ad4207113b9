// Stored device modes and private parts from outside: the decoder and the merge must take any
// bytes without reading past them, and always give a record with the driver's header.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "driver/DevModeOperation.h"
#include "driver/StoredDevMode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const driver::StoredDevMode decoded = driver::DecodeStoredDevMode(std::span<const uint8_t>(data, size));
  driver::OemPrivateDevmode merged{};
  driver::MergeOemDevmode(data, size, merged);
  for (const driver::OemPrivateDevmode* dm : {&decoded.privateData, const_cast<const driver::OemPrivateDevmode*>(&merged)}) {
    if (dm->dmOEMExtra.dwSize != driver::kOemDevmodeSize || dm->dmOEMExtra.dwSignature != driver::kOemDevmodeSignature ||
        dm->dmOEMExtra.dwVersion != driver::kOemDevmodeVersion) {
      std::abort();
    }
  }
  // What was decoded encodes and decodes to itself.
  const auto again = driver::DecodeStoredDevMode(driver::EncodeStoredDevMode(decoded));
  if (driver::EncodeStoredDevMode(again) != driver::EncodeStoredDevMode(decoded)) std::abort();
  return 0;
}

// Arbitrary bytes as a firmware file: the first byte picks the part layout and the next words the
// versions the printer reports; the whole input is the file, read into a store of its own, and
// the update entries are built from it. No fault, and every entry lies inside the file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FirmwareFiles.h"
#include "FuzzScratchFile.h"

using namespace zubbidi_bindings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reader takes a path.
  static const duvidu_fuzz::ScratchFile scratch("qwf-fuzz");
  if (!scratch.Write(data, size)) return 0;
  const int32_t flags = size > 0 ? data[0] : 0;
  const auto layout = PartLayoutFor(flags);
  std::vector<uint32_t> current(layout.size());
  for (size_t i = 0; i < current.size(); ++i) {
    current[i] = ReadFirmwareWord(std::span<const uint8_t>(data, size), static_cast<uint32_t>(i + 1));
  }
  FirmwareFileStore store;
  const QwfComparison comparison = LoadFirmwareFile(store, layout, current, scratch.Path());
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

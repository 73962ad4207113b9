// The two readers of outside bytes in the option check: the platen table scan over the whole
// input, and the layer-header comparison over its first 16 bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "OptionCheck.h"
#include "PlatenCount.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zub5::PlatenCountInTable(std::string(reinterpret_cast<const char*>(data), size));
  if (size >= printoptions::kTransferHeaderSize + 2) {
    std::array<uint8_t, printoptions::kTransferHeaderSize> header;
    std::memcpy(header.data(), data, header.size());
    zub5::CompareLayerHeader(header, data[header.size()], data[header.size() + 1]);
  }
  return 0;
}

#include "capi/HeapResults.h"

#include <algorithm>

namespace ZubBidi::capi {

char* MakeHeapString(std::string_view text) {
  // C callers read up to the first NUL, so nothing after it is worth copying.
  text = text.substr(0, text.find('\0'));
  auto* copy = new char[text.size() + 1];
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = '\0';
  return copy;
}

zubbidi_bytes_tag MakeHeapBytes(const std::vector<uint8_t>& bytes) {
  auto* copy = new uint8_t[bytes.size()];
  std::copy(bytes.begin(), bytes.end(), copy);
  return {bytes.size(), copy};
}

}  // namespace ZubBidi::capi

// Kept beside the allocations so the release always matches them.
extern "C" {

void zubbidi_free_string(char* text) { delete[] text; }

void zubbidi_free_bytes(uint8_t* data) { delete[] data; }
}

// The transparent-colour list reader on any bytes: it never reads out of bounds, every entry's
// text is terminated inside its 32 bytes, and an error leaves the list empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "TransColorList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<advdlg::TransColorEntry> entries;
  const int result = advdlg::ReadTransColorList(in, entries);
  if (result != advdlg::kListLoaded && !entries.empty()) std::abort();
  for (const advdlg::TransColorEntry& entry : entries) {
    if (std::memchr(entry.text, '\0', sizeof entry.text) == nullptr) std::abort();
    if (entry.colour > 0xFFFFFFu) std::abort();
  }
  return 0;
}

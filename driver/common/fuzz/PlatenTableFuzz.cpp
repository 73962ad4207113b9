// Platen tables from outside: any bytes are either refused or give Num entries whose names end
// inside their field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "driver/PlatenTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  driver::PlatenTable table;
  const int result = driver::ParsePlatenTable(std::string_view(reinterpret_cast<const char*>(data), size), table);
  if (result != 0) {
    if (!table.entries.empty() || !table.identifiers.empty()) std::abort();
    return 0;
  }
  if (table.entries.empty() || table.entries.size() > 999 || table.entries.size() != table.identifiers.size()) {
    std::abort();
  }
  for (const PlatenEntry& entry : table.entries) {
    if (::strnlen(entry.name, sizeof entry.name) > 31) std::abort();
  }
  return 0;
}

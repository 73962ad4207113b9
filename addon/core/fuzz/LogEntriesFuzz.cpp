// Arbitrary bytes as a collected printer log, with and without the first-second skip, and the
// entries packed into split texts under a limit taken from the input: no fault, no read outside
// the input, memory held bounded by a small multiple of the input, and every entry in exactly one
// text.
#include <cstddef>
#include <cstdint>
#include <span>

#include "AllocationBound.h"
#include "LogEntryParser.h"
#include "SplitLogRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  for (const bool skip : {false, true}) {
    zubbidi_fuzz::AllocationPeak peak;
    const auto entries = zubbidi_bindings::parse_log_entries(bytes, skip);
    if (entries.has_value() == bytes.empty()) __builtin_trap();
    if (!entries) continue;
    const uint32_t limit = size >= 2 ? uint32_t{data[0]} << 4 | data[1] : 0;
    const auto texts = zubbidi_bindings::split_log_records("fuzz", limit, *entries);
    std::size_t placed = 0;
    for (const auto& text : texts) {
      for (std::size_t at = text.text.find("{\"code\":"); at != std::string::npos;
           at = text.text.find("{\"code\":", at + 1)) {
        ++placed;
      }
    }
    if (placed != entries->size()) __builtin_trap();
    peak.Check(size, 64, 1 << 20);
  }
  return 0;
}

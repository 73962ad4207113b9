// Arbitrary bytes through the JSON reader and, when they parse, the writer and the reader again:
// no fault, no deep recursion, memory held bounded by a small multiple of the input, and a
// written text reads back as the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "AllocationBound.h"
#include "JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zubbidi_fuzz::AllocationPeak peak;
  const auto parsed = zubbidi_bindings::parse_json_text(bytes);
  if (parsed.value.has_value() == !parsed.failure.empty()) __builtin_trap();
  if (parsed.value) {
    const std::string written = zubbidi_bindings::WriteJsonText(*parsed.value);
    const auto again = zubbidi_bindings::parse_json_text(written);
    if (!again.value || *again.value != *parsed.value) __builtin_trap();
  }
  peak.Check(size, 64, 1 << 20);
  return 0;
}

// Results handed to C callers: heap copies that the callers give back to zubbidi_free_string or
// zubbidi_free_bytes, which release them with the matching array delete.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "zubbidi.h"

namespace ZubBidi::capi {

// A NUL-terminated copy of `text` up to its first NUL (a NUL-padded field comes back bare).
char* MakeHeapString(std::string_view text);
// A copy of exactly `bytes.size()` bytes; an empty vector still gives a non-null array.
zubbidi_bytes_tag MakeHeapBytes(const std::vector<uint8_t>& bytes);

}  // namespace ZubBidi::capi

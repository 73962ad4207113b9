// Standard Base64 (the alphabet with "+" and "/", padded with "=") in which log entries carry
// their payload bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zubbidi_bindings {

void AppendBase64(std::string& out, std::span<const uint8_t> bytes);

}  // namespace zubbidi_bindings

// JSON texts that the communication library hands the addon (status documents, schedules, the
// parts-log header): read strictly as one value, and written back compactly.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zubbidi_bindings {

// Containers may nest this deep; one level more is a failure, so deep input can never exhaust
// the stack of whoever walks the value.
inline constexpr std::size_t kMaxJsonNesting = 128;

// A parsed value or the reason the text was refused. Objects keep their members in byte order of
// the keys; numbers keep their kind (unsigned integer, signed integer, floating).
struct JsonParseResult {
  std::optional<nlohmann::json> value;
  std::string failure;
};

// Reads `bytes` as exactly one JSON value. The bytes must be valid UTF-8 and hold nothing but
// blanks, tabs, CR and LF around the value. A byte-order mark, a second value, any other byte
// after the value, an empty text or nesting deeper than kMaxJsonNesting is a failure.
JsonParseResult parse_json_text(std::string_view bytes);

// A parsed value as compact JSON (no white space, members in ascending key order); any invalid
// UTF-8 in strings is replaced by U+FFFD, non-ASCII is left unescaped.
std::string WriteJsonText(const nlohmann::json& value);

}  // namespace zubbidi_bindings

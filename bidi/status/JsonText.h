// The one way the library turns a JSON document into text: compact (no spaces, no line breaks),
// object members in ascending byte order of their names, non-ASCII characters as UTF-8 without
// escapes. Bytes that are not valid UTF-8 become U+FFFD, so one bad byte in a printer's text
// never fails a whole document.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ZubBidi {

std::string ToJsonText(const nlohmann::json& document);

}  // namespace ZubBidi

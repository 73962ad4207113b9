// The two numbers the addon takes from the library's local time document: the printer's clock
// ("utc_time") and its offset from UTC ("utc_offset"), each as a signed 32-bit number.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace zubbidi_bindings {

struct LocalTimeValues {
  int32_t utcTime = 0;
  int32_t utcOffset = 0;
};

// A member that is a whole number fitting a signed 64-bit integer gives its low 32 bits read as
// signed. "utc_time" may also be the library's asctime text, whose seconds since 1970 (as UTC)
// are taken the same way. Anything else, and a document that is no object, gives 0.
LocalTimeValues ReadLocalTimeDocument(const nlohmann::json& document);

}  // namespace zubbidi_bindings

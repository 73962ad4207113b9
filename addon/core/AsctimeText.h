// The printer's clock as the communication library writes it: the 25-character form of the C
// function asctime ("Sat Jan  1 00:00:00 2000" and a newline), read back as a UTC time.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zubbidi_bindings {

// Seconds since 1970-01-01 00:00 UTC of `text`, taken as a UTC calendar time; nothing when `text`
// is not exactly that form: English three-letter day and month names (no locale), the day of the
// month right-aligned in three columns, two-digit hour, minute and second, a four-digit year and
// the newline, with a weekday that matches the date and no other character.
std::optional<int64_t> ParseAsctimeText(std::string_view text);

}  // namespace zubbidi_bindings

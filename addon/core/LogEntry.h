// One entry of a printer log or parts log as the addon hands it to JavaScript, and the clock
// arithmetic of its timestamp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zubbidi_bindings {

struct LogEntry {
  std::string timestamp;   // RFC 3339, UTC, whole seconds: "2000-01-01T00:00:01Z"
  int32_t index = 0;       // the entry's rank among neighbours of the same time
  uint8_t kind = 0;
  std::string level;       // a name of LogLevelName
  std::string code;        // "0x" and eight upper-case hexadecimal digits
  std::string properties;  // the payload in Base64
};

// Seconds from 1970-01-01T00:00:00Z to 2000-01-01T00:00:00Z, the epoch of printer log times.
// Worked out from the calendar on first use and kept for the process.
int64_t LogTimeBase();

// The name of a level number 0..7 ("unknown0", "fatal_error", …).
std::string_view LogLevelName(unsigned levelNumber);

// The instant `unixSeconds` (seconds since 1970, negative before it) as
// "YYYY-MM-DDTHH:MM:SSZ"; meant for years 0000 to 9999.
std::string FormatRfc3339Utc(int64_t unixSeconds);

// The seconds since 1970 of a timestamp in FormatRfc3339Utc's form.
int64_t ParseRfc3339Utc(std::string_view timestamp);

// "0x" followed by `code` in exactly eight upper-case hexadecimal digits.
std::string FormatLogCode(uint32_t code);

}  // namespace zubbidi_bindings

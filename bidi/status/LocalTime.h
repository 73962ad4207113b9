// The printer's clock as the fetch reports it: the time in UTC and the printer's offset from UTC,
// and its JSON document.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace ZubBidi {

struct LocalTime {
  int64_t utc_time = 0;    // seconds since 1970-01-01 00:00:00 UTC
  int32_t utc_offset = 0;  // seconds east of UTC; negative west of it

  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// {"utc_offset": seconds, "utc_time": the UTC time in the 25-character C `asctime` form, newline
// included, e.g. "Sat Jan  1 00:00:00 2000\n"}. A time the UTC calendar cannot hold is Error 1000.
void LocalTimeToJson(nlohmann::json& j, const LocalTime& time);
void to_json(nlohmann::json& j, const LocalTime& time);

}  // namespace ZubBidi

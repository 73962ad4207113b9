// The start times of the white-ink circulation schedule as callers write them: the hour in key
// bytes 0-1 and the minute in bytes 3-4, each two decimal digits or "+" and one digit. Byte 2 is
// the separator and is not examined; bytes from 5 on are ignored.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zubbidi.h"

namespace zubbidi_bindings {

struct CirculationTime {
  uint8_t hours;
  uint8_t minutes;
};

// The time a key names, or nothing when the key is shorter than five bytes or a pair is not a
// number in the form above. No range applies: "99:99" gives 99 and 99 (the library checks).
std::optional<CirculationTime> ParseCirculationScheduleKey(std::string_view key);

// The library's entries for a schedule map (already in ascending key-byte order): `type_` 2 for a
// long circulation (true), 1 for a normal one. Nothing when a key does not parse.
std::optional<std::vector<zubbidi_circulation_schedule_record_tag>> CirculationScheduleEntries(
    const std::map<std::string, bool>& schedule);

// {"08:00": true, "20:30": false}: the keys quoted, in the map's order.
std::string FormatCirculationScheduleMap(const std::map<std::string, bool>& schedule);

}  // namespace zubbidi_bindings

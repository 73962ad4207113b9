// The printer's maintenance timetables as the C interface hands them over: the white-ink
// circulation schedule and the humidify schedule, each a count and a fixed array of entries, and
// their JSON documents. The decoders and payload builders use the same records, so a caller's
// schedule is never copied into another form.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

// The circulation and humidify schedule records are those of the C interface.
#include "zubbidi.h"

namespace ZubBidi {

using CirculationScheduleList = zubbidi_circulation_schedule_tag;
using HumidifyScheduleList = zubbidi_humidify_schedule_tag;

inline constexpr uint8_t kMaxScheduleEntries = 8;
// Marks an absent weekday or time of day in both directions.
inline constexpr uint8_t kScheduleUnset = 0xFF;

inline constexpr int32_t kCirculationNormal = 1;
inline constexpr int32_t kCirculationLong = 2;

// "hh:mm", both two digits.
std::string FormatScheduleTime(int hour, int minute);

// An object keyed by weekday ("0" to "6", "255"), each value "start,stop" where a time with a
// 255 part is empty; a later entry of the same day replaces an earlier one. A count above 8 is
// Error 1000.
void HumidifyScheduleToJson(nlohmann::json& j, const zubbidi_humidify_schedule_tag& schedule);

// An object keyed by "hh:mm", each value "normal", "long" or "" for another type; entries at the
// same time collapse into one. A count above 8 is Error 1000.
void CirculationScheduleToJson(nlohmann::json& j, const zubbidi_circulation_schedule_tag& schedule);

}  // namespace ZubBidi

// The JSON conversions of the records; global because the records are.
void to_json(nlohmann::json& j, const zubbidi_humidify_schedule_tag& schedule);
void to_json(nlohmann::json& j, const zubbidi_circulation_schedule_tag& schedule);

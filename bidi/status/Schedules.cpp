/*
 * Turns the two maintenance timetables into JSON objects. The global to_json overloads let the
 * JSON library find the conversions by argument type and forward to the namespace functions. Those
 * check the count, start an empty object and add one member per entry, building times through
 * FormatScheduleTime.
 */
#include "status/Schedules.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "communications/Error.h"

namespace ZubBidi {
namespace {

std::string FormatHumidifyTime(uint8_t hour, uint8_t minute) {
  // One unset part empties the whole time: hour 7 with minute 255 gives "", not "07:255".
  if (hour == kScheduleUnset || minute == kScheduleUnset) return {};
  return FormatScheduleTime(hour, minute);
}

const char* CirculationTypeText(int32_t type) {
  if (type == kCirculationNormal) return "normal";
  if (type == kCirculationLong) return "long";
  return "";
}

}  // namespace

std::string FormatScheduleTime(int hour, int minute) {
  // This first call only measures. The width 2 is a minimum, so 7 and 5 give "07:05" (length 5),
  // while a three-digit part lengthens the text instead of being cut.
  const int length = std::snprintf(nullptr, 0, "%02d:%02d", hour, minute);
  // The extra byte holds the terminating NUL that snprintf writes; the resize below drops it so
  // that it does not become part of the string.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%02d:%02d", hour, minute);
  text.resize(static_cast<size_t>(length));
  return text;
}

void HumidifyScheduleToJson(nlohmann::json& j, const zubbidi_humidify_schedule_tag& schedule) {
  // Must precede the loop, which trusts count as the bound for indexing the fixed array.
  RequireValidArgument(schedule.count <= kMaxScheduleEntries);
  // Assigned before the loop so that a count of 0 gives {} and members already in j disappear.
  j = nlohmann::json::object();
  for (uint8_t i = 0; i < schedule.count; ++i) {
    const auto& e = schedule.entries[i];
    // The comma stays even when a side is empty, so start 22:00 with an unset stop gives "22:00,"
    // and the two sides remain distinguishable.
    j[std::to_string(e.weekday)] = FormatHumidifyTime(e.start_hours, e.start_minutes) + "," +
                                   FormatHumidifyTime(e.stop_hours, e.stop_minutes);
  }
}

void CirculationScheduleToJson(nlohmann::json& j, const zubbidi_circulation_schedule_tag& schedule) {
  RequireValidArgument(schedule.count <= kMaxScheduleEntries);
  j = nlohmann::json::object();
  for (uint8_t i = 0; i < schedule.count; ++i) {
    const auto& e = schedule.entries[i];
    j[FormatScheduleTime(e.hours, e.minutes)] = CirculationTypeText(e.type_);
  }
}

}  // namespace ZubBidi

void to_json(nlohmann::json& j, const zubbidi_humidify_schedule_tag& schedule) {
  ZubBidi::HumidifyScheduleToJson(j, schedule);
}

void to_json(nlohmann::json& j, const zubbidi_circulation_schedule_tag& schedule) {
  ZubBidi::CirculationScheduleToJson(j, schedule);
}

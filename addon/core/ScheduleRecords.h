// The schedule records that the communication library's update calls take by address, filled
// from the addon's own values, and the text forms in which the operations write them into log
// lines and failure messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "zubbidi.h"

namespace zubbidi_bindings {

// One entry of a JavaScript HumidifySchedule object; the layout of the library's entry record, so
// a list of them copies into the argument record field for field.
struct HumidifySchedule {
  int32_t weekday;
  uint8_t start_hours;
  uint8_t start_minutes;
  uint8_t stop_hours;
  uint8_t stop_minutes;
};
static_assert(sizeof(HumidifySchedule) == sizeof(zubbidi_humidify_schedule_record_tag));

// A JavaScript HumidifySchedules object: `count` is passed to the library as given, never
// compared with the number of entries.
struct HumidifySchedules {
  uint8_t count;
  std::vector<HumidifySchedule> schedules;
};

// The humidify record always carries this many entries from the list; its eighth slot stays zero.
inline constexpr std::size_t kHumidifyScheduleEntries = 7;
// The circulation record's slots; those after the list's entries hold fillers.
inline constexpr std::size_t kCirculationScheduleSlots = 8;

// Fills `record` (reserved bytes and the eighth entry zero, entries in list order, `count` as
// given). False, with `record` untouched, unless the list holds exactly seven entries.
bool FillHumidifyScheduleRecord(const HumidifySchedules& value, zubbidi_humidify_schedule_tag& record);

// Fills `record` with the entries in list order and `count` = their number; the slots after them
// hold fillers of 00:00 with `type_` 1, padding bytes are zero. False, with `record` untouched,
// when the list holds more than eight entries.
bool FillCirculationScheduleRecord(std::span<const zubbidi_circulation_schedule_record_tag> entries,
                                   zubbidi_circulation_schedule_tag& record);

// "HumidifySchedule { weekday: 1, start_hours: 8, start_minutes: 0, stop_hours: 17, stop_minutes: 30 }"
std::string format_humidify_schedule(const HumidifySchedule& entry);
// "[" + the entries in format_humidify_schedule's form separated by ", " + "]".
std::string format_humidify_schedule_list(std::span<const HumidifySchedule> entries);
// "HumidifySchedules { count: 1, schedules: [...] }" with every entry of the list.
std::string format_humidify_schedules(const HumidifySchedules& value);

// The library's records under their own type names, and lists of them.
std::string FormatHumidifyScheduleRecord(const zubbidi_humidify_schedule_record_tag& entry);
std::string FormatCirculationScheduleRecord(const zubbidi_circulation_schedule_record_tag& entry);
std::string FormatCirculationScheduleRecordList(std::span<const zubbidi_circulation_schedule_record_tag> entries);

}  // namespace zubbidi_bindings

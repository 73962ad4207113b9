/*
 * Fills the library's fixed-size schedule records from lists and formats both sides as text. Each
 * fill checks the list's size before touching the record, clears the whole record, then copies the
 * entries field by field. The two kinds treat `count` and leftover slots differently, so their
 * fills are not interchangeable.
 */
#include "ScheduleRecords.h"

#include <cstring>

#include "TextForm.h"

namespace zubbidi_bindings {
namespace {

// One text form for both humidify entry types: they differ only in their type name.
template <typename Entry>
std::string FormatHumidifyFields(std::string_view typeName, const Entry& entry) {
  return RecordText(typeName)
      .Number("weekday", entry.weekday)
      .Number("start_hours", entry.start_hours)
      .Number("start_minutes", entry.start_minutes)
      .Number("stop_hours", entry.stop_hours)
      .Number("stop_minutes", entry.stop_minutes)
      .Finish();
}

}  // namespace

bool FillHumidifyScheduleRecord(const HumidifySchedules& value, zubbidi_humidify_schedule_tag& record) {
  // Exact match, not an upper limit: the loop below reads seven entries without checking the list
  // again.
  if (value.schedules.size() != kHumidifyScheduleEntries) return false;
  // Clears what the loop does not write, namely the reserved bytes and the eighth slot, whatever
  // the caller's record held before.
  std::memset(&record, 0, sizeof record);
  record.count = value.count;
  for (std::size_t i = 0; i < kHumidifyScheduleEntries; ++i) {
    const HumidifySchedule& entry = value.schedules[i];
    record.entries[i].weekday = entry.weekday;
    record.entries[i].start_hours = entry.start_hours;
    record.entries[i].start_minutes = entry.start_minutes;
    record.entries[i].stop_hours = entry.stop_hours;
    record.entries[i].stop_minutes = entry.stop_minutes;
  }
  return true;
}

bool FillCirculationScheduleRecord(std::span<const zubbidi_circulation_schedule_record_tag> entries,
                                   zubbidi_circulation_schedule_tag& record) {
  // Also keeps the narrowing of the size to uint8_t below exact. An empty list passes and gives
  // count 0 with eight fillers.
  if (entries.size() > kCirculationScheduleSlots) return false;
  std::memset(&record, 0, sizeof record);
  record.count = static_cast<uint8_t>(entries.size());
  for (std::size_t i = 0; i < kCirculationScheduleSlots; ++i) {
    // With two entries, slots 0 and 1 are copied, slots 2 to 7 become fillers and `count` stays 2.
    if (i < entries.size()) {
      record.entries[i].hours = entries[i].hours;
      record.entries[i].minutes = entries[i].minutes;
      record.entries[i].type_ = entries[i].type_;
    } else {
      record.entries[i].type_ = 1;  // a normal circulation at 00:00, as the printer expects in unused slots
    }
  }
  return true;
}

std::string format_humidify_schedule(const HumidifySchedule& entry) {
  return FormatHumidifyFields("HumidifySchedule", entry);
}

std::string format_humidify_schedule_list(std::span<const HumidifySchedule> entries) {
  return ListTextOf(entries, format_humidify_schedule);
}

std::string format_humidify_schedules(const HumidifySchedules& value) {
  // `count` is printed as given, so it may differ from the number of entries shown after it.
  return RecordText("HumidifySchedules")
      .Number("count", value.count)
      .Raw("schedules", format_humidify_schedule_list(value.schedules))
      .Finish();
}

std::string FormatHumidifyScheduleRecord(const zubbidi_humidify_schedule_record_tag& entry) {
  return FormatHumidifyFields("zubbidi_humidify_schedule_record_tag", entry);
}

std::string FormatCirculationScheduleRecord(const zubbidi_circulation_schedule_record_tag& entry) {
  return RecordText("zubbidi_circulation_schedule_record_tag")
      .Number("hours", entry.hours)
      .Number("minutes", entry.minutes)
      .Number("type_", entry.type_)
      .Finish();
}

std::string FormatCirculationScheduleRecordList(std::span<const zubbidi_circulation_schedule_record_tag> entries) {
  return ListTextOf(entries, FormatCirculationScheduleRecord);
}

}  // namespace zubbidi_bindings

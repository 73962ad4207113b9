/*
 * Turns a schedule map into the library's records or into display text. CirculationScheduleEntries
 * passes each key through ParseCirculationScheduleKey, which reads the hour and the minute with
 * ParsePair; one bad key discards the entries already built. FormatCirculationScheduleMap does not
 * parse, so it also prints keys that the other function refuses.
 */
#include "CirculationScheduleKey.h"

#include <utility>

#include "TextForm.h"

namespace zubbidi_bindings {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Two digits, or "+" and a digit.
std::optional<uint8_t> ParsePair(char first, char second) {
  if (!IsDigit(second)) return std::nullopt;
  // "+7" gives 7; a "+" in the second place has already been refused.
  if (first == '+') return static_cast<uint8_t>(second - '0');
  if (!IsDigit(first)) return std::nullopt;
  return static_cast<uint8_t>((first - '0') * 10 + (second - '0'));
}

}  // namespace

std::optional<CirculationTime> ParseCirculationScheduleKey(std::string_view key) {
  // The highest byte read below is key[4], so this test must come first.
  if (key.size() < 5) return std::nullopt;
  auto hours = ParsePair(key[0], key[1]);
  auto minutes = ParsePair(key[3], key[4]);
  if (!hours || !minutes) return std::nullopt;
  return CirculationTime{*hours, *minutes};
}

std::optional<std::vector<zubbidi_circulation_schedule_record_tag>> CirculationScheduleEntries(
    const std::map<std::string, bool>& schedule) {
  std::vector<zubbidi_circulation_schedule_record_tag> entries;
  entries.reserve(schedule.size());
  for (const auto& [key, isLong] : schedule) {
    auto time = ParseCirculationScheduleKey(key);
    if (!time) return std::nullopt;
    zubbidi_circulation_schedule_record_tag entry{};
    entry.hours = time->hours;
    entry.minutes = time->minutes;
    entry.type_ = isLong ? 2 : 1;
    entries.push_back(entry);
  }
  return entries;
}

std::string FormatCirculationScheduleMap(const std::map<std::string, bool>& schedule) {
  std::vector<std::pair<std::string, std::string>> entries;
  entries.reserve(schedule.size());
  for (const auto& [key, isLong] : schedule) entries.emplace_back(key, isLong ? "true" : "false");
  return MapText(entries);
}

}  // namespace zubbidi_bindings

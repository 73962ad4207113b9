/*
 * Converts the circulation and humidify schedules and the humidify extension level between their
 * structures and the printer's bytes. The Make functions check the input and lay out zero-filled
 * payloads; the Parse functions read the result code first, then check sizes and values before
 * they fill the reply. An empty schedule has no zero-count form on the wire: it travels as one
 * entry marked with kScheduleUnset, and the parsers turn such an entry back into an empty
 * schedule. The parsers return the result code without acting on it.
 */
#include "commands/SchedulePayloads.h"

#include "platform/ByteOrder.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

constexpr size_t kCirculationHeaderSize = 4;
constexpr size_t kCirculationEntrySize = 4;
constexpr size_t kHumidifyHeaderSize = 8;
constexpr size_t kHumidifyEntrySize = 8;
// The reply's entries start one byte into their 8-byte slots.
constexpr size_t kHumidifyReplyEntryStart = 9;
constexpr uint8_t kHumidifyEntryMarker = 0x01;

bool IsCirculationType(int32_t type) { return type == kCirculationNormal || type == kCirculationLong; }

// Besides 0 to 6 the unset marker passes, so an entry may be built without a day.
bool IsWeekday(int32_t day) { return (day >= 0 && day <= 6) || day == kScheduleUnset; }

bool IsHourOrUnset(uint8_t hour) { return hour <= 23 || hour == kScheduleUnset; }
bool IsMinuteOrUnset(uint8_t minute) { return minute <= 59 || minute == kScheduleUnset; }

// Each part is checked separately, so an hour may be set while its minute is unset. The order of
// start and stop is not compared.
void RequireHumidifyTimes(const zubbidi_humidify_schedule_record_tag& e) {
  RequireExpectedReply(IsHourOrUnset(e.start_hours) && IsMinuteOrUnset(e.start_minutes) &&
                       IsHourOrUnset(e.stop_hours) && IsMinuteOrUnset(e.stop_minutes));
}

uint32_t ResultCodeOrZero(SequenceRef data) { return ReadBe32OrZero(data); }

}  // namespace

std::vector<uint8_t> MakeCirculationSchedulePayload(const zubbidi_circulation_schedule_tag& schedule) {
  // Must come before the loop, which indexes entries by count.
  RequireValidArgument(schedule.count <= kMaxScheduleEntries);
  // Count 1, then a single entry of type 1 whose hour and minute are both unset.
  if (schedule.count == 0) return {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, kScheduleUnset, kScheduleUnset};
  std::vector<uint8_t> payload(kCirculationHeaderSize + kCirculationEntrySize * schedule.count, 0);
  payload[0] = schedule.count;
  for (uint8_t i = 0; i < schedule.count; ++i) {
    const auto& e = schedule.entries[i];
    RequireValidArgument(IsCirculationType(e.type_) && e.hours <= 23 && e.minutes <= 59);
    // Byte 1 of each entry stays 0. With two entries the payload has 4 + 2 * 4 = 12 bytes, and the
    // second entry has its type at byte 8, hour at 10 and minute at 11.
    uint8_t* entry = payload.data() + kCirculationHeaderSize + kCirculationEntrySize * i;
    entry[0] = static_cast<uint8_t>(e.type_);
    entry[2] = e.hours;
    entry[3] = e.minutes;
  }
  return payload;
}

CirculationScheduleReply ParseCirculationScheduleReply(SequenceRef data) {
  CirculationScheduleReply reply;
  reply.result_code = ResultCodeOrZero(data);
  // A missing count reads as 0, but the size check below still demands 8 bytes, so a truncated
  // reply is refused rather than taken as an empty schedule. A count of 3 needs 8 + 3 * 4 = 20
  // bytes.
  const uint8_t count = TryReadByteAt(data, 4).value_or(0);
  RequireExpectedReply(count <= kMaxScheduleEntries);
  const size_t entriesStart = 8;
  RequireExpectedReply(data.size() >= entriesStart + kCirculationEntrySize * count);
  for (uint8_t i = 0; i < count; ++i) {
    const uint8_t* entry = data.data() + entriesStart + kCirculationEntrySize * i;
    const uint8_t type = entry[0];
    const uint8_t hours = entry[2];
    const uint8_t minutes = entry[3];
    // One entry with both parts unset empties the whole schedule, including entries already
    // stored; the result code is kept. The test must precede the range checks, which would refuse
    // the unset values.
    if (hours == kScheduleUnset && minutes == kScheduleUnset) {
      reply.schedule = {};
      return reply;
    }
    RequireValidArgument(IsCirculationType(type));
    RequireExpectedReply(hours <= 23 && minutes <= 59);
    reply.schedule.entries[i] = {hours, minutes, type};
  }
  // Set only after every entry has passed, so the count matches the entries filled.
  reply.schedule.count = count;
  return reply;
}

std::vector<uint8_t> MakeHumidifySchedulePayload(const zubbidi_humidify_schedule_tag& schedule) {
  RequireValidArgument(schedule.count <= kMaxScheduleEntries);
  if (schedule.count == 0) {
    // 16 bytes in all: the count at 0, the entry marker at 8 and the unset weekday at 9; the times
    // stay 0.
    std::vector<uint8_t> empty(kHumidifyHeaderSize + kHumidifyEntrySize, 0);
    empty[0] = 1;
    empty[kHumidifyHeaderSize] = kHumidifyEntryMarker;
    empty[kHumidifyHeaderSize + 1] = kScheduleUnset;
    return empty;
  }
  std::vector<uint8_t> payload(kHumidifyHeaderSize + kHumidifyEntrySize * schedule.count, 0);
  payload[0] = schedule.count;
  for (uint8_t i = 0; i < schedule.count; ++i) {
    const auto& e = schedule.entries[i];
    RequireValidArgument(IsWeekday(e.weekday));
    RequireHumidifyTimes(e);
    // The last two bytes of each 8-byte slot stay 0.
    uint8_t* entry = payload.data() + kHumidifyHeaderSize + kHumidifyEntrySize * i;
    entry[0] = kHumidifyEntryMarker;
    entry[1] = static_cast<uint8_t>(e.weekday);
    entry[2] = e.start_hours;
    entry[3] = e.start_minutes;
    entry[4] = e.stop_hours;
    entry[5] = e.stop_minutes;
  }
  return payload;
}

HumidifyScheduleReply ParseHumidifyScheduleReply(SequenceRef data) {
  HumidifyScheduleReply reply;
  reply.result_code = ResultCodeOrZero(data);
  RequireExpectedReply(data.size() >= kHumidifyScheduleReplySize);
  // Reads a fixed number of entries and consults no count in the reply. The weekdays lie at bytes
  // 9, 17, 25 and so on, each followed by its four time bytes.
  for (uint8_t i = 0; i < kReceivedHumidifyEntries; ++i) {
    const uint8_t* entry = data.data() + kHumidifyReplyEntryStart + kHumidifyEntrySize * i;
    const uint8_t day = entry[0];
    // A single unset weekday makes the whole schedule empty, so the result holds either all the
    // received entries or none.
    if (day == kScheduleUnset) {
      reply.schedule = {};
      return reply;
    }
    RequireValidArgument(day <= 6);
    const zubbidi_humidify_schedule_record_tag e{day, entry[1], entry[2], entry[3], entry[4]};
    RequireHumidifyTimes(e);
    reply.schedule.entries[i] = e;
  }
  reply.schedule.count = kReceivedHumidifyEntries;
  return reply;
}

std::vector<uint8_t> MakeHumidifyExtensionPayload(int32_t level) {
  // Only levels 1 to 3 are sent, as the first byte of an 8-byte payload.
  RequireValidArgument(level >= 1 && level <= 3);
  std::vector<uint8_t> payload(8, 0);
  payload[0] = static_cast<uint8_t>(level);
  return payload;
}

HumidifyExtensionReply ParseHumidifyExtensionReply(SequenceRef data) {
  HumidifyExtensionReply reply;
  reply.result_code = ResultCodeOrZero(data);
  // The level follows the 4-byte result code. If it is missing it reads as 0, which the range
  // check then refuses.
  const uint8_t level = TryReadByteAt(data, 4).value_or(0);
  RequireExpectedReply(level >= 1 && level <= 3);
  reply.level = level;
  return reply;
}

}  // namespace ZubBidi

// The request payloads and reply parsers of the three maintenance timetables: circulation
// schedule (0x82 / reply 0x53), humidify schedule (0x99 / reply 0x64) and humidify extension
// (0x9B / reply 0x66).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "status/Schedules.h"
#include "status/SequenceRef.h"

namespace ZubBidi {

struct CirculationScheduleReply {
  uint32_t result_code = 0;
  zubbidi_circulation_schedule_tag schedule{};
};

struct HumidifyScheduleReply {
  uint32_t result_code = 0;
  zubbidi_humidify_schedule_tag schedule{};
};

struct HumidifyExtensionReply {
  uint32_t result_code = 0;
  uint8_t level = 0;  // 1 to 3
};

// A humidify reply names at most this many entries.
inline constexpr uint8_t kReceivedHumidifyEntries = 7;
inline constexpr size_t kHumidifyScheduleReplySize = 64;

// 4 + 4 × count bytes; count 0 is sent as one entry at 255:255 (01 00 00 00 01 00 FF FF). A count
// above 8, a type other than 1 and 2, an hour above 23 or a minute above 59 → Error 1000, entries
// checked in list order.
std::vector<uint8_t> MakeCirculationSchedulePayload(const zubbidi_circulation_schedule_tag& schedule);

// Count in byte 4, entries of 4 bytes from byte 8. A count above 8 or a reply shorter than its
// entries → 1006; an entry at 255:255 makes the whole schedule empty; a type other than 1 and 2 →
// 1000; an hour above 23 or a minute above 59 → 1006.
CirculationScheduleReply ParseCirculationScheduleReply(SequenceRef data);

// 8 + 8 × count bytes; count 0 is sent as one entry of weekday 255. A count above 8 or a weekday
// other than 0-6 and 255 → Error 1000; an hour in 24-254 or a minute in 60-254 → Error 1006,
// entries checked in list order.
std::vector<uint8_t> MakeHumidifySchedulePayload(const zubbidi_humidify_schedule_tag& schedule);

// At least 64 bytes (else 1006); seven entries from byte 9. A weekday of 255 makes the whole
// schedule empty; a weekday above 6 → 1000; an hour in 24-254 or a minute in 60-254 → 1006.
HumidifyScheduleReply ParseHumidifyScheduleReply(SequenceRef data);

// 8 bytes, the level in byte 0; a level outside 1-3 → Error 1000.
std::vector<uint8_t> MakeHumidifyExtensionPayload(int32_t level);

// Result code from bytes 0-3 (0 when shorter); byte 4 must be 1, 2 or 3, else 1006.
HumidifyExtensionReply ParseHumidifyExtensionReply(SequenceRef data);

// The other names of the same code.
inline std::vector<uint8_t> EncodeCirculationSchedule(const CirculationScheduleList& schedule) {
  return MakeCirculationSchedulePayload(schedule);
}
inline CirculationScheduleReply DecodeCirculationSchedule(const uint8_t* data, size_t size) {
  return ParseCirculationScheduleReply(SequenceRef(data, size));
}
inline std::vector<uint8_t> EncodeHumidifySchedule(const HumidifyScheduleList& schedule) {
  return MakeHumidifySchedulePayload(schedule);
}
inline HumidifyScheduleReply DecodeHumidifySchedule(const uint8_t* data, size_t size) {
  return ParseHumidifyScheduleReply(SequenceRef(data, size));
}

}  // namespace ZubBidi

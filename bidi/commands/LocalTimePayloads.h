// The printer clock commands: the payload that sets the clock (0x80) from a host time, the result
// of its reply (0x50) and the decoder of the fetched clock (reply 0x51).
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "status/LocalTime.h"
#include "status/SequenceRef.h"

namespace ZubBidi {

struct LocalTimeReply {
  int32_t result_code = 0;
  LocalTime local_time;
};

inline constexpr size_t kUpdateLocalTimeResultSize = 16;
inline constexpr size_t kLocalTimeReplyMinimumSize = 8;

// The printer clock value of a host time: the host's local wall-clock date and time, in its time
// zone with daylight saving as the clock shows it, counted in calendar seconds from 2000-01-01
// 00:00:00 (days of 86,400 seconds), so the same wall-clock reading gives the same value in summer
// and winter. Error 1000 when the local calendar cannot represent the time.
uint32_t MakePrinterClockValue(std::time_t utcTime);

// 8 bytes: the clock value big-endian in bytes 0-3, then zeros.
std::vector<uint8_t> MakeUpdateLocalTimePayload(std::time_t utcTime);
std::vector<uint8_t> MakeUpdateLocalTimePayload(const std::time_t* utcTime);

// Bytes 0-3 of the 0x50 result block; fewer than 16 bytes → 1006.
uint32_t ExtractUpdateLocalTimeResult(SequenceRef data);

// Fewer than 8 bytes → 1006. Seconds since 2000 UTC in bytes 4-7 (unsigned); the offset from the
// sign byte 8 (non-zero: west of UTC) and hours, minutes and seconds in bytes 9-11, each 0 when the
// reply ends before it. The offset bytes are taken as they come.
LocalTimeReply DecodeLocalTime(SequenceRef data);

}  // namespace ZubBidi

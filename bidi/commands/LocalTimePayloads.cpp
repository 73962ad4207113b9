/*
 * Converts between host time and the printer clock, a 32-bit count of seconds from kPrinterEpoch.
 * Setting the clock sends the local wall-clock reading, while decoding adds the epoch back and
 * keeps the zone offset as a separate signed number.
 */
#include "commands/LocalTimePayloads.h"

#include <chrono>

#include "platform/ByteOrder.h"
#include "communications/Error.h"
#include "status/PrinterTime.h"

namespace ZubBidi {

uint32_t MakePrinterClockValue(std::time_t utcTime) {
  std::tm local{};
  RequireValidArgument(localtime_r(&utcTime, &local) != nullptr);
  // Calendar arithmetic on the wall-clock fields rather than a round trip through mktime: a zone
  // whose standard offset has changed since 2000 would otherwise shift the value by the change.
  namespace chr = std::chrono;
  // std::tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
  const chr::year_month_day date{chr::year{local.tm_year + 1900},
                                 chr::month{static_cast<unsigned>(local.tm_mon + 1)},
                                 chr::day{static_cast<unsigned>(local.tm_mday)}};
  RequireValidArgument(date.ok());
  const chr::sys_seconds wallClock = chr::sys_days{date} + chr::hours{local.tm_hour} +
                                     chr::minutes{local.tm_min} + chr::seconds{local.tm_sec};
  // A local reading of 2000-01-02 00:01:00 gives 86,400 + 60 = 86,460 in whatever zone the host
  // runs.
  return static_cast<uint32_t>((wallClock - kPrinterEpoch).count());
}

std::vector<uint8_t> MakeUpdateLocalTimePayload(std::time_t utcTime) {
  std::vector<uint8_t> payload(8, 0);
  platform::StoreBe32(payload.data(), MakePrinterClockValue(utcTime));
  return payload;
}

std::vector<uint8_t> MakeUpdateLocalTimePayload(const std::time_t* utcTime) {
  RequireValidArgument(utcTime != nullptr);
  return MakeUpdateLocalTimePayload(*utcTime);
}

uint32_t ExtractUpdateLocalTimeResult(SequenceRef data) {
  RequireExpectedReply(data.size() >= kUpdateLocalTimeResultSize);
  return platform::LoadBe32(data.data());
}

LocalTimeReply DecodeLocalTime(SequenceRef data) {
  RequireExpectedReply(data.size() >= kLocalTimeReplyMinimumSize);
  LocalTimeReply reply;
  reply.result_code = static_cast<int32_t>(platform::LoadBe32(data.data()));
  // Widened to 64 bits before the addition, because a large clock value plus the epoch does not
  // fit in 32.
  reply.local_time.utc_time = int64_t{platform::LoadBe32(data.data() + 4)} + kPrinterEpoch.time_since_epoch().count();
  const uint8_t sign = TryReadByteAt(data, 8).value_or(0);
  const int32_t offset = TryReadByteAt(data, 9).value_or(0) * 3600 +
                         TryReadByteAt(data, 10).value_or(0) * 60 + TryReadByteAt(data, 11).value_or(0);
  // A non-zero sign with 5, 30, 0 gives -(5 * 3600 + 30 * 60) = -19,800 seconds.
  reply.local_time.utc_offset = sign != 0 ? -offset : offset;
  return reply;
}

}  // namespace ZubBidi

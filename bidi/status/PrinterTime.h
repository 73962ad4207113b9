// The printer clock: signed 32-bit seconds since 2000-01-01T00:00:00Z, its conversions to and from
// system-clock time points and calendar fields, and its JSON form, a UTC timestamp text.
#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ZubBidi {

// 2000-01-01T00:00:00Z, 946684800 s after the Unix epoch.
inline constexpr std::chrono::sys_seconds kPrinterEpoch{
    std::chrono::sys_days{std::chrono::year{2000} / 1 / 1}};

struct PrinterTime {
  int32_t seconds = 0;  // since kPrinterEpoch; negative before 2000

  // The 32 bits of a record field read as a two's-complement count.
  static PrinterTime FromBits(uint32_t raw) { return PrinterTime{static_cast<int32_t>(raw)}; }

  friend bool operator==(const PrinterTime&, const PrinterTime&) = default;
};

// Whole seconds from the printer epoch to the time point, truncated toward zero (0.5 s before the
// epoch is 0, 1.5 s before is -1). Requests send the low 32 bits.
int64_t ToPrinterSeconds(std::chrono::system_clock::time_point tp);

std::chrono::system_clock::time_point ToSystemTime(PrinterTime t);

// Seconds from the printer epoch to the UTC calendar time. Fields outside their ranges carry over
// (month 13 is January of the next year, second 60 the next minute, day 0 the last day of the
// month before). A year, after the months have carried over, outside the calendar's range
// (-32767 to 32767) is rejected with the C calendar conversion's failure value -1 shifted by the
// epoch: -946684801.
int64_t MakePrinterTime(int year, int month, int day, int hour, int minute, int second);

// "YYYY-MM-DDThh:mm:ssZ" in UTC (20 characters for every 32-bit count).
std::string PrinterTimeText(PrinterTime t);

// Replaces the value with PrinterTimeText as a JSON string; the type's to_json.
void PrinterTimeToJson(nlohmann::json& j, PrinterTime t);
void to_json(nlohmann::json& j, PrinterTime t);

}  // namespace ZubBidi

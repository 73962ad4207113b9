/*
 * Converts between seconds since 1970 and fixed-width UTC text, and gives log levels and codes
 * their written form. The formatter splits the seconds into a day and a second of that day, and
 * the parser reads the same columns and joins them again. Both count 86400 seconds to each day, so
 * leap seconds do not appear.
 */
#include "LogEntry.h"

#include <array>
#include <chrono>

namespace zubbidi_bindings {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr int64_t kSecondsPerDay = 86400;

// Floor division: a second before 1970 belongs to the day before, and its second of the day is
// never negative.
int64_t FloorDiv(int64_t value, int64_t divisor) {
  // Division truncates toward zero, so -1 / 86400 is 0 with remainder -1 and must be lowered to
  // -1. Only the sign of the value is tested, so the divisor must be positive.
  const int64_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Fills from the right, so short numbers get leading zeros and digits beyond the count are
// dropped. The value must not be negative.
void WriteDigits(char* at, int64_t value, int count) {
  for (int i = count - 1; i >= 0; --i) {
    at[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// Stops at the end of the text, so a field that lies wholly past it reads as 0.
int ReadDigits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count && i < text.size(); ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

// 10957 days of 86400 seconds give 946684800.
int64_t LogTimeBase() {
  // A function-local static: concurrent first callers wait for the one that computes it.
  static const int64_t base =
      sys_days{year_month_day{std::chrono::year{2000}, std::chrono::month{1}, std::chrono::day{1}}}
          .time_since_epoch()
          .count() *
      kSecondsPerDay;
  return base;
}

std::string_view LogLevelName(unsigned levelNumber) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "unknown0", "fatal_error", "middle_error", "warning", "event1", "event2", "unknown6", "unknown7"};
  // The mask keeps the index inside the table: 9 gives the name of 1.
  return kNames[levelNumber & 7];
}

std::string FormatRfc3339Utc(int64_t unixSeconds) {
  const int64_t day = FloorDiv(unixSeconds, kSecondsPerDay);
  // For -1 the day is -1 and this is 86399, written as 1969-12-31T23:59:59Z.
  const int64_t secondOfDay = unixSeconds - day * kSecondsPerDay;
  const year_month_day date{sys_days{days{day}}};
  // The separators are already in place; only the digit columns are overwritten.
  std::string text = "0000-00-00T00:00:00Z";
  WriteDigits(text.data(), static_cast<int>(date.year()), 4);
  WriteDigits(text.data() + 5, static_cast<unsigned>(date.month()), 2);
  WriteDigits(text.data() + 8, static_cast<unsigned>(date.day()), 2);
  WriteDigits(text.data() + 11, secondOfDay / 3600, 2);
  WriteDigits(text.data() + 14, secondOfDay / 60 % 60, 2);
  WriteDigits(text.data() + 17, secondOfDay % 60, 2);
  return text;
}

int64_t ParseRfc3339Utc(std::string_view timestamp) {
  const year_month_day date{std::chrono::year{ReadDigits(timestamp, 0, 4)},
                            std::chrono::month{static_cast<unsigned>(ReadDigits(timestamp, 5, 2))},
                            std::chrono::day{static_cast<unsigned>(ReadDigits(timestamp, 8, 2))}};
  // Needs a month from 1 to 12; a day past the month's end runs on into the next month.
  const int64_t day = sys_days{date}.time_since_epoch().count();
  return day * kSecondsPerDay + ReadDigits(timestamp, 11, 2) * 3600 + ReadDigits(timestamp, 14, 2) * 60 +
         ReadDigits(timestamp, 17, 2);
}

std::string FormatLogCode(uint32_t code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "0x00000000";
  // Takes four bits at a time from the low end, filling from the right: 0x1A puts A at index 9 and
  // 1 at index 8.
  for (int i = 0; i < 8; ++i) text[9 - i] = kHex[(code >> (4 * i)) & 15];
  return text;
}

}  // namespace zubbidi_bindings

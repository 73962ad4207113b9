/*
 * Turns a system clock time into UTC text such as 1970-01-01T00:00:00Z, dropping fractions of a
 * second.
 */
#include "status/UtcTimestamp.h"

#include <cstdio>

namespace ZubBidi {

namespace chr = std::chrono;

std::string FormatUtcTimestamp(chr::system_clock::time_point timePoint) {
  const chr::sys_seconds seconds{chr::duration_cast<chr::seconds>(timePoint.time_since_epoch())};
  // Rounding down keeps the time of day from being negative before 1970: -1 s gives 1969-12-31 and
  // 23:59:59.
  const chr::sys_days day = chr::floor<chr::days>(seconds);
  const chr::year_month_day date{day};
  const chr::hh_mm_ss time{seconds - day};
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int{date.year()}, unsigned{date.month()},
                unsigned{date.day()}, static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace ZubBidi

#include "AsctimeText.h"

#include <array>
#include <chrono>
#include <cstddef>

namespace zubbidi_bindings {

namespace {

constexpr std::size_t kLength = 25;
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

template <std::size_t N>
std::optional<unsigned> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<unsigned>(i);
  }
  return std::nullopt;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal value of `count` digits at `at`; nothing when one of them is no digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<int64_t> ParseAsctimeText(std::string_view text) {
  // "Www Mmm ddd hh:mm:ss yyyy\n", where "ddd" is the day printed with "%3d".
  if (text.size() != kLength) return std::nullopt;
  if (text[3] != ' ' || text[7] != ' ' || text[10] != ' ' || text[13] != ':' || text[16] != ':' ||
      text[19] != ' ' || text[24] != '\n') {
    return std::nullopt;
  }
  const auto weekday = IndexOf(kWeekdays, text.substr(0, 3));
  const auto month = IndexOf(kMonths, text.substr(4, 3));
  // A day below 10 has a blank where its tens would be; a leading zero is not that form.
  std::optional<int> day;
  if (text[8] == ' ') {
    day = Digits(text, 9, 1);
  } else if (text[8] != '0') {
    day = Digits(text, 8, 2);
  }
  const auto hour = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  // asctime writes the year without padding: four digits never start with 0.
  const auto year = text[20] != '0' ? Digits(text, 20, 4) : std::nullopt;
  if (!weekday || !month || !day || !hour || !minute || !second || !year) return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

  namespace chr = std::chrono;
  const chr::year_month_day date{chr::year{*year}, chr::month{*month + 1}, chr::day{static_cast<unsigned>(*day)}};
  if (!date.ok()) return std::nullopt;
  const chr::sys_days days{date};
  if (chr::weekday{days}.c_encoding() != *weekday) return std::nullopt;
  const auto seconds = chr::sys_seconds{days} + chr::hours{*hour} + chr::minutes{*minute} + chr::seconds{*second};
  return static_cast<int64_t>(seconds.time_since_epoch().count());
}

}  // namespace zubbidi_bindings

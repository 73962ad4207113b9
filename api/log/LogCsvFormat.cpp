/*
 * Formats the lines and column texts of the log CSV files and writes the finished text to a file.
 * AppendCsvLine puts each line together under the C locale, and the other helpers supply clock,
 * duration and label texts for its arguments. WriteText then takes the whole text at once.
 */
#include "printerlog/LogCsvFormat.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "platform/OutputFile.h"
#include "platform/TextConversion.h"

namespace printerlog {
namespace {

// The C locale, made once; null when it cannot be made (the thread's locale then stays).
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// Switches the calling thread to the C locale while it lives; other threads keep theirs.
class CLocaleScope {
 public:
  // previous_ stays null when there is no C locale, and the destructor then leaves the thread's
  // locale alone.
  CLocaleScope() : previous_(CLocale() != static_cast<locale_t>(0) ? uselocale(CLocale()) : static_cast<locale_t>(0)) {}
  ~CLocaleScope() {
    if (previous_ != static_cast<locale_t>(0)) uselocale(previous_);
  }
  // A copy would restore the old locale a second time, perhaps after another scope had begun.
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

void AppendCsvLine(std::string& out, const char* format, ...) {
  char buffer[1024];
  int length = 0;
  {
    // Under a locale with a decimal comma, %f would write 1,66 and split one column into two. The
    // scope ends before the text is appended.
    const CLocaleScope cLocale;
    va_list arguments;
    va_start(arguments, format);
    length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
  }
  // vsnprintf returns the length the full line would have, which can exceed the buffer, so at most
  // 1023 bytes are taken. On a negative result just the line end is added.
  if (length > 0) out.append(buffer, std::min<size_t>(static_cast<size_t>(length), sizeof buffer - 1));
  out += "\r\n";
}

// The text is in the system's local time zone, and "-" stands for a time whose year doesn't fit.
std::string SystemClockText(int64_t seconds) {
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return "-";
  char text[64];
  const size_t length = std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  return std::string(text, length);
}

// The sum is made in 64 bits, so a large printer time can't wrap.
std::string PrinterClockText(uint32_t seconds) { return SystemClockText(int64_t{seconds} + kPrinterEpoch); }

// 3725 seconds give 01:02:05. Hours aren't folded into days: 360000 seconds give 100:00:00.
std::string DurationText(int64_t seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

const char* HeadGroupText(uint32_t group) {
  static const char* const kTexts[] = {"All Heads", "All Color", "All White", "K", "MCY", "W1", "W2W3W4"};
  return group >= 1 && group <= 7 ? kTexts[group - 1] : "unknown";
}

// Kinds without a text, such as 16, give null, and the caller then writes no line.
const char* CleaningText(uint32_t kind) {
  switch (kind) {
    case 1: return "Normal Cleaning";
    case 2: return "Powerful Cleaning";
    case 3: return "Super Cleaning";
    case 4: return "Auto Cleaning";
    case 5: return "White Ink Refilling (Normal)";
    case 6: return "White Ink Refilling (Powerful)";
    case 7: return "Closure Cleaning (Normal)";
    case 8: return "Install Ink (Initial)";
    case 9: return "White Head Cleaning";
    case 10: return "Install White Ink (Cleaning)";
    case 11: return "Tube Cleaning";
    case 12: return "Exhaust Cleaning (Small)";
    case 13: return "Exhaust Cleaning (Normal)";
    case 14: return "White Ink Circulation";
    case 15: return "Install Ink (Replacing Head)";
    case 19: return "Closure Cleaning (Cleaning Solution)";
    case 20: return "Install White Ink (Pause)";
    default: return nullptr;
  }
}

// Doubles each quote as CSV asks; the surrounding quotes are in the caller's format.
std::string QuotedFieldText(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '"') escaped += '"';
    escaped += c;
  }
  return escaped;
}

bool WriteText(const std::u16string& path, const std::string& text) {
  const auto name = platform::Utf16ToUtf8(path);
  // A name with a zero character inside would end there for the system and open some other file.
  if (!name || name->empty() || name->find('\0') != std::string::npos) return false;
  return platform::WriteOutputFile(*name, text);
}

}  // namespace printerlog

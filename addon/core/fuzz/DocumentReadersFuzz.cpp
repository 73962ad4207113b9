// Arbitrary bytes through the addon's small readers of what the library and its callers hand it:
// the local-time document (with the asctime clock text), the identifiers and serial-number
// documents, the schedule keys of a circulation schedule and a caller's firmware version text.
// Each line of the input is also taken as a schedule key. No fault, memory held bounded by a small
// multiple of the input, and every text a reader accepts is the one its value is written as.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <string_view>

#include "AllocationBound.h"
#include "AsctimeText.h"
#include "CirculationScheduleKey.h"
#include "FirmwareFiles.h"
#include "JsonText.h"
#include "LocalTimeDocument.h"
#include "PrinterLockTable.h"
#include "PrinterSerialLearning.h"

namespace {

using namespace zubbidi_bindings;

// The text asctime writes for `seconds` as UTC.
std::string AsctimeOf(int64_t seconds) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto time = static_cast<std::time_t>(seconds);
  std::tm t{};
  if (gmtime_r(&time, &t) == nullptr) __builtin_trap();
  char text[64];
  std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kDays[t.tm_wday], kMonths[t.tm_mon], t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
  return text;
}

void CheckAsctime(std::string_view text) {
  const auto seconds = ParseAsctimeText(text);
  if (seconds && AsctimeOf(*seconds) != text) __builtin_trap();
}

void CheckVersionText(std::string_view text) {
  const auto version = parse_qwf_version(text);
  if (version && parse_qwf_version(format_qwf_version(*version)) != version) __builtin_trap();
}

void CheckScheduleKeys(std::string_view bytes) {
  std::map<std::string, bool> schedule;
  bool allParse = true;
  size_t start = 0;
  while (start <= bytes.size() && schedule.size() < 64) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::string key(bytes.substr(start, end - start));
    const auto time = ParseCirculationScheduleKey(key);
    // Two digits or "+" and one digit: nothing above 99.
    if (time && (time->hours > 99 || time->minutes > 99)) __builtin_trap();
    allParse = allParse && time.has_value();
    schedule[key] = (key.size() & 1) != 0;
    start = end + 1;
  }
  const auto entries = CirculationScheduleEntries(schedule);
  if (entries.has_value() != allParse || (entries && entries->size() != schedule.size())) __builtin_trap();
  (void)FormatCirculationScheduleMap(schedule);
}

void CheckDocuments(std::string_view bytes) {
  const auto parsed = parse_json_text(bytes);
  if (parsed.value) {
    (void)ReadLocalTimeDocument(*parsed.value);
    const PrinterIdentifiers identifiers = ReadPrinterIdentifiers(*parsed.value);
    if (identifiers.serialNumber.size() + identifiers.macAddress.size() + identifiers.digits18Code.size() >
        bytes.size()) {
      __builtin_trap();
    }
    if (parsed.value->is_object()) {
      if (const auto time = parsed.value->find("utc_time"); time != parsed.value->end() && time->is_string()) {
        CheckAsctime(time->get_ref<const std::string&>());
      }
    }
  }
  PrinterSerialTable serials;
  RecordPrinterSerial(serials, "fuzz", bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zubbidi_fuzz::AllocationPeak peak;
  CheckDocuments(bytes);
  CheckAsctime(bytes);
  CheckVersionText(bytes);
  CheckScheduleKeys(bytes);
  peak.Check(size, 64, 1 << 20);
  return 0;
}

// The class Humidify: reads and writes a printer's weekly humidify schedule and its humidify
// extension setting. Each method opens the printer, makes one library call, closes the printer and
// resolves with the code (and the value read).
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ClassRegistry.h"
#include "HumidifyScheduleReading.h"
#include "JsonText.h"
#include "JsonWriting.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"
#include "ScheduleRecords.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kHumidify{"Humidify", {0x8c31f5a2e76d04b9ULL, 0x52be1d94c0a7f36eULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\humidify";
// The library accepts counts up to 8, but the record carries only seven of the caller's entries:
// a count of 8 would send the zero eighth slot, so it is answered as the library answers a count
// beyond its record, without a call.
constexpr uint8_t kCountBeyondEntries = 8;
// Used only in UpdateHumidifySchedule, and only in place of a code of 0.
constexpr int32_t kArgumentRefused = 1000;

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kHumidify); }

// {"0": "08:00,17:00", …}: names and values quoted.
std::string FormatTextTable(const std::map<std::string, std::string>& table) {
  // A std::map is walked in the order of its keys as text, so "10" would come before "2". An empty
  // table gives "{}".
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : table) {
    if (!first) text += ", ";
    first = false;
    AppendJsonString(text, key);
    text += ": ";
    AppendJsonString(text, value);
  }
  return text + "}";
}

// Resolves with the code and a table of texts by key. An empty table alone does not signal
// failure, because a text that is not JSON, or is JSON but no object, also leaves it empty without
// altering the code.
napi_value FetchHumidifySchedule(napi_env env, napi_callback_info info) {
  using Result = std::tuple<int32_t, std::map<std::string, std::string>>;
  return StartMethod<Result, std::string>(env, info, kHumidify, [](bool logEnabled, std::string name) {
    std::map<std::string, std::string> table;
    int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
      char* text = s.Call<BidiSlot::zubbidi_fetch_humidify_schedule>();
      // The library's text has to be dealt with on both paths. After a failed call it is given
      // straight back without being read; after a good one it goes to TakeLibraryText, and nothing
      // is freed here.
      if (s.Code() != 0) {
        s.Table().Function<BidiSlot::zubbidi_free_string>()(text);
        return;
      }
      std::string json = TakeLibraryText(s, text);
      JsonParseResult parsed = parse_json_text(json);
      if (!parsed.value) return;  // not JSON: an empty table
      // Logs the document before its shape is examined, so the log shows what the printer sent
      // even when the checks below reject it.
      LogOperation(logEnabled, kSource, 66, [&] {
        return OperationLogMessage("fetch_humidify_schedule json=").Text(WriteJsonText(*parsed.value)).Str();
      });
      // Valid JSON such as [1, 2] or 7 ends here with an empty table.
      if (!parsed.value->is_object()) return;
      for (const auto& [key, member] : parsed.value->items()) {
        // Stricter than the check above: one member that is not a string fails the whole
        // operation. {"0": "08:00,17:00", "1": 5} is refused rather than returned without its "1".
        if (!member.is_string()) throw OperationFailure();
        table.emplace(key, member.get_ref<const std::string&>());
      }
    });
    LogOperation(logEnabled, kSource, 77, [&] {
      return OperationLogMessage("fetch_humidify_schedule printer_name=")
          .Text(name).Add(" error=", code).Add(" humidify_schedules=", FormatTextTable(table)).Str();
    });
    return Result{code, std::move(table)};
  });
}

// The schedule has been converted before this lambda runs, but whether it fits the library's
// record is settled only inside the operation.
napi_value UpdateHumidifySchedule(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, HumidifySchedules>(
      env, info, kHumidify, [](bool logEnabled, std::string name, HumidifySchedules schedules) {
        // The callback returns nothing and a skipped library call sets no code, so this flag
        // carries the refusal out to where the final code is chosen.
        bool countRefused = false;
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          // Examined only once the printer is open: a failed open resolves with its code alone.
          zubbidi_humidify_schedule_tag record{};
          // The record starts zeroed, so slots that are not filled stay zero. Filling comes before
          // the count check, so a schedule that cannot be put in the record fails as such even
          // when its count is 8.
          if (!FillHumidifyScheduleRecord(schedules, record)) throw OperationFailure();
          // Tests for 8 alone. Any other count that the filling step lets through is sent on for
          // the library to judge.
          if (schedules.count == kCountBeyondEntries) {
            countRefused = true;
            return;
          }
          s.Call<BidiSlot::zubbidi_update_humidify_schedule>(&record);
        });
        // Only a code of 0 is replaced, so an error from the operation itself is not hidden. With
        // a count of 8 the caller gets 1000 if all else went well, but a code of 5 would stay 5.
        if (countRefused && code == 0) code = kArgumentRefused;
        LogOperation(logEnabled, kSource, 119, [&] {
          return OperationLogMessage("update_humidify_schedule printer_name=")
              .Text(name).Add(" schedule_map=", format_humidify_schedules(schedules)).Add(" error=", code).Str();
        });
        return code;
      });
}

// Resolves with the code and the setting. Since 0 is also what a failure gives, the caller must
// look at the code before using the value.
napi_value FetchHumidifyExtension(napi_env env, napi_callback_info info) {
  using Result = std::tuple<int32_t, int32_t>;
  return StartMethod<Result, std::string>(env, info, kHumidify, [](bool logEnabled, std::string name) {
    int32_t value = 0;
    int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
      int32_t fetched = s.Call<BidiSlot::zubbidi_fetch_humidify_extension>();
      // What the call returns counts only if the session reports no error.
      if (s.Code() == 0) value = fetched;
    });
    // The final code covers the whole operation, so it can be nonzero although the fetch itself
    // succeeded. Clearing here keeps the rule that a nonzero code comes with the value 0.
    if (code != 0) value = 0;
    LogOperation(logEnabled, kSource, 141, [&] {
      return OperationLogMessage("fetch_humidify_extension printer_name=")
          .Text(name).Add(" error=", code).Add(" config=", value).Str();
    });
    return Result{code, value};
  });
}

napi_value UpdateHumidifyExtension(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int32_t>(
      env, info, kHumidify, [](bool logEnabled, std::string name, int32_t param) {
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          // The setting is handed on unchanged; no range is applied to it in this method.
          s.Call<BidiSlot::zubbidi_update_humidify_extension>(param);
        });
        LogOperation(logEnabled, kSource, 157, [&] {
          return OperationLogMessage("update_humidify_extension printer_name=")
              .Text(name).Add(" param=", param).Add(" error=", code).Str();
        });
        return code;
      });
}

// Runs during static initialisation, so the class is registered without any function here being
// called.
[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"Humidify",
                                Construct,
                                {
                                    PrototypeMethod("fetchHumidifyExtension", FetchHumidifyExtension),
                                    PrototypeMethod("fetchHumidifySchedule", FetchHumidifySchedule),
                                    PrototypeMethod("updateHumidifyExtension", UpdateHumidifyExtension),
                                    PrototypeMethod("updateHumidifySchedule", UpdateHumidifySchedule),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings

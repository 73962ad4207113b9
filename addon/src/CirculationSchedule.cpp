// The class CirculationSchedule: reads and writes the white-ink circulation schedule, up to eight
// start times a day, each run as a normal or a long circulation. The JavaScript form is a plain
// object whose property names are the times ("08:30") and whose values are true for a long run.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "CirculationScheduleKey.h"
#include "ClassRegistry.h"
#include "JsonText.h"
#include "MethodArguments.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"
#include "ScheduleRecords.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kCirculationSchedule{"CirculationSchedule", {0x3a57c0e2d19b84f6ULL, 0xe4208b6fa13c975dULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\circulation_schedule";
// The rejection of a library document that is not an object of texts.
constexpr const char* kUnexpectedValue = "Unexpected value in circulation schedule";

// The schedule-map argument; the map keeps its keys in ascending byte order.
struct ScheduleMapArgument {
  std::map<std::string, bool> entries;
};

std::string Backticked(const std::string& key) { return "`" + key + "`"; }

// Every enumerable string-keyed property, those of the prototypes included; an undefined value
// leaves its key out, anything else must read as a boolean.
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, ScheduleMapArgument& out) {
  napi_value names = nullptr;
  napi_status status = napi_get_property_names(env, value, &names);
  if (status != napi_ok) return NativeError(status, "Failed to get property names of given object");
  uint32_t length = 0;
  status = napi_get_array_length(env, names, &length);
  if (status != napi_ok) return NativeError(status, "Failed to get property names of given object");
  out.entries.clear();
  for (uint32_t i = 0; i < length; ++i) {
    napi_value name = nullptr;
    status = napi_get_element(env, names, i, &name);
    if (status != napi_ok) return NativeError(status, "Failed to get property names of given object");
    std::string key;
    if (auto error = zubbidi_bindings::ConvertArgument(env, name, key)) return error;
    napi_value keyValue = nullptr;
    status = napi_create_string_utf8(env, key.data(), key.size(), &keyValue);
    if (status != napi_ok) return NativeError(status, "Failed to create property key with " + Backticked(key));
    napi_value property = nullptr;
    status = napi_get_property(env, value, keyValue, &property);
    if (status != napi_ok) return NativeError(status, "Failed to get property with field " + Backticked(key));
    napi_valuetype type = napi_undefined;
    status = napi_typeof(env, property, &type);
    if (status != napi_ok) return NativeError(status, "");
    if (type == napi_undefined) continue;
    bool isLong = false;
    if (auto error = zubbidi_bindings::ConvertArgument(env, property, isLong)) return error;
    out.entries.insert_or_assign(std::move(key), isLong);
  }
  return std::nullopt;
}

napi_value Construct(napi_env env, napi_callback_info info) {
  return ConstructFlagObject(env, info, kCirculationSchedule);
}

// The library's document: an object whose members are texts; a member is a long run exactly when
// its text is "long". Anything else in the document ends the operation with the fixed text.
std::map<std::string, bool> ScheduleFromDocument(const nlohmann::json& document) {
  if (!document.is_object()) throw OperationFailure(kUnexpectedValue);
  std::map<std::string, bool> schedule;
  for (const auto& [key, member] : document.items()) {
    if (!member.is_string()) throw OperationFailure(kUnexpectedValue);
    schedule.emplace(key, member.get_ref<const std::string&>() == "long");
  }
  return schedule;
}

napi_value FetchCirculationSchedule(napi_env env, napi_callback_info info) {
  using Result = std::tuple<int32_t, std::map<std::string, bool>>;
  return StartMethod<Result, std::string>(
      env, info, kCirculationSchedule, [](bool logEnabled, std::string name) {
        std::map<std::string, bool> schedule;
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          char* text = s.Call<BidiSlot::zubbidi_fetch_circulation_schedule>();
          if (s.Code() != 0) {
            s.Table().Function<BidiSlot::zubbidi_free_string>()(text);
            return;
          }
          std::string json = TakeLibraryText(s, text);
          JsonParseResult parsed = parse_json_text(json);
          if (!parsed.value) return;  // not JSON: an empty schedule
          LogOperation(logEnabled, kSource, 38, [&] {
            return OperationLogMessage("fetch_circulation_schedule json=").Text(WriteJsonText(*parsed.value)).Str();
          });
          schedule = ScheduleFromDocument(*parsed.value);
        });
        LogOperation(logEnabled, kSource, 46, [&] {
          return OperationLogMessage("fetch_circulation_schedule printer_name=")
              .Text(name).Add(" error=", code).Add(" schedule_map=", FormatCirculationScheduleMap(schedule)).Str();
        });
        return Result{code, std::move(schedule)};
      });
}

napi_value UpdateCirculationSchedule(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, ScheduleMapArgument>(
      env, info, kCirculationSchedule, [](bool logEnabled, std::string name, ScheduleMapArgument schedule) {
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          // Examined only once the printer is open: a failed open resolves with its code alone.
          auto entries = CirculationScheduleEntries(schedule.entries);
          zubbidi_circulation_schedule_tag record{};
          if (!entries || !FillCirculationScheduleRecord(*entries, record)) throw OperationFailure();
          s.Call<BidiSlot::zubbidi_update_circulation_schedule>(&record);
        });
        LogOperation(logEnabled, kSource, 90, [&] {
          return OperationLogMessage("update_circulation_schedule printer_name=")
              .Text(name).Add(" schedule_map=", FormatCirculationScheduleMap(schedule.entries))
              .Add(" error=", code).Str();
        });
        return code;
      });
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"CirculationSchedule",
                                Construct,
                                {
                                    PrototypeMethod("fetchCirculationSchedule", FetchCirculationSchedule),
                                    PrototypeMethod("updateCirculationSchedule", UpdateCirculationSchedule),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings

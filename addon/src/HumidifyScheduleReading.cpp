/*
 * Turns the JavaScript object given to the humidify update into a HumidifySchedules value. The
 * count is read first, then the list, whose elements each pass through read_humidify_schedule and
 * its five field reads. Every step returns an empty optional on success and otherwise a
 * NativeError, which stops the reading at once. On the way out, callers append where the error
 * arose, so the innermost place stands first in the message. The schedule and list readers fill a
 * local value and assign `out` last, so a failure leaves the caller's object as it was.
 */
#include "HumidifyScheduleReading.h"

#include <string>
#include <utility>
#include <vector>

#include "MethodArguments.h"

namespace zubbidi_bindings {

namespace {

std::string Backticked(const char* name) { return std::string("`") + name + "`"; }

// Suffixes add up: a weekday that fails to convert ends in " on HumidifySchedule.weekday on
// HumidifySchedules.schedules".
NativeError WithSuffix(NativeError error, const std::string& suffix) {
  error.message += suffix;
  return error;
}

// A property of `value`: set in `out`, or left null when its type is undefined (absent).
std::optional<NativeError> ReadProperty(napi_env env, napi_value value, const char* name, napi_value& out) {
  napi_value key = nullptr;
  napi_status status = napi_create_string_utf8(env, name, NAPI_AUTO_LENGTH, &key);
  if (status != napi_ok) return NativeError(status, "Failed to create property key with " + Backticked(name));
  napi_value property = nullptr;
  // Reading a property can run a JavaScript getter, so this may fail through an exception thrown
  // there as well as through an unsuitable `value`.
  status = napi_get_property(env, value, key, &property);
  if (status != napi_ok) return NativeError(status, "Failed to get property with field " + Backticked(name));
  napi_valuetype type = napi_undefined;
  status = napi_typeof(env, property, &type);
  if (status != napi_ok) return NativeError(status, "");
  // Only undefined counts as absent. A null, 0 or empty string is a value that is present, and the
  // conversion decides whether it will do.
  out = type == napi_undefined ? nullptr : property;
  return std::nullopt;
}

NativeError MissingField(const char* name) { return NativeError(napi_invalid_arg, "Missing field " + Backticked(name)); }

// Reads, checks presence and converts one field; read and conversion failures get `suffix`.
template <typename Field>
std::optional<NativeError> ReadField(napi_env env, napi_value value, const char* name, const std::string& suffix,
                                     Field& out) {
  napi_value property = nullptr;
  if (auto error = ReadProperty(env, value, name, property)) return WithSuffix(std::move(*error), suffix);
  // Gets no suffix here, since the message already names the field. Inside a list the outer one is
  // still added: "Missing field `stopHours` on HumidifySchedules.schedules".
  if (property == nullptr) return MissingField(name);
  // The type of `out` selects the conversion, so the declared type of the struct's field decides
  // what JavaScript value is accepted.
  if (auto error = ConvertArgument(env, property, out)) return WithSuffix(std::move(*error), suffix);
  return std::nullopt;
}

std::optional<NativeError> ReadScheduleList(napi_env env, napi_value value, std::vector<HumidifySchedule>& out) {
  bool isArray = false;
  napi_status status = napi_is_array(env, value, &isArray);
  if (status != napi_ok) return NativeError(status, "Failed to check given napi value is array");
  // Here the status was good and only the answer was no, so the error code has to be supplied by
  // hand.
  if (!isArray) return NativeError(napi_invalid_arg, "Given napi value is not an array");
  uint32_t length = 0;
  status = napi_get_array_length(env, value, &length);
  if (status != napi_ok) return NativeError(status, "Failed to get Array length");
  std::vector<HumidifySchedule> entries;
  entries.reserve(length);
  for (uint32_t i = 0; i < length; ++i) {
    napi_value element = nullptr;
    status = napi_get_element(env, value, i, &element);
    if (status != napi_ok) return NativeError(status, "Failed to get element with index `" + std::to_string(i) + "`");
    HumidifySchedule entry{};
    // A hole in the array arrives as undefined and fails on its first property, `weekday`. One bad
    // element refuses the whole list.
    if (auto error = read_humidify_schedule(env, element, entry)) return error;  // `entries` goes with it
    entries.push_back(entry);
  }
  out = std::move(entries);
  return std::nullopt;
}

}  // namespace

// Fields are read in a fixed order, so with several bad ones the first in this order is reported.
// Presence and type are settled here, not whether an hour or minute is in range.
std::optional<NativeError> read_humidify_schedule(napi_env env, napi_value value, HumidifySchedule& out) {
  const std::string on = " on HumidifySchedule.";
  HumidifySchedule entry{};
  if (auto e = ReadField(env, value, "weekday", on + "weekday", entry.weekday)) return e;
  if (auto e = ReadField(env, value, "startHours", on + "startHours", entry.start_hours)) return e;
  if (auto e = ReadField(env, value, "startMinutes", on + "startMinutes", entry.start_minutes)) return e;
  if (auto e = ReadField(env, value, "stopHours", on + "stopHours", entry.stop_hours)) return e;
  if (auto e = ReadField(env, value, "stopMinutes", on + "stopMinutes", entry.stop_minutes)) return e;
  out = entry;
  return std::nullopt;
}

// The count and the length of the list are not compared here; both are passed on as given. An
// empty array is accepted and gives an empty list, while a missing one is an error.
std::optional<NativeError> read_humidify_schedules(napi_env env, napi_value value, HumidifySchedules& out) {
  HumidifySchedules schedules{};
  if (auto e = ReadField(env, value, "count", " on HumidifySchedules.count", schedules.count)) return e;
  const std::string onList = " on HumidifySchedules.schedules";
  napi_value list = nullptr;
  // ReadField cannot be used whole for the list, because its elements need ReadScheduleList
  // instead of ConvertArgument; its three steps are therefore written out.
  if (auto e = ReadProperty(env, value, "schedules", list)) return WithSuffix(std::move(*e), onList);
  if (list == nullptr) return MissingField("schedules");
  if (auto e = ReadScheduleList(env, list, schedules.schedules)) return WithSuffix(std::move(*e), onList);
  out = std::move(schedules);
  return std::nullopt;
}

}  // namespace zubbidi_bindings

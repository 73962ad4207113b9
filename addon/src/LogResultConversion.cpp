/*
 * Builds JavaScript values from the native log results: plain objects for log entries and parts
 * logs, a pair for a split text. ObjectOf fills both kinds of object, and each property's maker
 * calls the ToJavaScript overload that fits the field's type. The first failure ends the
 * conversion and its error takes the place of the half-filled object.
 */
#include "LogResultConversion.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace zubbidi_bindings {

namespace {

// A new object with the given properties set in order, each value made by its function.
Converted ObjectOf(napi_env env, std::initializer_list<std::pair<const char*, std::function<Converted()>>> properties) {
  napi_value object = nullptr;
  napi_status status = napi_create_object(env, &object);
  if (status != napi_ok) return Failed(status, "Failed to create object");
  for (const auto& [name, make] : properties) {
    // The value is made only when its turn comes, so after a failure no later maker runs.
    Converted converted = make();
    if (std::holds_alternative<NativeError>(converted)) return converted;
    status = napi_set_named_property(env, object, name, std::get<napi_value>(converted));
    if (status != napi_ok) return Failed(status, std::string("Failed to set property `") + name + "`");
  }
  return object;
}

}  // namespace

Converted ToJavaScript(napi_env env, const LogEntry& entry) {
  // The makers capture by reference, which holds because ObjectOf runs them before it returns.
  return ObjectOf(env, {{"timestamp", [&] { return ToJavaScript(env, entry.timestamp); }},
                        {"index", [&] { return ToJavaScript(env, entry.index); }},
                        {"kind", [&] { return ToJavaScript(env, entry.kind); }},
                        {"level", [&] { return ToJavaScript(env, entry.level); }},
                        {"code", [&] { return ToJavaScript(env, entry.code); }},
                        {"properties", [&] { return ToJavaScript(env, entry.properties); }}});
}

Converted ToJavaScript(napi_env env, const PartsLog& partsLog) {
  return ObjectOf(env, {{"logSize", [&] { return ToJavaScript(env, partsLog.log_size); }},
                        {"digits18Code", [&] { return ToJavaScript(env, partsLog.digits_18_code); }},
                        {"serialNumber", [&] { return ToJavaScript(env, partsLog.serial_number); }}});
}

Converted ToJavaScript(napi_env env, const SplitLogText& piece) {
  // Text "abc" with time 5 becomes ["abc", 5].
  return ToJavaScript(env, std::tuple<std::string, uint32_t>(piece.text, piece.time));
}

}  // namespace zubbidi_bindings

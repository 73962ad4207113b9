// The argument kinds of the classes' methods and constructors, read on the JavaScript thread into
// native values. A value of the wrong kind gives a NativeError with the status Node-API reported;
// a number outside a narrow kind's range gives GenericFailure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <node_api.h>

#include "NativeError.h"

namespace zubbidi_bindings {

// "Undefined", "Null", "Boolean", "Number", "String", "Symbol", "Object", "Function", "External",
// or "Unknown" for any other kind.
const char* JavaScriptTypeName(napi_env env, napi_value value);

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, bool& out);
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, std::string& out);
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, std::optional<std::string>& out);
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, int32_t& out);
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, uint32_t& out);
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, int16_t& out);
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, uint16_t& out);
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, int8_t& out);
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, uint8_t& out);

// An array whose elements are each read as K.
template <typename K>
std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, std::vector<K>& out) {
  bool isArray = false;
  napi_status status = napi_is_array(env, value, &isArray);
  if (status != napi_ok) return NativeError(status, "Failed to check given napi value is array");
  if (!isArray) return NativeError(napi_invalid_arg, "Given napi value is not an array");
  uint32_t length = 0;
  status = napi_get_array_length(env, value, &length);
  if (status != napi_ok) return NativeError(status, "Failed to get Array length");
  out.clear();
  out.reserve(length);
  for (uint32_t i = 0; i < length; ++i) {
    napi_value element = nullptr;
    status = napi_get_element(env, value, i, &element);
    if (status != napi_ok) return NativeError(status, "Failed to get element with index `" + std::to_string(i) + "`");
    K converted{};
    if (auto error = ConvertArgument(env, element, converted)) return error;
    out.push_back(std::move(converted));
  }
  return std::nullopt;
}

}  // namespace zubbidi_bindings

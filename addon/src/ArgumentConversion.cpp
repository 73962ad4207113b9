/*
 * Converts Node-API values to native ones and reports failure through the return value: an empty
 * optional means success, otherwise the NativeError holds the Node-API status. When a conversion
 * fails, the message names the JavaScript type that was passed, which TypeName looks up only then.
 */
#include "ArgumentConversion.h"

namespace zubbidi_bindings {

namespace {

// Serves error messages, so a failing lookup yields "unknown" instead of a second error.
const char* TypeName(napi_env env, napi_value value) {
  napi_valuetype type = napi_undefined;
  if (napi_typeof(env, value, &type) != napi_ok) return "unknown";
  switch (type) {
    case napi_undefined: return "undefined";
    case napi_null: return "null";
    case napi_boolean: return "boolean";
    case napi_number: return "number";
    case napi_string: return "string";
    case napi_symbol: return "symbol";
    case napi_object: return "object";
    case napi_function: return "function";
    case napi_external: return "external";
    case napi_bigint: return "bigint";
  }
  return "unknown";
}

}  // namespace

std::optional<NativeError> ReadCallArguments(napi_env env, napi_callback_info info, size_t count,
                                             CallArguments& arguments) {
  // Goes in as the capacity of the array and comes back as the number passed. The count must not
  // exceed the 8 slots of CallArguments, because Node-API fills that many, using undefined for
  // missing arguments.
  size_t given = count;
  napi_status status = napi_get_cb_info(env, info, &given, arguments.values, &arguments.self, nullptr);
  if (status != napi_ok) return NativeError(status, "Failed to initialize napi function call.");
  return std::nullopt;
}

std::optional<NativeError> ReadBool(napi_env env, napi_value value, bool& out) {
  napi_status status = napi_get_value_bool(env, value, &out);
  if (status != napi_ok) {
    return NativeError(status, std::string("Failed to convert napi value of type `") + TypeName(env, value) +
                                   "` into `bool`");
  }
  return std::nullopt;
}

std::optional<NativeError> ReadString(napi_env env, napi_value value, std::string& out) {
  size_t length = 0;
  // Without a buffer this call only measures the text, in bytes and without the terminator.
  napi_status status = napi_get_value_string_utf8(env, value, nullptr, 0, &length);
  if (status == napi_ok) {
    // Node-API also writes a terminating null: "abc" has length 3, needs 4 bytes and is cut back
    // to 3 below.
    out.assign(length + 1, '\0');
    status = napi_get_value_string_utf8(env, value, out.data(), out.size(), &length);
    out.resize(length);
  }
  if (status != napi_ok) {
    return NativeError(status, std::string("Failed to convert napi value of type `") + TypeName(env, value) +
                                   "` into `String`");
  }
  return std::nullopt;
}

}  // namespace zubbidi_bindings

/*
 * Reads JavaScript arguments into native values through one ConvertArgument overload per target
 * type, which callers pick by the type of `out`. Each overload returns nullopt on success and
 * otherwise an error that names the kind it wanted. Node-API checks the kind and reads numbers as
 * 32 bits; the 8-bit and 16-bit overloads then go through ConvertNarrow, which adds a range check.
 * After an error the content of `out` must not be used.
 */
#include "MethodArguments.h"

#include <limits>
#include <type_traits>

namespace zubbidi_bindings {

// Serves the error texts, so it has no failure result of its own: if the kind can't be read the
// text still gets "Unknown". A BigInt also ends there. The names are literals, so the caller frees
// nothing.
const char* JavaScriptTypeName(napi_env env, napi_value value) {
  napi_valuetype type = napi_undefined;
  if (napi_typeof(env, value, &type) != napi_ok) return "Unknown";
  switch (type) {
    case napi_undefined: return "Undefined";
    case napi_null: return "Null";
    case napi_boolean: return "Boolean";
    case napi_number: return "Number";
    case napi_string: return "String";
    case napi_symbol: return "Symbol";
    case napi_object: return "Object";
    case napi_function: return "Function";
    case napi_external: return "External";
    default: return "Unknown";
  }
}

namespace {

NativeError NotANumber(napi_env env, napi_value value, napi_status status, const char* kind) {
  return NativeError(status, std::string("Expected a number convertible to ") + kind + ", got " +
                                 JavaScriptTypeName(env, value));
}

template <typename Wide>
NativeError DoesNotFit(Wide number, const char* kind) {
  return NativeError(napi_generic_failure,
                     "The number " + std::to_string(number) + " does not fit into " + kind);
}

// Reads a 32-bit number and narrows it to Narrow, whose kind `kind` names in the texts.
template <typename Narrow>
std::optional<NativeError> ConvertNarrow(napi_env env, napi_value value, Narrow& out, const char* kind) {
  // The signedness of Narrow picks the 32-bit read, so that negative numbers reach the range check
  // of the signed kinds as they are.
  if constexpr (std::is_signed_v<Narrow>) {
    int32_t number = 0;
    napi_status status = napi_get_value_int32(env, value, &number);
    if (status != napi_ok) return NotANumber(env, value, status, kind);
    // For int8_t the range is -128 to 127: 127 passes, while 128 gives GenericFailure instead of
    // wrapping to -128 in the cast.
    if (number < std::numeric_limits<Narrow>::min() || number > std::numeric_limits<Narrow>::max()) {
      return DoesNotFit(number, kind);
    }
    out = static_cast<Narrow>(number);
  } else {
    uint32_t number = 0;
    napi_status status = napi_get_value_uint32(env, value, &number);
    if (status != napi_ok) return NotANumber(env, value, status, kind);
    // Only the upper bound needs a test, as the number is already unsigned. For uint8_t, 255
    // passes and 256 fails; -1 arrives from Node-API as 4294967295 and fails with that number in
    // the text.
    if (number > std::numeric_limits<Narrow>::max()) return DoesNotFit(number, kind);
    out = static_cast<Narrow>(number);
  }
  return std::nullopt;
}

}  // namespace

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, bool& out) {
  // Nothing is coerced: 0, "" or undefined is an error here, not false.
  napi_status status = napi_get_value_bool(env, value, &out);
  if (status != napi_ok) {
    return NativeError(status, std::string("Expected a boolean, got ") + JavaScriptTypeName(env, value));
  }
  return std::nullopt;
}

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, std::string& out) {
  size_t length = 0;
  // Without a buffer Node-API reports only the length in UTF-8 bytes, leaving out the terminating
  // zero.
  napi_status status = napi_get_value_string_utf8(env, value, nullptr, 0, &length);
  if (status == napi_ok) {
    // The second call also writes a terminating zero, so the buffer needs one byte more, which the
    // resize then cuts off. For "é" the length is 2, the buffer 3 bytes and the final string 2.
    out.assign(length + 1, '\0');
    status = napi_get_value_string_utf8(env, value, out.data(), out.size(), &length);
    out.resize(length);
  }
  if (status != napi_ok) {
    return NativeError(status, std::string("Expected a string, got ") + JavaScriptTypeName(env, value));
  }
  return std::nullopt;
}

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, std::optional<std::string>& out) {
  napi_valuetype type = napi_undefined;
  napi_status status = napi_typeof(env, value, &type);
  if (status != napi_ok) return NativeError(status, "Expected an optional string, got Unknown");
  // An argument the caller left out arrives as undefined, so it counts as absent just like null.
  // An empty string is a present value.
  if (type == napi_undefined || type == napi_null) {
    out.reset();
    return std::nullopt;
  }
  std::string text;
  if (auto error = ConvertArgument(env, value, text)) return error;
  out = std::move(text);
  return std::nullopt;
}

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, int32_t& out) {
  napi_status status = napi_get_value_int32(env, value, &out);
  if (status != napi_ok) return NotANumber(env, value, status, "a signed 32-bit integer");
  return std::nullopt;
}

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, uint32_t& out) {
  napi_status status = napi_get_value_uint32(env, value, &out);
  if (status != napi_ok) return NotANumber(env, value, status, "an unsigned 32-bit integer");
  return std::nullopt;
}

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, int16_t& out) {
  return ConvertNarrow(env, value, out, "a signed 16-bit integer");
}

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, uint16_t& out) {
  return ConvertNarrow(env, value, out, "an unsigned 16-bit integer");
}

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, int8_t& out) {
  return ConvertNarrow(env, value, out, "a signed 8-bit integer");
}

std::optional<NativeError> ConvertArgument(napi_env env, napi_value value, uint8_t& out) {
  return ConvertNarrow(env, value, out, "an unsigned 8-bit integer");
}

}  // namespace zubbidi_bindings

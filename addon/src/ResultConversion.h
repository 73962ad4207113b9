// Turns an operation's result into the JavaScript value its promise resolves to, on the
// JavaScript thread. A result of the code alone is a number; lists and tuples are arrays in their
// order; an absent optional is null; a text-keyed map is a plain object. The first Node-API call
// that fails stops the conversion, and its NativeError names the step.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <node_api.h>

#include "NativeError.h"

namespace zubbidi_bindings {

using Converted = std::variant<napi_value, NativeError>;

// Wraps the status and text in the error alternative, so callers can return it directly as a
// Converted.
inline Converted Failed(napi_status status, std::string message) { return NativeError(status, std::move(message)); }

template <typename T>
Converted ToJavaScript(napi_env env, const T& value);

namespace result_conversion {

// The value a Node-API creation call made, or its failure; `make(&value)` returns the status.
template <typename Make>
Converted Made(Make&& make) {
  // `value` is returned only when the status is napi_ok, so a successful result never carries the
  // initial null from a failed call.
  napi_value value = nullptr;
  napi_status status = make(&value);
  if (status != napi_ok) return Failed(status, "Failed to convert the result into a napi value");
  return value;
}

// An array of `count` elements, element i made by `element(i)`.
template <typename Element>
Converted Array(napi_env env, std::size_t count, Element&& element) {
  // A count of 0 skips the loop and gives an empty array, not null.
  napi_value array = nullptr;
  napi_status status = napi_create_array_with_length(env, count, &array);
  if (status != napi_ok) return Failed(status, "Failed to create array");
  for (std::size_t i = 0; i < count; ++i) {
    Converted converted = element(i);
    // The element's own error is passed on unchanged, so for nested lists the message names the
    // innermost step that failed. The partly filled array is abandoned.
    if (std::holds_alternative<NativeError>(converted)) return converted;
    status = napi_set_element(env, array, static_cast<uint32_t>(i), std::get<napi_value>(converted));
    if (status != napi_ok) return Failed(status, "Failed to set element with index `" + std::to_string(i) + "`");
  }
  return array;
}

// These traits are false by default and true only for the exact container in the specialization.
// ToJavaScript uses them to choose a branch at compile time.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsTuple : std::false_type {};
template <typename... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsTextMap : std::false_type {};
template <typename T>
struct IsTextMap<std::map<std::string, T>> : std::true_type {};
// A list of text-keyed pairs also counts as a map, which lets a result keep its entries in a
// chosen order. It matches IsVector too, so ToJavaScript must test IsTextMap first; otherwise
// std::pair would reach the static_assert.
template <typename T>
struct IsTextMap<std::vector<std::pair<std::string, T>>> : std::true_type {};

}  // namespace result_conversion

template <typename T>
Converted ToJavaScript(napi_env env, const T& value) {
  using namespace result_conversion;
  // Types are matched exactly, with no implicit widening between branches. An int64_t or a double,
  // for example, matches none of them and stops the build.
  if constexpr (std::is_same_v<T, bool>) {
    return Made([&](napi_value* out) { return napi_get_boolean(env, value, out); });
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, int8_t>) {
    // Narrow signed types widen to int32_t with their sign, so an int8_t of -2 becomes the number
    // -2.
    return Made([&](napi_value* out) { return napi_create_int32(env, value, out); });
  } else if constexpr (std::is_same_v<T, uint32_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, uint8_t>) {
    return Made([&](napi_value* out) { return napi_create_uint32(env, value, out); });
  } else if constexpr (std::is_same_v<T, std::string>) {
    // The explicit length keeps text after an embedded NUL, which a terminated string would lose.
    return Made([&](napi_value* out) { return napi_create_string_utf8(env, value.data(), value.size(), out); });
  } else if constexpr (std::is_same_v<T, std::array<uint8_t, 4>>) {
    return Array(env, 4, [&](std::size_t i) { return ToJavaScript(env, value[i]); });
  } else if constexpr (IsOptional<T>::value) {
    // Null is returned before the dereference below, which needs a value to be present.
    if (!value) return Made([&](napi_value* out) { return napi_get_null(env, out); });
    return ToJavaScript(env, *value);
  } else if constexpr (IsTextMap<T>::value) {
    napi_value result = nullptr;
    napi_status status = napi_create_object(env, &result);
    if (status != napi_ok) return Failed(status, "Failed to create object");
    // Properties are set in iteration order, and a repeated key overwrites the earlier entry: the
    // pairs (a, 1), (b, 2), (a, 3) give {a: 3, b: 2}.
    for (const auto& [key, entry] : value) {
      napi_value name = nullptr;
      status = napi_create_string_utf8(env, key.data(), key.size(), &name);
      if (status != napi_ok) return Failed(status, "Failed to convert the result into a napi value");
      Converted converted = ToJavaScript(env, entry);
      if (std::holds_alternative<NativeError>(converted)) return converted;
      status = napi_set_property(env, result, name, std::get<napi_value>(converted));
      if (status != napi_ok) return Failed(status, "Failed to set property `" + key + "`");
    }
    return result;
  } else if constexpr (IsVector<T>::value) {
    return Array(env, value.size(), [&](std::size_t i) { return ToJavaScript(env, value[i]); });
  } else if constexpr (IsTuple<T>::value) {
    return std::apply(
        [&](const auto&... members) {
          // Tuple members differ in type and can't be indexed at run time, so each is wrapped in a
          // function of one common type. A tuple (0, "A1") yields two functions and becomes [0,
          // "A1"]. They refer to the members by reference, which holds because Array calls them
          // before returning.
          std::array<std::function<Converted()>, sizeof...(members)> elements = {
              [&]() { return ToJavaScript(env, members); }...};
          return Array(env, elements.size(), [&](std::size_t i) { return elements[i](); });
        },
        value);
  } else {
    // The condition depends on T, so it fails only when an unsupported type is actually converted,
    // not when the template is merely parsed.
    static_assert(sizeof(T) == 0, "no conversion for this result type");
  }
}

}  // namespace zubbidi_bindings

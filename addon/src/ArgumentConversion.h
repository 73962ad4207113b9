// Reading JavaScript arguments into native values on the JavaScript thread. A value of the wrong
// kind gives a NativeError whose status is the one Node-API reported (StringExpected, ...).
#pragma once

#include <optional>
#include <string>

#include <node_api.h>

#include "NativeError.h"

namespace zubbidi_bindings {

// The argument slots of a call: `count` values, a missing one read as `undefined`.
struct CallArguments {
  napi_value self = nullptr;
  napi_value values[8] = {};
};
std::optional<NativeError> ReadCallArguments(napi_env env, napi_callback_info info, size_t count,
                                             CallArguments& arguments);

std::optional<NativeError> ReadBool(napi_env env, napi_value value, bool& out);
std::optional<NativeError> ReadString(napi_env env, napi_value value, std::string& out);

}  // namespace zubbidi_bindings

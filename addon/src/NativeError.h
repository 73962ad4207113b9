// The one error record of the binding layer: a Node-API status, a message, an optional cause and
// optionally the JavaScript value the error stands for. It becomes a JavaScript Error whose
// `code` is the status name, for a thrown exception or a rejected promise.
#pragma once

#include <memory>
#include <string>

#include <node_api.h>

namespace zubbidi_bindings {

// "Ok", "InvalidArg", ... for the statuses 0 to 22; "Unknown" for any other.
const char* StatusName(int status);

struct NativeError {
  NativeError(int status, std::string message) : status(status), message(std::move(message)) {}
  // Stands for `value` of `env` (a thrown or handed-over JavaScript value); JavaScript thread only.
  static NativeError ForValue(napi_env env, napi_value value, int status, std::string message);

  NativeError(NativeError&& other) noexcept;
  NativeError& operator=(NativeError&&) = delete;
  NativeError(const NativeError&) = delete;
  NativeError& operator=(const NativeError&) = delete;
  // drop_native_error: the cause goes with it and the value reference is released.
  ~NativeError();

  int status;
  std::string message;
  std::unique_ptr<NativeError> cause;
  napi_env valueEnv = nullptr;
  napi_ref value = nullptr;
};

// Consumes the error: the Error object it stands for, or a new Error with `code` the status
// name, `message` the message and `cause` the converted cause.
napi_value NativeErrorToValue(napi_env env, NativeError error);

// Consumes the error and leaves an exception pending; an exception that is already pending wins.
void throw_native_error(napi_env env, NativeError error);

}  // namespace zubbidi_bindings

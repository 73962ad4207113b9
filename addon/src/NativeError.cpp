/*
 * Carries a failure to JavaScript while keeping track of the one reference a NativeError may hold.
 * Moving an error hands that reference on, and either NativeErrorToValue or the destructor
 * releases it. throw_native_error looks for a pending exception first and only then converts the
 * error, with its chain of causes, into a value to throw.
 */
#include "NativeError.h"

#include <array>
#include <utility>

namespace zubbidi_bindings {

const char* StatusName(int status) {
  // The position in the list is the status: 9 gives "GenericFailure", while -1 and 23 fail the
  // range check below. Dropping a name without lowering the size would leave a null pointer at the
  // end.
  static constexpr std::array<const char*, 23> kNames = {
      "Ok",          "InvalidArg",          "ObjectExpected",        "StringExpected",
      "NameExpected", "FunctionExpected",   "NumberExpected",        "BooleanExpected",
      "ArrayExpected", "GenericFailure",     "PendingException",      "Cancelled",
      "EscapeCalledTwice", "HandleScopeMismatch", "CallbackScopeMismatch", "QueueFull",
      "Closing",     "BigintExpected",      "DateExpected",          "ArrayBufferExpected",
      "DetachableArraybufferExpected", "WouldDeadlock", "NoExternalBuffersAllowed"};
  if (status < 0 || status >= static_cast<int>(kNames.size())) return "Unknown";
  return kNames[static_cast<std::size_t>(status)];
}

NativeError NativeError::ForValue(napi_env env, napi_value value, int status, std::string message) {
  NativeError error(status, std::move(message));
  // The initial count of 1 keeps the value alive until the reference is released. Without a
  // reference, the conversion falls back to status and message.
  if (napi_create_reference(env, value, 1, &error.value) == napi_ok) error.valueEnv = env;
  return error;
}

// Emptying the source leaves a single owner, so the two destructors don't release the same
// reference twice.
NativeError::NativeError(NativeError&& other) noexcept
    : status(other.status),
      message(std::move(other.message)),
      cause(std::move(other.cause)),
      valueEnv(std::exchange(other.valueEnv, nullptr)),
      value(std::exchange(other.value, nullptr)) {}

NativeError::~NativeError() {
  if (value != nullptr) {
    uint32_t count = 0;
    if (napi_reference_unref(valueEnv, value, &count) == napi_ok && count == 0) napi_delete_reference(valueEnv, value);
  }
}

napi_value NativeErrorToValue(napi_env env, NativeError error) {
  if (error.value != nullptr) {
    napi_value referenced = nullptr;
    bool isError = false;
    // Read before the release: the local handle keeps the value alive once the reference is gone.
    napi_get_reference_value(env, error.value, &referenced);
    uint32_t count = 0;
    if (napi_reference_unref(env, error.value, &count) == napi_ok && count == 0) napi_delete_reference(env, error.value);
    // `error` is destroyed on return, and its destructor would otherwise release the reference
    // again.
    error.value = nullptr;
    error.valueEnv = nullptr;
    // A value that is not an Error, such as a thrown plain object, falls through to a new Error.
    if (referenced != nullptr && napi_is_error(env, referenced, &isError) == napi_ok && isError) return referenced;
  }
  napi_value code = nullptr;
  napi_value message = nullptr;
  napi_value result = nullptr;
  napi_create_string_utf8(env, StatusName(error.status), NAPI_AUTO_LENGTH, &code);
  napi_create_string_utf8(env, error.message.data(), error.message.size(), &message);
  napi_create_error(env, code, message, &result);
  if (error.cause && result != nullptr) {
    napi_value cause = NativeErrorToValue(env, std::move(*error.cause));
    error.cause.reset();
    if (cause != nullptr) napi_set_named_property(env, result, "cause", cause);
  }
  return result;
}

void throw_native_error(napi_env env, NativeError error) {
  if (error.status == napi_pending_exception) return;
  bool pending = false;
  if (napi_is_exception_pending(env, &pending) == napi_ok && pending) {
    napi_value exception = nullptr;
    // Fetching the exception also clears it, so it has to be thrown again to stay pending; `error`
    // is dropped.
    if (napi_get_and_clear_last_exception(env, &exception) == napi_ok) napi_throw(env, exception);
    return;
  }
  napi_value value = NativeErrorToValue(env, std::move(error));
  if (value != nullptr) napi_throw(env, value);
}

}  // namespace zubbidi_bindings

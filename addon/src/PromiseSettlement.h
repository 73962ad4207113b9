// Carries one call's outcome from the worker that ran its operation to the JavaScript thread,
// where settle_promise resolves or rejects the call's promise. Each call owns one thread-safe
// function for this, with the promise's deferred as its context.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <node_api.h>

#include "NativeError.h"
#include "ResultConversion.h"

namespace zubbidi_bindings {

// The call's thread-safe function and whether Node-API has finalized it (the call settled, or
// the environment was torn down). A worker hands over only while it is not finalized.
struct CallChannel {
  std::mutex mutex;
  napi_threadsafe_function function = nullptr;
  bool finalized = false;
};

// Finalizer of a call's thread-safe function; `data` is a shared_ptr<CallChannel> it owns.
void finalize_call_channel(napi_env env, void* data, void* hint);

// One per call: the `this` reference, the outcome and the call's thread-safe function.
template <typename Result>
struct PendingSettlement {
  napi_ref self = nullptr;
  napi_threadsafe_function function = nullptr;
  std::optional<Result> result;
  std::optional<NativeError> error;
};

// Releases the `this` reference of a settling call; a failure breaks an invariant of the module.
void ReleaseThisReference(napi_env env, napi_ref self);

// Steps 4 to 6 of the settlement: release the thread-safe function, then reject with the pending
// error or resolve with `value`.
void FinishSettlement(napi_env env, napi_deferred deferred, napi_threadsafe_function function,
                      std::optional<NativeError> error, napi_value value);

// The thread-safe function's JavaScript-thread callback. Without an environment (teardown) it
// only frees the record.
template <typename Result>
void settle_promise(napi_env env, napi_value, void* context, void* data) {
  std::unique_ptr<PendingSettlement<Result>> pending(static_cast<PendingSettlement<Result>*>(data));
  if (env == nullptr || !pending) return;
  ReleaseThisReference(env, pending->self);
  std::optional<NativeError> error = std::move(pending->error);
  napi_value value = nullptr;
  if (!error) {
    if (pending->result) {
      Converted converted = ToJavaScript(env, *pending->result);
      if (auto* failure = std::get_if<NativeError>(&converted)) {
        error.emplace(std::move(*failure));
      } else {
        value = std::get<napi_value>(converted);
      }
    } else {
      error.emplace(napi_generic_failure, "Panic in async function");
    }
  }
  FinishSettlement(env, static_cast<napi_deferred>(context), pending->function, std::move(error), value);
}

// Hands `pending` to the call's thread-safe function (blocking mode, which never waits with an
// unlimited queue). A record the function refuses, or one whose function was already finalized,
// is freed here; only its `this` reference stays, which only the JavaScript thread can delete.
template <typename Result>
void HandOver(const std::shared_ptr<CallChannel>& channel, std::unique_ptr<PendingSettlement<Result>> pending) {
  std::lock_guard lock(channel->mutex);
  if (channel->finalized) return;
  if (napi_call_threadsafe_function(channel->function, pending.get(), napi_tsfn_blocking) == napi_ok) {
    pending.release();
  }
}

}  // namespace zubbidi_bindings

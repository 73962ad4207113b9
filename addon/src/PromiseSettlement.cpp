#include "PromiseSettlement.h"

namespace zubbidi_bindings {

void finalize_call_channel(napi_env, void* data, void*) {
  std::unique_ptr<std::shared_ptr<CallChannel>> channel(static_cast<std::shared_ptr<CallChannel>*>(data));
  std::lock_guard lock((*channel)->mutex);
  (*channel)->finalized = true;
}

void ReleaseThisReference(napi_env env, napi_ref self) {
  uint32_t count = 0;
  if (napi_reference_unref(env, self, &count) != napi_ok || napi_delete_reference(env, self) != napi_ok) {
    napi_fatal_error("settle_promise", NAPI_AUTO_LENGTH, "failed to delete napi ref", NAPI_AUTO_LENGTH);
  }
}

void FinishSettlement(napi_env env, napi_deferred deferred, napi_threadsafe_function function,
                      std::optional<NativeError> error, napi_value value) {
  napi_status status = napi_release_threadsafe_function(function, napi_tsfn_release);
  if (status != napi_ok) {
    error.emplace(status, "Failed to release threadsafe function");
    value = nullptr;
  }
  if (!error) {
    status = napi_resolve_deferred(env, deferred, value);
    if (status == napi_ok) return;
    // Node-API consumes the deferred before the resolution itself can fail (GenericFailure); only
    // a refusal before that (a pending exception, a closing environment) leaves it to reject.
    if (status == napi_generic_failure) return;
    error.emplace(status, "Resolve deferred value failed");
  }
  // A rejection that fails cannot be reported anywhere.
  napi_reject_deferred(env, deferred, NativeErrorToValue(env, std::move(*error)));
}

}  // namespace zubbidi_bindings

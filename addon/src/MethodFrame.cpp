/*
 * Implements the steps of a method call that don't depend on its result type, and the constructor
 * that gives such calls their receiver. The constructor tags and wraps a FlagObject;
 * BeginMethodCall later checks that tag and holds the receiver with a reference. StartMethodOn
 * then converts the arguments, calls CreateCallDeferred for the promise and passes the work to
 * SubmitOperation. Whoever fails between BeginMethodCall and the submission must drop the
 * receiver's reference.
 */
#include "MethodFrame.h"

namespace zubbidi_bindings {

namespace {

// The async resource name of every call's thread-safe function.
constexpr char kResolveDeferredName[] = "napi_resolve_deferred";

void FinalizeFlagObject(napi_env env, void* data, void*) {
  std::unique_ptr<FlagObject> object(static_cast<FlagObject*>(data));
  // napi_wrap handed this reference out, so it has to be deleted here; the object itself is freed
  // when the unique_ptr leaves scope.
  if (object->wrapper != nullptr) napi_delete_reference(env, object->wrapper);
}

}  // namespace

napi_value ThrowAndReturnNothing(napi_env env, NativeError error) {
  throw_native_error(env, std::move(error));
  return nullptr;
}

napi_value ConstructFlagObject(napi_env env, napi_callback_info info, const ClassIdentity& identity) {
  napi_value self = nullptr;
  napi_value argument = nullptr;
  size_t count = 1;
  napi_status status = napi_get_cb_info(env, info, &count, &argument, &self, nullptr);
  if (status != napi_ok) return ThrowAndReturnNothing(env, NativeError(status, "Failed to initialize napi function call."));
  bool logEnabled = false;
  // A missing argument is read as undefined and so throws; there is no default for the flag.
  if (auto error = ConvertArgument(env, argument, logEnabled)) return ThrowAndReturnNothing(env, std::move(*error));

  auto object = std::make_unique<FlagObject>();
  object->logEnabled = logEnabled;
  status = napi_type_tag_object(env, self, &identity.tag);
  // Wrapping comes last because it hands the pointer to the finalizer. If tagging failed after a
  // successful wrap, both the unique_ptr and the finalizer would free the object.
  if (status == napi_ok) status = napi_wrap(env, self, object.get(), FinalizeFlagObject, nullptr, &object->wrapper);
  if (status != napi_ok) {
    return ThrowAndReturnNothing(
        env, NativeError(status, std::string("Failed to initialize class `") + identity.name + "`"));
  }
  object.release();  // the finalizer frees it
  return self;
}

void DropThisReference(napi_env env, napi_ref self) {
  uint32_t count = 0;
  napi_reference_unref(env, self, &count);
  napi_delete_reference(env, self);
}

std::optional<NativeError> BeginMethodCall(napi_env env, napi_callback_info info, const ClassIdentity& identity,
                                           std::size_t count, napi_value* arguments, MethodCall& call) {
  napi_value self = nullptr;
  size_t given = count;
  napi_status status = napi_get_cb_info(env, info, &given, count == 0 ? nullptr : arguments, &self, nullptr);
  if (status != napi_ok) return NativeError(status, "Failed to initialize napi function call.");
  if (self == nullptr) return NativeError(napi_invalid_arg, "referenced ptr is null");
  // The count of 1 makes the reference strong, so the receiver can't be collected while a worker
  // still runs its operation.
  status = napi_create_reference(env, self, 1, &call.self);
  if (status != napi_ok) return NativeError(status, "failed to create napi ref");

  std::string unwrapText = std::string("Failed to unwrap exclusive reference of `") + identity.name + "` type from napi value";
  void* data = nullptr;
  status = napi_unwrap(env, self, &data);
  if (status == napi_ok) {
    // Unwrapping only shows that some native object is attached. The tag must match before the
    // cast, or an object of another class would be read as a FlagObject.
    bool matches = false;
    status = napi_check_object_type_tag(env, self, &identity.tag, &matches);
    if (status == napi_ok && !matches) status = napi_invalid_arg;
  }
  if (status != napi_ok || data == nullptr) {
    DropThisReference(env, call.self);
    // The caller returns at once on this error without dropping anything, so the reference is
    // released here and the field cleared.
    call.self = nullptr;
    return NativeError(status != napi_ok ? status : napi_invalid_arg, std::move(unwrapText));
  }
  call.object = static_cast<FlagObject*>(data);
  return std::nullopt;
}

std::optional<NativeError> CreateCallDeferred(napi_env env, napi_threadsafe_function_call_js settle,
                                              CallDeferred& deferred) {
  napi_deferred handle = nullptr;
  napi_status status = napi_create_promise(env, &handle, &deferred.promise);
  if (status != napi_ok) return NativeError(status, "Failed to create promise");
  napi_value name = nullptr;
  status = napi_create_string_utf8(env, kResolveDeferredName, sizeof kResolveDeferredName - 1, &name);
  if (status != napi_ok) return NativeError(status, "Failed to create async resource name");

  deferred.channel = std::make_shared<CallChannel>();
  // The finalizer gets its own shared_ptr on the heap, which keeps the channel alive until the
  // thread-safe function is finalized, even after the other owners are gone. If creation fails,
  // the unique_ptr frees it.
  auto finalizeData = std::make_unique<std::shared_ptr<CallChannel>>(deferred.channel);
  // No JavaScript function and no resource object; an unlimited queue, one owning thread; kept
  // referenced so that the event loop stays alive until the call settles.
  status = napi_create_threadsafe_function(env, nullptr, nullptr, name, 0, 1, finalizeData.get(), finalize_call_channel,
                                           handle, settle, &deferred.channel->function);
  if (status != napi_ok) return NativeError(status, "Failed to create threadsafe function");
  finalizeData.release();
  return std::nullopt;
}

void SubmitOperation(std::function<void()> task) {
  if (!ProcessTaskPool().Submit(std::move(task))) {
    // This ends the process. The promise already exists by now, and without the task nothing would
    // settle it.
    napi_fatal_error("SubmitOperation", NAPI_AUTO_LENGTH, "the task pool no longer takes tasks", NAPI_AUTO_LENGTH);
  }
}

}  // namespace zubbidi_bindings

// The frame every class method follows: read the receiver and a fixed number of arguments,
// check that the receiver is an object of the method's class, convert the arguments, create the
// promise with its thread-safe function, submit the operation to the task pool and return the
// promise at once. Any failure before the operation starts is thrown and leaves nothing behind.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include <node_api.h>

#include "MethodArguments.h"
#include "NativeError.h"
#include "OperationFailure.h"
#include "PromiseSettlement.h"
#include "Runtime.h"

namespace zubbidi_bindings {

// A class of the module: its JavaScript name and the tag its native objects carry.
struct ClassIdentity {
  const char* name;
  napi_type_tag tag;
};

// The native object of the one-boolean classes.
struct FlagObject {
  bool logEnabled = false;
  napi_ref wrapper = nullptr;
};

// A method on a class's prototype: writable, enumerable and configurable, not static.
inline napi_property_descriptor PrototypeMethod(const char* name, napi_callback callback) {
  return napi_property_descriptor{
      name,    nullptr, callback, nullptr, nullptr, nullptr,
      static_cast<napi_property_attributes>(napi_writable | napi_enumerable | napi_configurable), nullptr};
}

// Constructor callback of a one-boolean class.
napi_value ConstructFlagObject(napi_env env, napi_callback_info info, const ClassIdentity& identity);

// Reads the call information with `count` argument slots, takes the `this` reference and unwraps
// the receiver's FlagObject; on failure the reference is already released.
struct MethodCall {
  napi_ref self = nullptr;
  FlagObject* object = nullptr;
};
std::optional<NativeError> BeginMethodCall(napi_env env, napi_callback_info info, const ClassIdentity& identity,
                                           std::size_t count, napi_value* arguments, MethodCall& call);
void DropThisReference(napi_env env, napi_ref self);

// The deferred of a call: its promise and thread-safe function, settled by `settle`.
struct CallDeferred {
  napi_value promise = nullptr;
  std::shared_ptr<CallChannel> channel;
};
std::optional<NativeError> CreateCallDeferred(napi_env env, napi_threadsafe_function_call_js settle,
                                              CallDeferred& deferred);

// Submits a task to the process's pool; a pool that no longer takes tasks breaks an invariant.
void SubmitOperation(std::function<void()> task);

napi_value ThrowAndReturnNothing(napi_env env, NativeError error);

// The method callback: `capture(object)` copies what the operation needs of the receiver's native
// object on the JavaScript thread; `operation(captured, arguments...)` runs on a worker and returns
// the Result the promise resolves to; anything it throws rejects the promise (ContainOperation).
template <typename Result, typename... Kinds, typename Capture, typename Operation>
napi_value StartMethodOn(napi_env env, napi_callback_info info, const ClassIdentity& identity, Capture capture,
                         Operation operation) {
  constexpr std::size_t kCount = sizeof...(Kinds);
  std::array<napi_value, kCount == 0 ? 1 : kCount> values{};
  MethodCall call;
  if (auto error = BeginMethodCall(env, info, identity, kCount, values.data(), call)) {
    return ThrowAndReturnNothing(env, std::move(*error));
  }

  std::tuple<Kinds...> arguments;
  std::optional<NativeError> failure;
  auto keep = [&](std::optional<NativeError> error) {
    if (error) failure.emplace(std::move(*error));
    return !failure;
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    // In order; the first failing argument ends the conversion.
    (void)(keep(ConvertArgument(env, values[I], std::get<I>(arguments))) && ...);
  }(std::index_sequence_for<Kinds...>{});

  CallDeferred deferred;
  if (!failure) keep(CreateCallDeferred(env, settle_promise<Result>, deferred));
  if (failure) {
    DropThisReference(env, call.self);
    return ThrowAndReturnNothing(env, std::move(*failure));
  }

  // The native state never changes, so a copy behaves the same and cannot outlive the object.
  auto captured = capture(*call.object);
  SubmitOperation([channel = deferred.channel, self = call.self, captured = std::move(captured),
                   arguments = std::move(arguments), operation = std::move(operation)]() mutable {
    auto pending = std::make_unique<PendingSettlement<Result>>();
    pending->self = self;
    pending->function = channel->function;
    std::string rejection;
    if (!ContainOperation([&] { pending->result.emplace(std::apply(
                                   [&](auto&... a) { return operation(captured, std::move(a)...); }, arguments)); },
                          rejection)) {
      pending->result.reset();
      pending->error.emplace(napi_generic_failure, rejection);
    }
    HandOver(channel, std::move(pending));
  });
  return deferred.promise;
}

// The frame for the one-boolean classes: the operation receives the object's logEnabled.
template <typename Result, typename... Kinds, typename Operation>
napi_value StartMethod(napi_env env, napi_callback_info info, const ClassIdentity& identity, Operation operation) {
  return StartMethodOn<Result, Kinds...>(
      env, info, identity, [](const FlagObject& object) { return object.logEnabled; }, std::move(operation));
}

}  // namespace zubbidi_bindings

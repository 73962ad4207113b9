/*
 * Creates the module's four exports: three setters and the LogLevel object. RegisterModule walks
 * kModuleExports and calls each creator once per environment. A setter reads its one argument,
 * converts it and only then changes state, so a call that throws leaves the old setting in place.
 * That state, the library loader and the log callback slot, belongs to the process: a call in one
 * Worker takes effect for the others too.
 */
#include "ModuleFunctions.h"

#include <memory>
#include <optional>
#include <string>

#include "ArgumentConversion.h"
#include "LogBridge.h"
#include "Runtime.h"

namespace zubbidi_bindings {

namespace {

// The async resource name of the log callback's thread-safe function (27 characters).
constexpr char kLogResourceName[] = "zubbidi_bindings_log_record";
// The length given to Node-API leaves out the terminating zero. A name of another length stops the
// build here.
static_assert(sizeof kLogResourceName - 1 == 27);

napi_value Undefined(napi_env env) {
  napi_value undefined = nullptr;
  napi_get_undefined(env, &undefined);
  return undefined;
}

// Setters return this null directly, so the JavaScript caller sees the thrown error and no value.
napi_value Fail(napi_env env, NativeError error) {
  throw_native_error(env, std::move(error));
  return nullptr;
}

napi_value SetZubbidiDllOutputDir(napi_env env, napi_callback_info info) {
  CallArguments arguments;
  if (auto error = ReadCallArguments(env, info, 1, arguments)) return Fail(env, std::move(*error));
  std::string directory;
  if (auto error = ReadString(env, arguments.values[0], directory)) return Fail(env, std::move(*error));
  set_zubbidi_dll_output_dir(std::move(directory));
  return Undefined(env);
}

napi_value SetZubbidiOverwriteDll(napi_env env, napi_callback_info info) {
  CallArguments arguments;
  if (auto error = ReadCallArguments(env, info, 1, arguments)) return Fail(env, std::move(*error));
  // The initial value is no default: a failed read returns before the setter is reached.
  bool overwrite = true;
  if (auto error = ReadBool(env, arguments.values[0], overwrite)) return Fail(env, std::move(*error));
  set_zubbidi_overwrite_dll(overwrite);
  return Undefined(env);
}

// Replaces the installed callback. The steps run so that the slot is touched last; whatever fails
// before that leaves the previous callback at work.
napi_value SetLogCallback(napi_env env, napi_callback_info info) {
  CallArguments arguments;
  if (auto error = ReadCallArguments(env, info, 1, arguments)) return Fail(env, std::move(*error));
  napi_value name = nullptr;
  napi_status status = napi_create_string_utf8(env, kLogResourceName, sizeof kLogResourceName - 1, &name);
  if (status != napi_ok) return Fail(env, NativeError(status, "Failed to create async resource name"));

  // Node-API versions differ in the status they give a thread-safe function made from a value that
  // is no function (InvalidArg in some); the kind is checked here so that it is always
  // FunctionExpected.
  napi_valuetype kind = napi_undefined;
  status = napi_typeof(env, arguments.values[0], &kind);
  // Passing null or undefined ends here as well, so neither removes an installed callback.
  if (status == napi_ok && kind != napi_function) status = napi_function_expected;
  if (status != napi_ok) return Fail(env, NativeError(status, "Failed to create threadsafe function"));

  auto handle = std::make_shared<LogCallbackHandle>();
  // The finalizer's data is weak on purpose. The handle releases the function when its last owner
  // goes, and a strong reference held by the function itself would keep that from happening.
  auto weak = std::make_unique<std::weak_ptr<LogCallbackHandle>>(handle);
  napi_threadsafe_function function = nullptr;
  // The queue size 0 means no limit. The thread count 1 stands for the handle, whose single
  // release lets the function close.
  status = napi_create_threadsafe_function(env, arguments.values[0], nullptr, name, 0, 1, weak.get(),
                                           finalize_log_callback, nullptr, call_log_callback, &function);
  if (status != napi_ok) return Fail(env, NativeError(status, "Failed to create threadsafe function"));
  weak.release();  // the finalizer frees it
  // The handle must own the function before the next step can fail; then the early return destroys
  // the handle, which releases the function.
  handle->SetFunction(function);
  // A new thread-safe function holds the event loop open, so without this an installed callback
  // would keep the process from exiting.
  status = napi_unref_threadsafe_function(env, function);
  if (status != napi_ok) return Fail(env, NativeError(status, "Failed to unref threadsafe function"));
  install_log_callback(std::move(handle));
  return Undefined(env);
}

// jsName becomes the function's own name in JavaScript, while nativeName appears only in the error
// text.
std::variant<napi_value, NativeError> CreateFunction(napi_env env, const char* jsName, const char* nativeName,
                                                     napi_callback callback) {
  napi_value function = nullptr;
  napi_status status = napi_create_function(env, jsName, std::char_traits<char>::length(jsName), callback, nullptr,
                                            &function);
  if (status != napi_ok) return NativeError(status, std::string("Failed to register function `") + nativeName + "`");
  return function;
}

// LogFromOperation sends its records with level 0, which a callback can compare with
// LogLevel.Debug.
std::variant<napi_value, NativeError> CreateLogLevel(napi_env env) {
  napi_value object = nullptr;
  napi_status status = napi_create_object(env, &object);
  if (status != napi_ok) return NativeError(status, "Failed to create napi object");
  static constexpr std::pair<const char*, int32_t> kLevels[] = {{"Debug", 0}, {"Info", 1},  {"Warn", 2},
                                                                {"Error", 3}, {"Fatal", 4}, {"None", 5}};
  for (auto [name, level] : kLevels) {
    napi_value number = nullptr;
    status = napi_create_int32(env, level, &number);
    if (status != napi_ok) return NativeError(status, "Failed to convert `i32` into napi value");
    status = napi_set_named_property(env, object, name, number);
    if (status != napi_ok) return NativeError(status, "Failed to defined enum `LogLevel`");
  }
  return object;
}

}  // namespace

void set_zubbidi_dll_output_dir(std::string directory) { ProcessLibraryLoader().SetOutputDir(std::move(directory)); }

void set_zubbidi_overwrite_dll(bool overwrite) { ProcessLibraryLoader().SetOverwrite(overwrite); }

// Lambdas without captures convert to the plain function pointer ExportCreator. A new entry needs
// the size raised here and in the header; a size larger than the list would leave an entry with a
// null creator, which RegisterModule would call.
const ModuleExport kModuleExports[4] = {
    {"setZubbidiDllOutputDir",
     [](napi_env env) {
       return CreateFunction(env, "setZubbidiDllOutputDir", "set_zubbidi_dll_output_dir", SetZubbidiDllOutputDir);
     }},
    {"setZubbidiOverwriteDll",
     [](napi_env env) {
       return CreateFunction(env, "setZubbidiOverwriteDll", "set_zubbidi_overwrite_dll", SetZubbidiOverwriteDll);
     }},
    {"LogLevel", CreateLogLevel},
    {"setLogCallback",
     [](napi_env env) { return CreateFunction(env, "setLogCallback", "set_log_callback", SetLogCallback); }},
};

}  // namespace zubbidi_bindings

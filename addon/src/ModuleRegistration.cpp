// The module's entry: called by Node-API once per environment that loads the module (the main
// thread and each Worker), so everything per environment hangs off that environment's instance
// data, while the loader, the task pool and the log callback slot are shared by the process.
#include <napi.h>

#include "ClassRegistry.h"
#include "ModuleFunctions.h"
#include "Runtime.h"

namespace zubbidi_bindings {

namespace {

napi_value RegisterModule(napi_env env, napi_value exports) {
  EnsureTaskPool();
  for (const ModuleExport& entry : kModuleExports) {
    std::variant<napi_value, NativeError> created = entry.create(env);
    if (auto* error = std::get_if<NativeError>(&created)) {
      throw_native_error(env, std::move(*error));
      return nullptr;
    }
    napi_status status = napi_set_named_property(env, exports, entry.name, std::get<napi_value>(created));
    if (status != napi_ok) {
      throw_native_error(env, NativeError(status, std::string("Failed to register `") + entry.name + "`"));
      return nullptr;
    }
  }
  auto* data = new EnvironmentData;
  // The environment owns its data: the class references go with it when it is torn down.
  Napi::Env(env).SetInstanceData<EnvironmentData>(data);
  if (!DefineRegisteredClasses(env, exports, *data)) return nullptr;
  return exports;
}

}  // namespace

}  // namespace zubbidi_bindings

NAPI_MODULE_INIT() { return zubbidi_bindings::RegisterModule(env, exports); }

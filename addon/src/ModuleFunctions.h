// The module's functions and constants on the exports object: setZubbidiDllOutputDir,
// setZubbidiOverwriteDll, LogLevel and setLogCallback, each made by its creator.
#pragma once

#include <variant>

#include <node_api.h>

#include "NativeError.h"

namespace zubbidi_bindings {

using ExportCreator = std::variant<napi_value, NativeError> (*)(napi_env env);

struct ModuleExport {
  const char* name;
  ExportCreator create;
};

// In the order they are set on the exports object.
extern const ModuleExport kModuleExports[4];

void set_zubbidi_dll_output_dir(std::string directory);
void set_zubbidi_overwrite_dll(bool overwrite);

}  // namespace zubbidi_bindings

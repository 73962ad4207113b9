// The JavaScript classes of the module. Each class enters itself while the module initialises
// (a static registrar in its own source); registration defines every entered class in each
// environment that loads the module and keeps a reference to it for that environment.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <node_api.h>

namespace zubbidi_bindings {

struct ClassDefinition {
  std::string name;
  napi_callback constructor = nullptr;
  std::vector<napi_property_descriptor> properties;  // the methods, each with callback and attributes
};

// Enters a class; called from static initialisers, before any environment exists.
void RegisterClass(ClassDefinition definition);

// What each environment keeps of the module: its classes by name (references with count 1).
struct EnvironmentData {
  std::map<std::string, napi_ref> classes;
};

// Defines every registered class in `env` and sets it on `exports`; on failure an error whose
// message names the class is thrown and false is returned.
bool DefineRegisteredClasses(napi_env env, napi_value exports, EnvironmentData& data);

}  // namespace zubbidi_bindings

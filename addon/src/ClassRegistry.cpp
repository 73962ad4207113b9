/*
 * Collects class definitions in one list for the whole process and defines them anew in each
 * environment that asks. The list is only read there, so it serves several environments, while the
 * constructor references go into the caller's EnvironmentData.
 */
#include "ClassRegistry.h"

#include "NativeError.h"

namespace zubbidi_bindings {

namespace {

// Created on first use, so registrars in different source files can run in any order during static
// initialisation.
std::vector<ClassDefinition>& Registry() {
  static std::vector<ClassDefinition> registry;
  return registry;
}

}  // namespace

void RegisterClass(ClassDefinition definition) { Registry().push_back(std::move(definition)); }

bool DefineRegisteredClasses(napi_env env, napi_value exports, EnvironmentData& data) {
  for (const ClassDefinition& definition : Registry()) {
    napi_value constructor = nullptr;
    napi_ref reference = nullptr;
    // The methods are defined on the prototype after the class, so that "constructor" comes first
    // among the prototype's own properties.
    napi_status status = napi_define_class(env, definition.name.c_str(), definition.name.size(), definition.constructor,
                                           nullptr, 0, nullptr, &constructor);
    napi_value prototype = nullptr;
    if (status == napi_ok) status = napi_get_named_property(env, constructor, "prototype", &prototype);
    if (status == napi_ok && !definition.properties.empty()) {
      status = napi_define_properties(env, prototype, definition.properties.size(), definition.properties.data());
    }
    if (status == napi_ok) status = napi_create_reference(env, constructor, 1, &reference);
    if (status == napi_ok) {
      // Stored before the export is set, so the reference is recorded even if that last step
      // fails.
      data.classes[definition.name] = reference;
      status = napi_set_named_property(env, exports, definition.name.c_str(), constructor);
    }
    // A failed step skips the later ones, so this is the first failure's status; classes defined
    // earlier stay on exports.
    if (status != napi_ok) {
      throw_native_error(env, NativeError(status, "Failed to register class `" + definition.name + "`"));
      return false;
    }
  }
  return true;
}

}  // namespace zubbidi_bindings

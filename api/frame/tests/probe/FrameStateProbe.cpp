// A shared library that links the export frame and its attach hooks and holds one model library,
// as a model's API library does; two copies of it, each holding another file, show that each
// attaches on its own when it is loaded and keeps its own state.
#include "frame/LibraryAttach.h"

apiframe::ModelLibrary& apiframe::HeldModelLibrary() {
  static ModelLibrary library(PROBE_HELD_FILE, {PROBE_INTERFACE_VERSION, std::nullopt});
  return library;
}

extern "C" __attribute__((visibility("default"))) void ProbeDetach() {
  apiframe::ApiDllMain(apiframe::AttachReason::ProcessDetach);
}
extern "C" __attribute__((visibility("default"))) int ProbeIsLoaded() {
  return apiframe::HeldModelLibrary().IsLoaded() ? 1 : 0;
}
extern "C" __attribute__((visibility("default"))) const char* ProbeModulePath() {
  return apiframe::ThisModuleHandle().c_str();
}

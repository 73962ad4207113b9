// A shared library that links the export frame and holds one model library, as a model's API
// library does; two copies of it show that each keeps its own state.
#include "frame/ModelLibrary.h"

namespace {

apiframe::ModelLibrary& Library() {
  static apiframe::ModelLibrary library("libvok2imgproc.so", {18, std::nullopt});
  return library;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ProbeAttach() { Library().Attach(); }
extern "C" __attribute__((visibility("default"))) void ProbeDetach() { Library().Detach(); }
extern "C" __attribute__((visibility("default"))) int ProbeIsLoaded() { return Library().IsLoaded() ? 1 : 0; }

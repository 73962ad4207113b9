#include "tools/ViewerLibrary.h"

#include <dlfcn.h>

namespace tools {

std::unique_ptr<ViewerLibrary> ViewerLibrary::Load(const std::filesystem::path& file) {
  // A path without a slash would make dlopen search the library path; a relative one would be
  // found from the current directory.
  if (!file.is_absolute()) return nullptr;
  void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  return std::unique_ptr<ViewerLibrary>(new ViewerLibrary(handle));
}

ViewerLibrary::~ViewerLibrary() { ::dlclose(handle_); }

LumviewExport ViewerLibrary::Export() const {
  return reinterpret_cast<LumviewExport>(::dlsym(handle_, "lumview"));
}

}  // namespace tools

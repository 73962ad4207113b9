/*
 * Loads a library from the driver directory and keeps its handle between Attach and Detach. Load
 * returns null unless each condition that is set holds: the file version before mapping, the
 * interface version after it.
 */
#include "frame/ModelLibrary.h"

#include <tuple>
#include <type_traits>

#include "toolsregistry/DriverDirectory.h"

namespace apiframe {
namespace {

auto Key(const platform::FileVersion& v) { return std::tie(v.major, v.minor, v.build, v.revision); }

}  // namespace

bool FileVersionRange::Contains(const platform::FileVersion& version) const {
  return Key(version) >= Key(lowest) && Key(version) < Key(beyond);
}

void* ModelLibrary::Load() const {
  const auto directory = toolsregistry::GetDriverDirectory();
  if (!directory) return nullptr;
  // No separator is added, so the directory must already end with one.
  const std::string path = *directory + fileName_;
  if (path.size() >= toolsregistry::kPathCapacity) return nullptr;
  if (acceptance_.fileVersions) {
    // Decided on the file alone: a library of another version is never mapped.
    const auto version = platform::ReadFileVersion(path);
    if (!version || !acceptance_.fileVersions->Contains(*version)) return nullptr;
  }
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  if (acceptance_.interfaceVersion) {
    using GetInfoVersionFunction = int (*)();
    auto getInfoVersion = reinterpret_cast<GetInfoVersionFunction>(::dlsym(module, "GetInfoVersion"));
    if (getInfoVersion == nullptr || getInfoVersion() != *acceptance_.interfaceVersion) {
      ::dlclose(module);
      return nullptr;
    }
  }
  return module;
}

static_assert(std::is_trivially_destructible_v<ModelLibrary>);

void ModelLibrary::Attach() {
  // A repeated attach keeps the handle already held.
  if (module_ == nullptr) module_ = Load();
}

void ModelLibrary::Detach() {
  if (module_ != nullptr) ::dlclose(module_);
  // Clearing the handle keeps a second Detach from closing it again and lets Attach load anew.
  module_ = nullptr;
}

}  // namespace apiframe

// A model's image-processing library as an API library holds it: a file of the driver directory,
// mapped when the API library is attached to a process and unmapped at detach, kept only when it
// qualifies, and reached through entries looked up by name at every call.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/FileVersion.h"

namespace apiframe {

// The code of a call whose library is not loaded or whose entry does not resolve.
inline constexpr int kModelLibraryNotLoaded = -1001;

// File versions from `lowest` up to, not including, `beyond`.
struct FileVersionRange {
  platform::FileVersion lowest;
  platform::FileVersion beyond;
  bool Contains(const platform::FileVersion& version) const;
};

// How a library qualifies: the interface version its GetInfoVersion answers once after it is
// mapped, or the file version read before it is mapped (a file outside the range, or without a
// version, is never mapped and nothing of it is called).
struct LibraryAcceptance {
  std::optional<int> interfaceVersion;
  std::optional<FileVersionRange> fileVersions;
};

class ModelLibrary {
 public:
  // The file name is a string that outlives the object (a literal). Nothing of the object needs
  // destroying, so a library can hold it in a plain static that its attach and detach hooks reach
  // in any order of unloading.
  constexpr ModelLibrary(const char* fileName, LibraryAcceptance acceptance)
      : fileName_(fileName), acceptance_(acceptance) {}
  ModelLibrary(const ModelLibrary&) = delete;
  ModelLibrary& operator=(const ModelLibrary&) = delete;

  // Maps the file of the driver directory when nothing is mapped yet and keeps it when it
  // qualifies. A path that does not fit a 260-character path buffer is not tried.
  void Attach();
  // Unmaps the library.
  void Detach();

  // The dlopen handle, null when no library is kept.
  void* Module() const { return module_; }
  bool IsLoaded() const { return module_ != nullptr; }

  // The entry of that name, null when no library is kept or the name does not resolve.
  template <class Function>
  Function Entry(const char* name) const {
    if (module_ == nullptr) return nullptr;
    return reinterpret_cast<Function>(::dlsym(module_, name));
  }

 private:
  void* Load() const;

  const char* fileName_;
  LibraryAcceptance acceptance_;
  void* module_ = nullptr;
};

}  // namespace apiframe

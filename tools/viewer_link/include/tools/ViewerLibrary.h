// How the launcher and the messenger reach the viewer library: its request block, the file name
// it has on this system, and loading it by absolute path (never through the library search path
// or the current directory) for one call of its export `lumview`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace tools {

inline constexpr std::string_view kViewerLibraryFile = "liblumviewcore.so";
inline constexpr size_t kViewerPathUnits = 260;

// The block the export `lumview` takes: mode 0 opens an empty viewer (which reads the calling
// process's command line), mode 1 the print file of `path`.
#pragma pack(push, 1)
struct LumviewRequest {
  int32_t mode = 0;
  int32_t word = 0;  // not read by the viewer
  char16_t path[kViewerPathUnits] = {};
};
#pragma pack(pop)
static_assert(sizeof(LumviewRequest) == 528);
static_assert(offsetof(LumviewRequest, mode) == 0);
static_assert(offsetof(LumviewRequest, word) == 4);
static_assert(offsetof(LumviewRequest, path) == 8);

using LumviewExport = int32_t (*)(LumviewRequest*);

// A loaded viewer library, freed when the object goes.
class ViewerLibrary {
 public:
  // Loads `file` (an absolute path); null when it is not absolute or cannot be loaded.
  static std::unique_ptr<ViewerLibrary> Load(const std::filesystem::path& file);
  ~ViewerLibrary();
  ViewerLibrary(const ViewerLibrary&) = delete;
  ViewerLibrary& operator=(const ViewerLibrary&) = delete;

  // The export `lumview`, or null when the library lacks it.
  LumviewExport Export() const;

 private:
  explicit ViewerLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};

}  // namespace tools

/*
 * Looks up its own address with dladdr; an empty path means no file was found, and failed
 * canonicalisation falls back to the reported name.
 */
#include "LibraryFolder.h"

#include <dlfcn.h>

namespace advdlg {

std::filesystem::path LibraryFolder() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<const void*>(&LibraryFolder), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code error;
  const std::filesystem::path file = std::filesystem::weakly_canonical(info.dli_fname, error);
  return (error ? std::filesystem::path(info.dli_fname) : file).parent_path();
}

}  // namespace advdlg

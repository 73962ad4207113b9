#include "frame/LibraryAttach.h"

#include <dlfcn.h>

namespace apiframe {
namespace {

std::string& ModulePath() {
  static std::string path;
  return path;
}

// The file that holds this function: each shared library carries its own copy of the frame.
std::string OwnPath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<const void*>(&OwnPath), &info) != 0 && info.dli_fname != nullptr) {
    return info.dli_fname;
  }
  return {};
}

}  // namespace

bool ApiDllMain(AttachReason reason) {
  switch (reason) {
    case AttachReason::ProcessAttach:
      ModulePath() = OwnPath();
      HeldModelLibrary().Attach();
      break;
    case AttachReason::ProcessDetach:
      HeldModelLibrary().Detach();
      break;
    case AttachReason::ThreadAttach:
    case AttachReason::ThreadDetach:
      break;
  }
  return true;
}

const std::string& ThisModuleHandle() { return ModulePath(); }

}  // namespace apiframe

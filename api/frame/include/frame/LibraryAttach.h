// Process attach and detach of an API library: the library maps its model's image-processing
// library when it is loaded into a process and unmaps it when it is unloaded. Each shared library
// that links the frame runs these from its own ELF constructor and destructor (the object library
// duviduapi_frame_entry); in-process tests call ApiDllMain themselves.
#pragma once

#include <string>

#include "frame/ModelLibrary.h"

namespace apiframe {

enum class AttachReason { ProcessAttach, ProcessDetach, ThreadAttach, ThreadDetach };

// The model library this API library holds. Each library that attaches through the frame defines
// it once, with the file name and acceptance rule of its model.
ModelLibrary& HeldModelLibrary();

// Process attach: remembers this library's own path and maps the held model library; detach
// unmaps it. Thread events do nothing. Always true: an API library loads also without its model
// library, whose calls then give kModelLibraryNotLoaded.
bool ApiDllMain(AttachReason reason);

// The path of the file this code was loaded from (the shared library, or the program that links
// the static library), known after the process attach.
const std::string& ThisModuleHandle();

}  // namespace apiframe

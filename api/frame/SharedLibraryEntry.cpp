// Process attach and detach of an API shared library: the loader runs these when the library is
// mapped into a process and when it is unmapped. Only shared libraries carry this file (the object
// library duviduapi_frame_entry); programs that link a library statically attach by hand.
#include "frame/LibraryAttach.h"

namespace {

__attribute__((constructor)) void AttachToProcess() { apiframe::ApiDllMain(apiframe::AttachReason::ProcessAttach); }

__attribute__((destructor)) void DetachFromProcess() { apiframe::ApiDllMain(apiframe::AttachReason::ProcessDetach); }

}  // namespace

// Process attach and detach of libDuviduApi.so: the loader runs these when the library is
// mapped into a process and when it is unmapped.
#include "frame/ImgProcModule.h"

namespace {

__attribute__((constructor)) void AttachToProcess() { duviduapi::ApiDllMain(duviduapi::AttachReason::ProcessAttach); }

__attribute__((destructor)) void DetachFromProcess() { duviduapi::ApiDllMain(duviduapi::AttachReason::ProcessDetach); }

}  // namespace

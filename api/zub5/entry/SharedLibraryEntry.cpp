// Process attach and detach of libZub5Api.so: the loader runs these when the library is mapped
// into a process and when it is unmapped. In-process tests attach by calling the handler.
#include "ImgProcLibrary.h"

namespace {

__attribute__((constructor)) void AttachToProcess() { zub5::ImgProcLibrary().Attach(); }

__attribute__((destructor)) void DetachFromProcess() { zub5::ImgProcLibrary().Detach(); }

}  // namespace

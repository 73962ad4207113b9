// libvok2imgproc.so as the Vok2 library holds it (the frame's held model library): mapped when the
// library is attached to a process, kept only when it answers interface version 18, and reached
// through entries looked up by name at every call.
#pragma once

#include "Vok2ModelLibrary.h"
#include "frame/LibraryAttach.h"
#include "frame/ModelLibrary.h"
#include "frame/ModelLibraryCalls.h"

namespace vok2 {

inline apiframe::ModelLibrary& ImgProcLibrary() { return apiframe::HeldModelLibrary(); }

using ImgProcCalls = apiframe::ModelLibraryCalls<apiframe::HeldModelLibrary>;

// The model's open entry: the descriptor by value, the parameter block by address.
ZkImgProcessHandle CallOpenZkImgProcessParam(const Vok2ImgDescriptor& descriptor, const Vok2ImgParams* params,
                                             int pageWidth, void* userData, ZkWriteCallback callback, int* error);

}  // namespace vok2

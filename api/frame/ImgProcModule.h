// The image-processing library liblumimgproc.so as the API library holds it: loaded once when the
// library is attached to a process, kept only when it speaks interface version 4, and reached
// through forwarders that look each entry point up by name at every call.
#pragma once

#include <cstdint>
#include <string>

#include "frame/LibraryAttach.h"
#include "lumimgproc.h"

namespace duviduapi {

// The forwarders' code when the library is not loaded or lacks the entry point.
inline constexpr int kImgProcNotLoaded = -1001;

// The interface version a usable library answers.
inline constexpr int kRequiredInterfaceVersion = 4;

// Attach and detach run the frame's handler over liblumimgproc.so (HeldModelLibrary).
using apiframe::ApiDllMain;
using apiframe::AttachReason;
using apiframe::ThisModuleHandle;

// The loaded image-processing library (a dlopen handle), null when there is none.
void* ImgProcModule();

// Each passes its arguments through to the entry point of the same name; kImgProcNotLoaded when
// the library is not loaded or the entry point does not resolve.
ZkImgProcessHandle CallOpenZkImgProcessParam(ZkImgProcessDescriptor descriptor, const ZkImgProcessParams* params,
                                             int pageWidth, void* userData, ZkWriteCallback callback, int* error);
int CallZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band, int firstLine,
                     int alternateChannels, int directSeparation);
int CallZkImgProcessRgba(ZkImgProcessHandle context, const uint8_t* rgba, const ZkBandInfo* band, int firstLine,
                         int alternateChannels, int directSeparation);
int CallZkEndPage(ZkImgProcessHandle context, int alternateChannels);
int CallCloseZkImgProcessParam(ZkImgProcessHandle context);
ZkTransferHandle CallOpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int headerByte1,
                                              int headerByte2, int* error);
int CallZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine);
int CallCloseZkMakeTransFileParam(ZkTransferHandle transfer);
int CallGetInfoVersion();

}  // namespace duviduapi

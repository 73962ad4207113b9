// The entries of lumimgproc's interface that every model's image-processing library carries under
// the same names and signatures, called on the library this API library holds
// (HeldModelLibrary): each looks its entry up by name at the call and passes its arguments
// through; kModelLibraryNotLoaded when no library is held or the entry does not resolve. The opens
// with a model's own records stay with each library.
#pragma once

#include <cstdint>

#include "lumimgproc_entries.h"

namespace apiframe {

// The held library's dlopen handle, null when there is none.
void* HeldModule();

int CallZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band, int firstLine,
                     int alternateChannels, int directSeparation);
int CallZkImgProcessRgba(ZkImgProcessHandle context, const uint8_t* rgba, const ZkBandInfo* band, int firstLine,
                         int alternateChannels, int directSeparation);
int CallZkEndPage(ZkImgProcessHandle context, int alternateChannels);
int CallCloseZkImgProcessParam(ZkImgProcessHandle context);
// Null, with kModelLibraryNotLoaded in `error`, when the entry cannot be called.
ZkTransferHandle CallOpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int headerByte1,
                                              int headerByte2, int* error);
int CallZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine);
int CallCloseZkMakeTransFileParam(ZkTransferHandle transfer);
int CallGetInfoVersion();

}  // namespace apiframe

// The entries of the model's image-processing library that the job bodies call, each looked up by
// name at its call; VOK500_E_NOT_LOADED when no library is held or the entry does not resolve.
#pragma once

#include <string_view>

#include "lumimgproc_entries.h"

namespace vok500 {

void* ImageModule();
int CallZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band, int firstLine,
                     int alternateChannels, int directSeparation);
int CallZkImgProcessRgba(ZkImgProcessHandle context, const uint8_t* rgba, const ZkBandInfo* band, int firstLine,
                         int alternateChannels, int directSeparation);
int CallZkEndPage(ZkImgProcessHandle context, int alternateChannels);
int CallCloseZkImgProcessParam(ZkImgProcessHandle context);
ZkTransferHandle CallOpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int resolutionFlag, int platen,
                                              int* error);
int CallZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine);
int CallCloseZkMakeTransFileParam(ZkTransferHandle transfer);
// Hands the UTF-8 JSON text (terminated) to "OpenZkImgProcessJson"; all bits set with the status
// in `result` on failure.
ZkImgProcessHandle CallOpenZkImgProcessJson(const std::string& utf8, int width, void* userData,
                                            ZkWriteCallback callback, int* result);

}  // namespace vok500

// The conversion of a checked and normalised record into the image-processing library's job
// descriptor and parameter block, and the open of a context from them.
#pragma once

#include <cstdint>

#include "ImageRecords.h"
#include "Vok500Api.h"

namespace vok500 {

// The job's width and height in pixels are the descriptor's platen width and height.
ImgDescriptor FillPlatenParams(const PrintOption& record);
// Computes the pass count and the whiteness figures on copies of the record.
ImageSettings FillImageParams(const PrintOption& record);
// `fileOutput`: the printer belongs to the file-output port class.
ImgParams FillDriverParams(const PrintOption& record, bool fileOutput);

// Calls the library's "OpenZkImgProcessParam" with the descriptor by value and a private copy of
// the block; the entry's context, or all bits set with VOK500_E_NOT_LOADED in `result` when no
// library is held or the entry does not resolve.
ZkImgProcessHandle CallOpenZkImgProcessParam(const ImgDescriptor& descriptor, const ImgParams& params, int width,
                                             void* userData, ZkWriteCallback callback, int* result);

}  // namespace vok500

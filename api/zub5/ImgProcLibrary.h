// The Zub-5 image-processing library libzub5imgproc.so as this library holds it: mapped at attach
// only when its file version is 2.5.0.x, and reached through forwarders that look each entry up
// by name at every call. A missing library or entry gives -1001.
#pragma once

#include "Zub5ModelLibrary.h"
#include "frame/ModelLibrary.h"

namespace zub5 {

// The frame's held model library of this API library.
apiframe::ModelLibrary& ImgProcLibrary();

// A band header: the size field (0, or 40 for bitmaps), the job width, the line count, one plane
// and the bits of a pixel; a blank-line gap carries the width and the line count only.
Zub5BandHeader BandHeader(uint32_t size, int32_t width, int32_t lines, uint16_t bitCount);
Zub5BandHeader GapHeader(int32_t width, int32_t lines);

// The open entries answer the invalid handle with -1001 in *error when they do not resolve.
ZkImgProcessHandle CallOpenZkImgProcessParam(Zub5ImgDescriptor descriptor, const Zub5ImgParams* params,
                                             int pageWidth, void* userData, Zub5WriteCallback callback,
                                             int* error);
ZkTransferHandle CallOpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int resolution,
                                              int platenSize, int* error);
int CallZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const Zub5BandHeader* band,
                     int firstLine);
int CallZkImgProcessRgba(ZkImgProcessHandle context, const uint8_t* rgba, const Zub5BandHeader* band,
                         int firstLine);
int CallZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const Zub5BandHeader* band,
                        int firstLine);
int CallCloseZkMakeTransFileParam(ZkTransferHandle transfer);
int CallZkEndPage(ZkImgProcessHandle context);
int CallCloseZkImgProcessParam(ZkImgProcessHandle context);

}  // namespace zub5

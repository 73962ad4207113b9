/*
 * Works out the size of a halftoned line, and creates and frees the state that the line output of
 * one plane group works on. The masks, the compression settings and the line size are copied in at
 * creation, so later changes to the parameter block do not reach an existing output.
 */
#include "raster/RasterOutput.h"

#include <new>

namespace imgproc {

size_t HalftonedLineBytes(const ZkImgProcessParams& params, int pageWidth) {
  // Rounds up to whole bytes: 1001 pixels give 126 bytes, 252 in mode 3, and 504 if the horizontal
  // resolution is 3 as well.
  size_t bytes = pageWidth > 0 ? (static_cast<size_t>(pageWidth) + 7) / 8 : 0;
  if (params.halftoneMode == 3 || params.halftoneMode == 4 || params.halftoneMode == 5) bytes *= 2;
  if (params.horizontalResolution == 3) bytes *= 2;
  return bytes;
}

int CreateRasterOutput(const PlaneGroup& group, JobStreamWriter* writer,
                       const ZkImgProcessDescriptor& descriptor, const ZkImgProcessParams& params,
                       size_t lineBytes, std::unique_ptr<RasterOutput>& out) {
  std::unique_ptr<RasterOutput> output(new (std::nothrow) RasterOutput);
  if (!output) return ZK_E_RASTER_NO_MEMORY;
  output->group = group;
  output->writer = writer;
  output->halftoneMode = params.halftoneMode;
  output->compression = descriptor.compression;
  output->compressionPercent = descriptor.compressionPercent;
  output->planeMask = params.planeMask;
  output->levelMask = params.levelMask;
  output->lineBytes = lineBytes;
  try {
    output->compressed.resize(lineBytes + 1);
  } catch (const std::bad_alloc&) {
    return ZK_E_RASTER_BUFFER_NO_MEMORY;
  }
  // Handed over only when complete, so a failure leaves the caller's pointer as it was.
  out = std::move(output);
  return 0;
}

int ReleaseRasterOutput(std::unique_ptr<RasterOutput>& output) {
  // The reset leaves the pointer null, so a second release returns the error code.
  if (!output) return ZK_E_RASTER_INVALID_AT_RELEASE;
  output.reset();
  return 0;
}

}  // namespace imgproc

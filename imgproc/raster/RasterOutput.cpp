#include "raster/RasterOutput.h"

#include <new>

namespace imgproc {

std::unique_ptr<RasterOutput> CreateRasterOutput(const PlaneGroup& group, JobStreamWriter* writer,
                                                 const ZkImgProcessDescriptor& descriptor,
                                                 const ZkImgProcessParams& params) {
  std::unique_ptr<RasterOutput> output(new (std::nothrow) RasterOutput);
  if (!output) return nullptr;
  output->group = group;
  output->writer = writer;
  output->halftoneMode = params.halftoneMode;
  output->compression = descriptor.compression;
  output->compressionPercent = descriptor.compressionPercent;
  output->planeMask = params.planeMask;
  output->levelMask = params.levelMask;
  return output;
}

int ReleaseRasterOutput(std::unique_ptr<RasterOutput>& output) {
  if (!output) return ZK_E_RASTER_INVALID_AT_RELEASE;
  output.reset();
  return 0;
}

}  // namespace imgproc

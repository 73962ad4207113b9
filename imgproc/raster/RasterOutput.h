// The raster output of one plane group: its group, its job-stream writer, the output
// line counter, the lowest and highest line written and the dot counters of the ink estimate. The
// line output itself is the raster issue's (see pipeline/Seams.h, OutputRasterLine).
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>

#include "jobstream/InkEstimate.h"
#include "jobstream/JobStreamWriter.h"
#include "lumimgproc.h"
#include "pipeline/PlaneGroup.h"

namespace imgproc {

struct RasterOutput {
  PlaneGroup group;
  JobStreamWriter* writer = nullptr;  // owned by the context
  int32_t lineCounter = 0;            // counts every line received
  int32_t lowestLine = INT_MAX;       // lowest line number written
  int32_t highestLine = INT_MIN;      // highest line number written
  int halftoneMode = 0;
  int compression = 0;  // the descriptor's method
  int compressionPercent = 0;
  int planeMask = 0;
  int levelMask = 0;
  int compressionState = 1;         // 1: the stream is in the descriptor's method, 0: uncompressed
  std::array<DotCounts, 6> dots{};  // per plane type 0-5: large, medium, small
};

// Creates the raster output of a group; null when memory runs out (-246).
std::unique_ptr<RasterOutput> CreateRasterOutput(const PlaneGroup& group, JobStreamWriter* writer,
                                                 const ZkImgProcessDescriptor& descriptor,
                                                 const ZkImgProcessParams& params);

// Releases a raster output: 0, or -240 for an invalid object.
int ReleaseRasterOutput(std::unique_ptr<RasterOutput>& output);

}  // namespace imgproc

// The raster output of one plane group: it turns each halftoned line of the page into the group's
// band and raster records, with the plane and level masks, trimming, compression and the dot
// counters of the ink estimate.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "jobstream/InkEstimate.h"
#include "jobstream/JobStreamWriter.h"
#include "lumimgproc.h"
#include "pipeline/PlaneGroup.h"
#include "pipeline/PlaneLine.h"
#include "raster/LineDeflater.h"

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

  size_t lineBytes = 0;              // bytes of a halftoned line of the page
  std::vector<uint8_t> compressed;   // one line's bytes plus one
  std::vector<uint8_t> maskedPlane;  // a plane after the level mask
  LineDeflater deflater;
};

// Bytes of a halftoned line: ceil(page width / 8), doubled for 2 bits a pixel (halftoneMode 3, 4, 5)
// and again at 1200 dpi across.
size_t HalftonedLineBytes(const ZkImgProcessParams& params, int pageWidth);

// Creates the raster output of a group for lines of `lineBytes`: 0, -246 when memory runs out, -242
// when the compression buffer cannot be made.
int CreateRasterOutput(const PlaneGroup& group, JobStreamWriter* writer,
                       const ZkImgProcessDescriptor& descriptor, const ZkImgProcessParams& params,
                       size_t lineBytes, std::unique_ptr<RasterOutput>& out);

// Releases a raster output: 0, or -240 for an invalid object.
int ReleaseRasterOutput(std::unique_ptr<RasterOutput>& output);

// Writes one halftoned line and counts its dots; the line counter grows by one. 0 or the first
// negative result of a record write.
int OutputLine(RasterOutput& output, const PlaneLine& line, int alternateChannels);

// At page end, for an output that wrote no line: the one line that tells the printer the group's
// page is empty, when the group prints colour only or white only. 0 or the record's code.
int WriteEmptyLine(RasterOutput& output);

}  // namespace imgproc

// The image-processing context: the copies of the call records, the plane groups, one
// job-stream writer per stream, one raster output per group, the failed flag. The stages that later
// issues build (pipeline, thumbnail, transfer reader) keep their objects here too.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "colour/ColourTable.h"
#include "choke/CutWhiteOutline2.h"
#include "halftone/HalftoneEngine.h"
#include "ink/InkContext.h"
#include "jobstream/JobSettings.h"
#include "jobstream/JobStreamWriter.h"
#include "lumimgproc.h"
#include "pipeline/BandPipeline.h"
#include "pipeline/PlaneConfiguration.h"
#include "raster/RasterOutput.h"
#include "thumbnail/ThumbnailAccumulator.h"
#include "transfer/TransferReader.h"

namespace imgproc {

struct ImageContext {
  ZkImgProcessDescriptor descriptor{};
  ZkImgProcessParams params{};  // the context's own copy; the setup writes into it
  int pageWidth = 0;
  void* userData = nullptr;
  ZkWriteCallback callback = nullptr;

  PlaneConfiguration configuration;  // groups, n and c of the lookup
  int groupCount = 0;                // n as the output sees it: 0 in transferMode 1 (setup step 6)

  std::vector<std::unique_ptr<JobStreamWriter>> writers;     // writer i writes stream i
  std::vector<std::unique_ptr<RasterOutput>> rasterOutputs;  // one per plane group

  std::unique_ptr<ColourTableHolder> colourTable;  // the prepared colour table of the separation
  std::unique_ptr<CutWhiteOutline2> whiteChoke;  // made by the band pipeline's setup
  // Halftone engine: made by BuildHalftoneEngine, destroyed with the pipeline when the context is
  // released. Null for a halftone type without an engine.
  HalftoneEngine* halftoneEngine = nullptr;
  // The transfer-file reader of transferMode 2, open from the end of the setup until close; the band
  // pipeline reads each band's mask rows from it.
  std::unique_ptr<TransferReader> transferReader;

  // The band pipeline: made at open (setup steps 2 and 5), used by every band and the page drain,
  // freed at close. The ink context holds what the ink processing of the separation threads reads.
  std::unique_ptr<BandPipeline> pipeline;
  std::unique_ptr<InkContext> inkContext;
  std::unique_ptr<ThumbnailAccumulator> thumbnail;  // with thumbnailMode only

  size_t thumbnailRecordSize = 0;  // bytes of record 0x65 as written, for the job end
  bool failed = false;

  JobSettings Settings() const {
    return JobSettings{descriptor, params, groupCount, configuration.colourGroupCount};
  }
  JobStreamWriter* StreamZeroWriter() const { return writers.empty() ? nullptr : writers[0].get(); }
  // Writer index of group i: i + 1 when thumbnailMode is 1, else i.
  size_t GroupWriterIndex(int group) const {
    return static_cast<size_t>(group) + (params.thumbnailMode == 1 ? 1 : 0);
  }
  JobStreamWriter* GroupWriter(int group) const {
    size_t i = GroupWriterIndex(group);
    return i < writers.size() ? writers[i].get() : nullptr;
  }
  // The open fails with -25 unless both exist.
  bool HasStreamZeroWriterAndFirstRasterOutput() const {
    return StreamZeroWriter() != nullptr && !rasterOutputs.empty() && rasterOutputs[0] != nullptr;
  }
};

}  // namespace imgproc

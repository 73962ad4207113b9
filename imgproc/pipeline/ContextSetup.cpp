/*
 * Builds a new context step by step and stops at the first failure, leaving what was already made
 * in the context. The order matters because later steps use earlier results: the writers and
 * raster outputs are counted from the plane configuration, each raster output is tied to its
 * group's writer, and the job headers go out through those writers.
 */
#include "pipeline/ContextSetup.h"

#include <new>

#include "jobstream/JobHeader.h"
#include "pipeline/ContextStages.h"

namespace imgproc {
namespace {

int CreateWriters(ImageContext& c) {
  if (c.callback == nullptr) return ZK_E_CONTEXT_INCOMPLETE;  // nothing could ever be written
  // Only thumbnailMode 1 adds a stream of its own: two groups then give writers 0, 1 and 2. Other
  // non-zero modes still create a thumbnail in step 5, but no extra writer.
  int count = c.configuration.groupCount + (c.params.thumbnailMode == 1 ? 1 : 0);
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<JobStreamWriter> writer(new (std::nothrow) JobStreamWriter(
        c.userData, c.callback, i, c.descriptor.debugCopy == 1, c.descriptor.headerFlag != 0));
    if (!writer) return ZK_E_WRITER_NO_MEMORY;
    c.writers.push_back(std::move(writer));
  }
  return 0;
}

int CreateRasterOutputs(ImageContext& c) {
  const size_t lineBytes = HalftonedLineBytes(c.params, c.pageWidth);
  for (int i = 0; i < c.configuration.groupCount; ++i) {
    std::unique_ptr<RasterOutput> output;
    if (int result = CreateRasterOutput(c.configuration.groups[static_cast<size_t>(i)], c.GroupWriter(i),
                                        c.descriptor, c.params, lineBytes, output);
        result < 0)
      return result;
    c.rasterOutputs.push_back(std::move(output));
  }
  return 0;
}

int WriteJobHeaders(ImageContext& c) {
  JobSettings settings = c.Settings();
  // The thumbnail's stream gets its header before the groups do, with a null group because it
  // carries no planes of one.
  if (c.params.thumbnailMode == 1) {
    if (int result = WriteJobHeader(c.StreamZeroWriter(), settings, nullptr); result < 0) return result;
  }
  // Uses the context's own group count, not the configuration's, so it writes no group headers
  // once step 6 has set that count to 0.
  for (int i = 0; i < c.groupCount; ++i) {
    const PlaneGroup& group = c.configuration.groups[static_cast<size_t>(i)];
    if (int result = WriteJobHeader(c.GroupWriter(i), settings, &group); result < 0) return result;
  }
  return 0;
}

}  // namespace

int SetUpContext(ImageContext& c) {
  if (c.params.autoSettingFiles != 0) {
    // Must run before the lookup, which reads the same parameters that this call may change.
    if (int result = ChooseSettingFiles(c); result < 0) return result;
  }
  // Step 1.
  if (int result = LookUpPlaneConfiguration(c.descriptor, c.params, c.configuration); result < 0)
    return result;
  c.groupCount = c.configuration.groupCount;
  // Step 2.
  if (int result = CreateBandPipeline(c); result < 0) return result;
  // Steps 3 and 4.
  if (int result = CreateWriters(c); result < 0) return result;
  if (int result = CreateRasterOutputs(c); result < 0) return result;
  // Step 5.
  if (c.params.thumbnailMode != 0) {
    if (int result = CreateThumbnail(c); result < 0) return result;
  }
  // Step 6: transfer data is being made; no group writes anything.
  if (c.params.transferMode == 1) c.groupCount = 0;
  // Step 7.
  if (int result = WriteJobHeaders(c); result < 0) return result;
  // Step 8.
  if (c.params.rawInputOn != 0) {
    if (int result = StartRawInput(c); result < 0) return result;
  }
  return 0;
}

}  // namespace imgproc

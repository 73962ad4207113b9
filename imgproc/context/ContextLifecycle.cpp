#include "context/ContextLifecycle.h"

#include <algorithm>
#include <new>

#include "context/PageEnd.h"
#include "pipeline/ContextSetup.h"

namespace imgproc {
namespace {

int ReleaseWriter(std::unique_ptr<JobStreamWriter>& writer) {
  if (!writer) return ZK_E_WRITER_INVALID_AT_RELEASE;
  writer.reset();
  return 0;
}

// The engine is part of the pipeline, so it goes in the pipeline's place of the order, after the
// pipeline that drives it. A type without an engine leaves nothing to destroy.
int ReleaseHalftoneEngine(ImageContext& c) {
  if (c.halftoneEngine == nullptr) return 0;
  int result = DestroyHalftoneEngine(c.halftoneEngine);
  c.halftoneEngine = nullptr;
  return result;
}

// Frees every part; returns the first negative code in the order: transfer reader, thumbnail, then
// from the last index down each writer before its raster output, then the pipeline.
int ReleaseAll(ImageContext& c) {
  int first = 0;
  auto note = [&first](int result) {
    if (result < 0 && first == 0) first = result;
  };
  note(CloseTransferReader(c));
  note(ReleaseThumbnail(c));
  size_t count = std::max(c.writers.size(), c.rasterOutputs.size());
  for (size_t i = count; i-- > 0;) {
    if (i < c.writers.size()) note(ReleaseWriter(c.writers[i]));
    if (i < c.rasterOutputs.size()) note(ReleaseRasterOutput(c.rasterOutputs[i]));
  }
  c.writers.clear();
  c.rasterOutputs.clear();
  note(ReleaseBandPipeline(c));
  note(ReleaseHalftoneEngine(c));
  return first;
}

}  // namespace

int OpenContext(const ZkImgProcessDescriptor& descriptor, const ZkImgProcessParams* params, int pageWidth,
                void* userData, ZkWriteCallback callback, std::unique_ptr<ImageContext>& out) {
  std::unique_ptr<ImageContext> c(new (std::nothrow) ImageContext);
  if (!c) return ZK_E_CONTEXT_NO_MEMORY;
  if (params == nullptr) return ZK_E_CONTEXT_INCOMPLETE;
  c->descriptor = descriptor;
  c->params = *params;
  c->pageWidth = pageWidth;
  c->userData = userData;
  c->callback = callback;

  int result = SetUpContext(*c);
  if (result < 0 && !c->HasStreamZeroWriterAndFirstRasterOutput()) result = ZK_E_CONTEXT_INCOMPLETE;
  if (result >= 0 && c->params.transferMode == 2) result = OpenTransferReader(*c);
  if (result < 0) {
    ReleaseAll(*c);
    return result;
  }
  out = std::move(c);
  return 0;
}

int ProcessBandCall(ImageContext& c, const BandCall& call) {
  int result = ProcessBand(c, call);
  if (result < 0) c.failed = true;
  return result;
}

int EndPage(ImageContext& c, int alternateChannels) {
  if (c.failed) return 0;
  if (int result = DrainPage(c, alternateChannels); result < 0) return result;
  return WritePageEnd(c, alternateChannels);
}

int CloseContext(std::unique_ptr<ImageContext> c) {
  int jobEnd = !c->failed && c->groupCount > 0 ? WriteJobEnd(*c) : 0;
  int released = ReleaseAll(*c);
  return released < 0 ? released : jobEnd;
}

}  // namespace imgproc

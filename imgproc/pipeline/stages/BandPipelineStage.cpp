// The band pipeline of a context: made at open, run by every band and drained at the page end.
#include <algorithm>
#include <new>
#include <vector>

#include "pipeline/BandFlow.h"
#include "pipeline/BandHalftoning.h"
#include "pipeline/BandInput.h"
#include "pipeline/BandSeparation.h"
#include "pipeline/ChokeRing.h"
#include "pipeline/RawInput.h"
#include "pipeline/ContextStages.h"

namespace imgproc {
namespace {

// Number of lines by which the choke holds back its output. Width 3 and height 5 give 5; the 0 in
// the maximum covers a negative height with no width.
int ChokeDelay(const ZkImgProcessParams& p) {
  if (p.whiteInk == 0 || (p.chokeWidth <= 0 && p.chokeHeight == 0)) return 0;
  return std::max({p.chokeWidth, p.chokeHeight, 0});
}

HalftoneStage HalftoneStageOf(const ImageContext& c) {
  const BandPipeline& p = *c.pipeline;
  return HalftoneStage{c.halftoneEngine, p.colourThreads, p.whiteHalftoning, p.doubleLines};
}

// A band the pipeline can take: not wider than the page it was opened for, no negative counts.
bool BandFits(const ImageContext& c, const BandCall& call) {
  // Narrower bands pass. The null test must stay first, since the other tests read through the
  // pointer.
  return call.band != nullptr && call.band->width >= 0 && call.band->width <= c.pageWidth &&
         call.band->lineCount >= 0 && call.firstLine >= 0;
}

void OfferToThumbnail(ImageContext& c, const BandCall& call, const BandInput& input) {
  if (!c.thumbnail || input.rgb == nullptr) return;
  const BandPipeline& p = *c.pipeline;
  for (int row = 0; row < call.band->lineCount; ++row) {
    const auto r = static_cast<size_t>(row);
    // Rows are lineWidth pixels apart, three bytes each in rgb and one in the mask. The line
    // number is widened before the addition so that it cannot overflow an int.
    c.thumbnail->AddLine(int64_t{call.firstLine} + row, input.rgb + r * p.lineWidth * 3, p.lineWidth,
                         input.mask != nullptr ? input.mask + r * p.lineWidth : nullptr);
  }
}

int OutputLines(ImageContext& c, const PlaneLine* lines, int count, int alternateChannels) {
  for (int i = 0; i < count; ++i) {
    // Placeholders from the filling choke delay reach no output, whereas blank lines are still
    // passed on.
    if (lines[i].skip) continue;
    for (int g = 0; g < c.groupCount; ++g) {
      if (int result = OutputRasterLine(*c.rasterOutputs[static_cast<size_t>(g)], lines[i], alternateChannels);
          result < 0) {
        return result;
      }
    }
  }
  return 0;
}

}  // namespace

int CreateBandPipeline(ImageContext& context) {
  ZkImgProcessParams& params = context.params;
  std::unique_ptr<BandPipeline> pipeline(new (std::nothrow) BandPipeline);
  if (!pipeline) return ZK_E_PIPELINE_NO_MEMORY;
  BandPipeline& p = *pipeline;
  // Raw input at horizontal resolution 3 works on lines twice the page width, 2000 samples for a
  // page of 1000, while the halftoned byte count is still derived from the page width.
  const int width = params.rawInputOn != 0 && params.horizontalResolution == 3 ? 2 * context.pageWidth
                                                                                : context.pageWidth;
  p.lineWidth = static_cast<size_t>(std::max(width, 0));
  p.halftonedBytes = HalftonedLineBytes(std::max(context.pageWidth, 0), params.halftoneMode,
                                        params.horizontalResolution);
  p.samplePlanes = params.whiteInk != 0 ? 5 : 4;
  p.halftonedPlanes = params.whiteInk != 0 ? (params.whiteLayers != 0 ? 8 : 5) : 4;
  // A grey image with white: the white is made from the colours, the inks from the grey.
  if (params.whiteInk != 0 && params.colourMode == 3) {
    p.greyConversion = true;
    // This changes the context's own parameters, and it has to happen before the builders below
    // run with that context.
    params.colourMode = 1;
  }
  p.colourThreads = context.descriptor.inkSet != 1;
  p.whiteHalftoning = params.whiteInk != 0;
  p.doubleLines = params.verticalResolution == 3;
  // The builders get only the context, so the pipeline moves there first. The reference p stays
  // valid because the object itself does not move. If a builder fails, the partly built pipeline
  // remains in the context for ReleaseBandPipeline.
  context.pipeline = std::move(pipeline);

  for (auto build : {BuildColourConversion, BuildInkContext, BuildHalftoneEngine, BuildWhiteChoke}) {
    if (int result = build(context); result < 0) return result;
  }
  if (int result = CreateChokeRing(p, ChokeDelay(params)); result < 0) return result;
  p.ownHalftonedLine = CreatePlaneLines(1, p.halftonedPlanes, p.halftonedBytes, PlaneKind::Bytes);
  return p.ownHalftonedLine ? 0 : ZK_E_PIPELINE_LINE_NO_MEMORY;
}

int StartRawInput(ImageContext& context) {
  if (!context.pipeline) return ZK_E_PIPELINE_INVALID_RAW_INPUT;
  return RunRawInput(context);
}

// Takes one band through separation, choke, halftoning and output. The stages are set up as
// callbacks that capture local variables by reference, so RunBandFlow must be finished with them
// when it returns.
int ProcessBand(ImageContext& c, const BandCall& call) {
  if (!c.pipeline || !c.whiteChoke) return ZK_E_PIPELINE_INVALID_SEPARATION;
  // Raw input printed the page at open.
  if (c.params.rawInputOn != 0) return 0;
  if (!BandFits(c, call)) return ZK_E_PIPELINE_INVALID_SEPARATION;
  BandPipeline& p = *c.pipeline;
  const int lines = call.band->lineCount;
  if (lines == 0) return 0;
  if (int result = ReserveBandBuffers(p, lines); result < 0) return result;

  BandInput input;
  if (int result = PrepareBandInput(c, call, input); result < 0) return result;

  const SeparationSettings separation{c.inkContext.get(), c.colourTable.get(), p.lineWidth,
                                      c.params.whiteInk != 0, p.greyConversion, call.directSeparation != 0};
  const HalftoneStage halftone = HalftoneStageOf(c);
  const int perLine = p.doubleLines ? 2 : 1;
  // Made with the first band that has lines and kept for later ones. If the allocation fails the
  // pointer stays null and is passed on like that, and the next band tries again.
  if (!p.workers) p.workers.reset(new (std::nothrow) BandWorkers(BandWorkerCount()));

  BandFlow flow;
  flow.lines = lines;
  flow.planes = p.samplePlanes;
  flow.separationSlots = static_cast<int>(kSeparationThreads);
  // The groups' failures count white first, then pair A, then pair B.
  flow.planeErrorOrder = p.samplePlanes > kWhitePlane ? std::vector<int>{kWhitePlane, 0, 1, 2, 3}
                                                      : std::vector<int>{0, 1, 2, 3};
  // Each slot has its own grey row, so two slots working at the same time do not share that
  // scratch space.
  flow.separate = [&](int first, int end, int slot) {
    const auto s = static_cast<size_t>(slot);
    return SeparateLines(separation, input.rgb, input.mask, first, end, p.separatedLines.get(), s, p.greyRows[s]);
  };
  flow.choke = [&](int first, int end) {
    // The ring carries lines over from one call to the next, so what leaves it for line i may have
    // entered earlier. The loop therefore feeds it in rising order.
    for (int i = first; i < end; ++i) {
      const auto line = static_cast<size_t>(i);
      if (int result = PassThroughChokeRing(p, *c.whiteChoke, p.separatedLines[line], p.chokedLines[line]);
          result < 0) {
        return result;
      }
    }
    return PlanHalftoneLines(halftone, p.chokedLines.get(), first, end, p.halftonedLines.get(),
                             p.halftonePlans.data(), p.pageLineCounter);
  };
  flow.halftone = [&](int plane, int first, int end) {
    return HalftonePlaneLines(halftone, plane, p.chokedLines.get(), first, end, p.halftonedLines.get(),
                              p.halftonePlans.data());
  };
  // The thumbnail reads the band's pixels beside the separation, which only reads them too.
  flow.callerFirst = [&] { OfferToThumbnail(c, call, input); };
  flow.output = [&](int first, int end) {
    return OutputLines(c, p.halftonedLines.get() + perLine * first, perLine * (end - first), call.alternateChannels);
  };
  return RunBandFlow(p.workers.get(), flow);
}

// Brings out the lines the choke still holds after the last band, one per round. With a delay of 0
// nothing is left to print.
int DrainPage(ImageContext& c, int alternateChannels) {
  if (!c.pipeline || !c.whiteChoke || !c.pipeline->ownHalftonedLine) return ZK_E_PIPELINE_INVALID_DRAIN;
  BandPipeline& p = *c.pipeline;
  PlaneLine& halftoned = p.ownHalftonedLine[0];
  for (int k = 0; k < p.chokeDelay; ++k) {
    PlaneLine* leaving = nullptr;
    if (int result = DrainChokeRing(p, *c.whiteChoke, leaving); result < 0) return result;
    if (leaving == nullptr) continue;  // a page shorter than the delay
    for (int copy = 0; copy < (p.doubleLines ? 2 : 1); ++copy) {
      halftoned.blank = leaving->blank;
      halftoned.skip = false;
      // One halftoned line serves for the whole drain, so it must be output before the next round
      // overwrites it. A doubled line is halftoned anew for its second copy, with the counter
      // already advanced unless the line is blank.
      if (int result = HalftonePlanes(c.halftoneEngine, *leaving, halftoned, p.pageLineCounter); result < 0) {
        return result;
      }
      if (!leaving->blank) ++p.pageLineCounter;
      if (int result = OutputLines(c, &halftoned, 1, alternateChannels); result < 0) return result;
    }
  }
  return 0;
}

int ReleaseBandPipeline(ImageContext& context) {
  // A missing pipeline is reported but does not stop the release. The first error is the one
  // returned, so a failure of FreeInkContext shows only if the pipeline was there. A second call
  // reports the missing pipeline again.
  int result = context.pipeline ? 0 : ZK_E_PIPELINE_INVALID_AT_RELEASE;
  if (context.inkContext) {
    if (int freed = FreeInkContext(std::move(context.inkContext)); freed < 0 && result == 0) result = freed;
  }
  context.colourTable.reset();
  context.whiteChoke.reset();
  context.pipeline.reset();
  return result;
}

}  // namespace imgproc

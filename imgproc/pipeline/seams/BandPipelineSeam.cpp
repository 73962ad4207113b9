// Seam: the band pipeline (setup step 2, band processing, page drain, raw input), built
// by the band-pipeline issue.
#include "pipeline/Seams.h"

namespace imgproc {

int CreateBandPipeline(ImageContext& context) {
  for (auto build : {BuildColourConversion, BuildInkContext, BuildHalftoneEngine, BuildWhiteChoke}) {
    if (int result = build(context); result < 0) return result;
  }
  return 0;
}

int StartRawInput(ImageContext&) { return 0; }

int ProcessBand(ImageContext&, const BandCall&) { return ZK_E_PIPELINE_INVALID_SEPARATION; }

int DrainPage(ImageContext&, int) { return 0; }

int ReleaseBandPipeline(ImageContext&) { return 0; }

}  // namespace imgproc

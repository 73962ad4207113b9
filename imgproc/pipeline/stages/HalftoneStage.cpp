// The halftone engine of the band pipeline.
#include "halftone/HalftoneEngine.h"
#include "pipeline/ContextStages.h"

namespace imgproc {

int BuildHalftoneEngine(ImageContext& context) {
  const ZkImgProcessParams& p = context.params;
  // Raw input lines already come at 1200 dpi across, so the pipeline carries twice the page width
  // and the engine does not double them.
  const int width =
      p.rawInputOn != 0 && p.horizontalResolution == 3 ? 2 * context.pageWidth : context.pageWidth;
  int32_t result = 0;
  HalftoneEngine* engine = CreateHalftoneEngine(
      p.halftoneMode, p.horizontalResolution, p.rawInputOn, width, p.whiteInk != 0 ? 5 : 4, p.halftoneFileOn,
      p.halftoneFilePath, context.configuration.groups.data(), context.configuration.groupCount, &result);
  // On failure the engine hands back the invalid handle, which holds nothing to destroy.
  if (result < 0) return result;
  context.halftoneEngine = engine;
  return 0;
}

}  // namespace imgproc

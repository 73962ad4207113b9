// The white-outline filter of the choke, made from the white settings block at open.
#include <algorithm>

#include "choke/WhiteChoke.h"
#include "pipeline/ContextStages.h"

namespace imgproc {

static_assert(kChokeRadiusInvalid == ZK_E_CHOKE_RADIUS_INVALID);
static_assert(kChokeNoMemory == ZK_E_PIPELINE_NO_MEMORY);

int BuildWhiteChoke(ImageContext& context) {
  const ZkImgProcessParams& p = context.params;
  // The pipeline's line width: raw input at 1200 dpi across carries two samples a pixel.
  const int lineWidth = p.rawInputOn != 0 && p.horizontalResolution == 3 ? 2 * context.pageWidth : context.pageWidth;
  int code = 0;
  context.whiteChoke = CreateWhiteChoke({p.whiteInk, p.chokeWidth, p.chokeHeight, p.chokeColourOnly},
                                        static_cast<size_t>(std::max(lineWidth, 0)), code);
  return code;
}

}  // namespace imgproc

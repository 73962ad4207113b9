// What the job-stream records read of a context: the descriptor, the context's copy of the
// parameter block, the plane-group count n and the colour-group count c.
#pragma once

#include "lumimgproc.h"

namespace imgproc {

struct JobSettings {
  const ZkImgProcessDescriptor& descriptor;
  const ZkImgProcessParams& params;
  int groupCount = 0;        // n (0 in transferMode 1)
  int colourGroupCount = 0;  // c
};

constexpr int HorizontalDpi(const ZkImgProcessParams& p) { return p.horizontalResolution == 3 ? 1200 : 600; }
constexpr int VerticalDpi(const ZkImgProcessParams& p) { return p.verticalResolution == 3 ? 1200 : 600; }

}  // namespace imgproc

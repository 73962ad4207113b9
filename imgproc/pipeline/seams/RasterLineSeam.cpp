// Seam: the line output of a raster output, built by the raster and transfer issue.
#include "pipeline/Seams.h"

namespace imgproc {

int OutputRasterLine(RasterOutput&, const PlaneLine&, int) { return 0; }

int WriteEmptyPageLine(ImageContext&, RasterOutput&) { return 0; }

}  // namespace imgproc

// Seam: the line output of a raster output (Part 1.104), built by the raster and transfer issue.
#include "pipeline/Seams.h"

namespace imgproc {

int OutputRasterLine(RasterOutput&, const PlaneLine&, int) { return 0; }

int WriteEmptyPageLine(ImageContext&, RasterOutput&) { return 0; }

}  // namespace imgproc

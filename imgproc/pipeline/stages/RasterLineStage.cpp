// The line output of a raster output (raster/).
#include "pipeline/ContextStages.h"

namespace imgproc {

int OutputRasterLine(RasterOutput& output, const PlaneLine& line, int alternateChannels) {
  return OutputLine(output, line, alternateChannels);
}

int WriteEmptyPageLine(ImageContext&, RasterOutput& output) { return WriteEmptyLine(output); }

}  // namespace imgproc

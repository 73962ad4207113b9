#include "filter/RasterHost.h"

namespace raster_host {

RunResult Run(PageSource&, const JobSettings&, const ByteSink&) {
  RunResult result;
  result.error = "the host is not built yet";
  return result;
}

}  // namespace raster_host

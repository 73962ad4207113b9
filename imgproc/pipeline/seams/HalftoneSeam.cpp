// Seam: the halftone engine, built by the halftone-engine issue.
#include "pipeline/Seams.h"

namespace imgproc {

int BuildHalftoneEngine(ImageContext&) { return 0; }

}  // namespace imgproc

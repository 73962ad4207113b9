// Seam: the halftone engine (Part 1.120), built by the halftone-engine issue.
#include "pipeline/Seams.h"

namespace imgproc {

int BuildHalftoneEngine(ImageContext&) { return 0; }

}  // namespace imgproc

// Seam: the ink context (Parts 1.143, 1.144), built by the ink and white issue.
#include "pipeline/Seams.h"

namespace imgproc {

int BuildInkContext(ImageContext&) { return 0; }

}  // namespace imgproc

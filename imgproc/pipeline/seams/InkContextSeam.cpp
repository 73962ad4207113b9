// Seam: the ink context, built by the ink and white issue.
#include "pipeline/Seams.h"

namespace imgproc {

int BuildInkContext(ImageContext&) { return 0; }

}  // namespace imgproc

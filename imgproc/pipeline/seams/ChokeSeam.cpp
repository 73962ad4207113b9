// Seam: the white-outline filter of the choke, built by the ink and white issue.
#include "pipeline/Seams.h"

namespace imgproc {

int BuildWhiteChoke(ImageContext&) { return 0; }

}  // namespace imgproc

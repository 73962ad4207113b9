// Seam: the colour conversion (Parts 1.140, 1.141), built by the colour-table issue.
#include "pipeline/Seams.h"

namespace imgproc {

int BuildColourConversion(ImageContext&) { return 0; }

}  // namespace imgproc

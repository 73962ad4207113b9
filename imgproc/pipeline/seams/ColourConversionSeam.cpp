// Seam: the colour conversion, built by the colour-table issue.
#include "pipeline/Seams.h"

namespace imgproc {

int BuildColourConversion(ImageContext&) { return 0; }

}  // namespace imgproc

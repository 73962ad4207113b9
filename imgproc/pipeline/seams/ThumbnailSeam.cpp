// Seam: the thumbnail accumulator and its PNG, built by the band-pipeline issue.
#include "pipeline/Seams.h"

namespace imgproc {

int CreateThumbnail(ImageContext&) { return 0; }

int EncodeThumbnail(ImageContext&, std::vector<uint8_t>& png) {
  png.clear();
  return 0;
}

int ReleaseThumbnail(ImageContext&) { return 0; }

}  // namespace imgproc

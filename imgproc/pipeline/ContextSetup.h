// The setup of a new context inside OpenZkImgProcessParam, in this
// order: setting files, plane configuration, band pipeline, writers, raster outputs, thumbnail,
// transferMode 1, job headers, raw input.
#pragma once

#include "context/ImageContext.h"

namespace imgproc {

// Runs the setup on a context whose records, page width, user data and callback are set. Returns 0
// or the code of the first failing step (the open then applies the -25 rule).
int SetUpContext(ImageContext& context);

}  // namespace imgproc

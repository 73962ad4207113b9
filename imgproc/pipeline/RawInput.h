// Raw input, a test facility: the page is read at open from a file of ink planes and printed
// through the halftoning and the first raster output, without the colour separation.
//
// The file holds `rawInputLines` lines; each line is its planes one after the other, every plane
// `rawInputWidth` bytes (255 = no ink), in the order C, M, Y, K and, with white ink, W. The ink
// processing takes C, M, Y and K; the W plane is read past. A line is centred in the pipeline's
// width; a line wider than the pipeline keeps its middle, so nothing is written outside the line.
#pragma once

#include "context/ImageContext.h"

namespace imgproc {

// Prints the 25200 lines of the page when `rawInputPath` names a file that can be opened; lines past
// the file's end are blank. 0 or a negative code of the ink processing, halftoning or output.
int RunRawInput(ImageContext& context);

}  // namespace imgproc

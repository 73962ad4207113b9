// The page end of ZkEndPage after the drain, and the job end of the close.
#pragma once

#include <cstdint>

#include "context/ImageContext.h"

namespace imgproc {

constexpr size_t kJobEndPadding = 2048;
constexpr uint64_t kJobBlock = 10240;

// Steps 1-7 of the page end; each runs only while no negative result has occurred.
int WritePageEnd(ImageContext& context, int alternateChannels);

// The job-end escape on stream 0 and the padding that brings the job to a multiple of 10240 bytes.
// A failed padding write is reported as -416.
int WriteJobEnd(ImageContext& context);

}  // namespace imgproc

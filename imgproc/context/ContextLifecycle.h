// The life of an image-processing context: open with its -25 rule, band calls that
// mark the context failed, the page end that a failed context skips, and the close with its order
// of release codes.
#pragma once

#include <memory>

#include "context/ImageContext.h"
#include "pipeline/ContextStages.h"

namespace imgproc {

// Creates and sets up a context. On failure returns the code and no context (the half-built one is
// released without a job end).
int OpenContext(const ZkImgProcessDescriptor& descriptor, const ZkImgProcessParams* params, int pageWidth,
                void* userData, ZkWriteCallback callback, std::unique_ptr<ImageContext>& out);

// A band call; a negative result marks the context failed and is returned.
int ProcessBandCall(ImageContext& context, const BandCall& call);

// ZkEndPage on a valid context: 0 at once when it has failed; else drain, then the page end.
int EndPage(ImageContext& context, int alternateChannels);

// Writes the job end unless the context failed (or has no plane group), then frees everything.
// Returns the first negative code in the close's order of precedence.
int CloseContext(std::unique_ptr<ImageContext> context);

}  // namespace imgproc

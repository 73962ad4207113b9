// The thumbnail of the page: its accumulator made at open, its PNG made at the page end.
#include <new>

#include "pipeline/ContextStages.h"
#include "thumbnail/PngEncoder.h"

namespace imgproc {

// The layout follows the platen size, while the accumulator is also given the page width. A failed
// allocation becomes a return code, so std::bad_alloc does not leave this function.
int CreateThumbnail(ImageContext& context) {
  const ThumbnailLayout layout =
      ThumbnailLayoutFor(context.descriptor.platenWidth, context.descriptor.platenHeight);
  try {
    context.thumbnail = std::make_unique<ThumbnailAccumulator>(layout, context.pageWidth);
  } catch (const std::bad_alloc&) {
    return ZK_E_PIPELINE_NO_MEMORY;
  }
  return 0;
}

int EncodeThumbnail(ImageContext& context, std::vector<uint8_t>& png) {
  // Cleared before the check, so a context without a thumbnail gives 0 and an empty buffer, not
  // bytes from an earlier call.
  png.clear();
  if (!context.thumbnail) return 0;
  const ZkImgProcessParams& p = context.params;
  ThumbnailLook look;
  look.transparentColourOn = p.transparentColourOn != 0;
  look.transparentColour = {p.transparentColour[0], p.transparentColour[1], p.transparentColour[2]};
  look.transparentTolerance = p.transparentTolerance;
  look.inkSet = context.descriptor.inkSet;
  look.flipped = context.descriptor.printMethod == 2;
  // A reference into the accumulator, so the thumbnail has to stay in place until the encoding is
  // done.
  const ThumbnailLayout& layout = context.thumbnail->layout();
  if (!EncodePngRgb(context.thumbnail->MakeImage(look), layout.imageWidth, layout.imageHeight, png)) {
    return ZK_E_PIPELINE_NO_MEMORY;
  }
  return 0;
}

// Fine to call with no thumbnail; afterwards EncodeThumbnail returns 0 with an empty buffer.
int ReleaseThumbnail(ImageContext& context) {
  context.thumbnail.reset();
  return 0;
}

}  // namespace imgproc

// The colour conversion: the colour table of the separation, loaded and prepared from the
// parameter block when the context opens.
#include <cstring>
#include <string>

#include "colour/ColourTableOpen.h"
#include "pipeline/ContextStages.h"

namespace imgproc {
namespace {

// A path field need not end in a NUL within its 260 bytes.
template <size_t N>
std::string PathField(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace

int BuildColourConversion(ImageContext& context) {
  const ZkImgProcessParams& params = context.params;
  ColourTableSettings settings;
  settings.lookUpTablePath = PathField(params.lookUpTablePath);
  settings.improvementPath = PathField(params.improvementPath);
  settings.contrast = params.contrast;
  settings.saturation = params.saturation;
  settings.brightness = params.brightness;
  settings.whiteInk = params.whiteInk != 0;
  settings.doubleChroma = params.whiteOff != 0;
  settings.monochrome = context.descriptor.inkSet == 3;
  int code = 0;
  context.colourTable = CreateColourTableHolder(settings, code);
  return code;
}

}  // namespace imgproc

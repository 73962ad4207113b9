// The ink context of the separation: curves, ink limit and white generation, from the parameter
// block as the plane-configuration lookup and the pipeline's setup left it.
#include <cstring>
#include <string>

#include "ink/InkContext.h"
#include "pipeline/ContextStages.h"

namespace imgproc {

// Depends on the pipeline having been built, because its line width and grey conversion shape the
// ink context. Without a pipeline the result is ZK_E_PIPELINE_NO_MEMORY and the context keeps the
// ink context it had.
int BuildInkContext(ImageContext& context) {
  const ZkImgProcessParams& p = context.params;
  InkSettings s;
  // The field may fill its whole array without a NUL, so the length is bounded by the array size.
  s.calibrationPath = std::string(p.calibrationPath, strnlen(p.calibrationPath, sizeof p.calibrationPath));
  s.levels = CalibrationLevels{p.cyanBalance, p.magentaBalance, p.yellowBalance, p.blackBalance};
  s.whiteInk = p.whiteInk;
  s.colourMode = p.colourMode;
  s.whiteCurveLevel = p.whiteCurveLevel;
  s.whiteMaximum = p.whiteMaximum;
  s.whiteMinimum = p.whiteMinimum;
  s.whiteFactorOn = p.whiteFactorOn;
  s.whiteFactorLevel = p.whiteFactorLevel;
  s.whiteAmount = p.whiteAmount;
  s.whiteCapacity = p.whiteCapacity;
  s.whiteEcoScale = p.whiteEcoScale;
  s.transparentColourOn = p.transparentColourOn;
  // The first byte lands in the lowest bits: bytes 0x10, 0x20, 0x30 give 0x302010.
  s.transparentColour = uint32_t{p.transparentColour[0]} | uint32_t{p.transparentColour[1]} << 8 |
                        uint32_t{p.transparentColour[2]} << 16;
  s.transparentTolerance = p.transparentTolerance;
  s.inkLimitPercent = p.inkLimitPercent;
  s.inkLimitDivisor = p.inkLimitDivisor;
  s.rawInputCurvesOn = p.rawInputCurvesOn;
  s.whiteFloorOff = p.whiteFloorOff;
  s.horizontalResolution = p.horizontalResolution;
  s.ecoMode = p.ecoMode;
  const BandPipeline* pipeline = context.pipeline.get();
  if (pipeline == nullptr) return ZK_E_PIPELINE_NO_MEMORY;
  int code = 0;
  context.inkContext = CreateInkContext(s, pipeline->lineWidth, 0, pipeline->greyConversion, code);
  // The pointer decides between success and failure; the code is looked at only when no ink
  // context came back.
  return context.inkContext ? 0 : code;
}

}  // namespace imgproc

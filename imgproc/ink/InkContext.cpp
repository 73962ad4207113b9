/*
 * Builds the set of objects and numbers that ink processing of a line reads, and releases it
 * again. CreateInkContext loads the curves and the ink limit first; for jobs with white ink it
 * then hands the half-built context to AddWhite for the generators, the optional factor cache, the
 * ratio and the limits. The first part to fail ends the build, and what was made so far is freed.
 */
#include "ink/InkContext.h"

#include <new>

#include "ink/InkCodes.h"
#include "settings/SettingFileCodes.h"

namespace imgproc {
namespace {

// The eco scale lays 95 % of the white.
constexpr float kEcoWhiteLimits = 0.95f;
// This is 0.95f widened to double, so the ratio is scaled by the same factor as the limits.
constexpr double kEcoWhiteRatio = 0.949999988079071;

int32_t EcoLimit(int32_t value) {
  // The cast drops the fraction: 255 gives 242.25 and so 242. The mask keeps the low 16 bits.
  return static_cast<int32_t>(static_cast<float>(value) * kEcoWhiteLimits) & 0xFFFF;
}

int AddWhite(InkContext& context, const InkSettings& settings, size_t width, size_t start, bool copyLine) {
  const WhiteGeneratorSettings generatorSettings{settings.transparentColourOn != 0,
                                                 settings.transparentColour,
                                                 settings.transparentTolerance,
                                                 start,
                                                 width,
                                                 copyLine,
                                                 settings.colourMode};
  for (auto& generator : context.generators) {
    int code = 0;
    generator = CreateWhiteGenerator(generatorSettings, code);
    if (!generator) return code;
    // Reads the curves and the transparentColour flag from the context, so CreateInkContext must
    // set both before it calls AddWhite.
    if (context.transparentColour) SetWhiteCurves(generator.get(), *context.curves);
  }
  if (settings.whiteFactorOn > 0) {
    const Loaded<WhiteFactorTable> table =
        LoadWhiteFactorTable(settings.horizontalResolution, settings.ecoMode, settings.whiteFactorLevel);
    if (!table.value) return table.code;
    int code = 0;
    context.whiteFactors = CreateWhiteFactorCache(*table.value, start, width, code);
    if (!context.whiteFactors) return code;
  }
  if (settings.whiteCapacity == 0) return kWhiteCapacityInvalid;
  const bool eco = settings.whiteEcoScale != 0;
  // An amount of 50 with a capacity of 200 gives 0.25, or about 0.2375 with eco.
  context.whiteRatio = static_cast<double>(settings.whiteAmount) / static_cast<double>(settings.whiteCapacity) *
                       (eco ? kEcoWhiteRatio : 1.0);
  context.whiteMinimum = eco ? EcoLimit(settings.whiteMinimum) : settings.whiteMinimum;
  context.whiteMaximum = eco ? EcoLimit(settings.whiteMaximum) : settings.whiteMaximum;
  return 0;
}

}  // namespace

std::unique_ptr<InkContext> CreateInkContext(const InkSettings& settings, size_t width, size_t start, bool copyLine,
                                             int& code) {
  std::unique_ptr<InkContext> context(new (std::nothrow) InkContext());
  if (!context) {
    code = kInkContextNoMemory;
    return nullptr;
  }
  const bool white = settings.whiteInk != 0;
  const InkCurveSettings curveSettings{settings.calibrationPath,
                                       settings.levels,
                                       white,
                                       settings.whiteCurveLevel,
                                       static_cast<uint16_t>(settings.whiteMinimum),
                                       settings.colourMode,
                                       settings.whiteFloorOff != 0};
  Loaded<InkCurveTable> curves = LoadInkCurveTable(curveSettings);
  if (!curves.value) {
    code = curves.code;
    return nullptr;
  }
  context->curves = std::move(curves.value);
  context->inkLimit = CreateInkLimit(settings.inkLimitPercent, settings.inkLimitDivisor, code);
  if (!context->inkLimit) return nullptr;
  context->rawInputCurves = settings.rawInputCurvesOn != 0;
  context->whiteInk = white;
  // Without white the generators and the factor cache stay null, and the limits and the ratio stay
  // zero.
  if (!white) return context;

  context->colourMode = settings.colourMode;
  context->transparentColour = settings.transparentColourOn != 0;
  code = AddWhite(*context, settings, width, start, copyLine);
  if (code < 0) return nullptr;
  return context;
}

// Takes ownership, so the context is destroyed on return whatever the code. A null context, or one
// lacking both parts, reports the missing ink limit, which is checked first.
int FreeInkContext(std::unique_ptr<InkContext> context) {
  if (!context || !context->inkLimit) return kInkLimitMissingAtFree;
  if (!context->curves) return kCurveTableMissingAtFree;
  return 0;
}

}  // namespace imgproc

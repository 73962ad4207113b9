/*
 * Carries one line's ink amounts from the separation to their final values, in place. With white,
 * StoreLineForWhite must have run first with the same thread index, because ProcessInksWithWhite
 * takes its white from that thread's generator. The paths with and without white both end in
 * MaskAndLimit, while raw lines pass through the curves at most. The first negative code ends the
 * work and leaves the planes as far as they got.
 */
#include "ink/LineInkProcessing.h"

#include <algorithm>
#include <cmath>

#include "ink/InkCodes.h"
#include "ink/TransferMask.h"
#include "white/WhiteCodes.h"

namespace imgproc {
namespace {

// The context keeps ownership. An index out of range gives null, which the callers hand on to the
// generator's own functions.
WhiteGenerator* GeneratorOf(InkContext& context, size_t threadIndex) {
  return threadIndex < kSeparationThreads ? context.generators[threadIndex].get() : nullptr;
}

// The white the job asked for: scaled by the white ratio, at most the white maximum, and (but in
// colour mode 1) any white at least the white minimum.
void ScaleWhite(const InkContext& context, uint16_t* white, size_t count) {
  const bool raiseToMinimum = context.colourMode != 1;
  for (size_t x = 0; x < count; ++x) {
    // The fraction is cut off: a white of 1001 at ratio 0.5 becomes 500. A minimum of 600 would
    // then lift it to 600, except in colour mode 1.
    int64_t w = static_cast<int64_t>(std::trunc(white[x] * context.whiteRatio));
    if (w > context.whiteMaximum) {
      // The maximum is tested first, so it wins over a larger minimum. A white that is 0 after the
      // scaling stays 0 and is never raised.
      w = context.whiteMaximum;
    } else if (raiseToMinimum && w > 0 && w < context.whiteMinimum) {
      w = context.whiteMinimum;
    }
    white[x] = static_cast<uint16_t>(std::clamp<int64_t>(w, 0, 65535));
  }
}

int MaskAndLimit(InkContext& context, const uint8_t* mask, size_t count, PlaneLine& planes, size_t start,
                 bool direct) {
  // The mask comes before the limit, so the limit judges the amounts that are left. It covers the
  // whole line width, not just the masked pixels.
  if (mask != nullptr) ApplyTransferMask(mask, planes, start, count, context.whiteInk);
  return direct ? 0 : ApplyInkLimit(context.inkLimit.get(), planes, planes.width);
}

}  // namespace

int StoreLineForWhite(InkContext* context, const uint8_t* rgb, size_t threadIndex) {
  if (context == nullptr) return kStoreLineNoContext;
  if (!context->whiteInk) return 0;
  return StoreWhiteLine(GeneratorOf(*context, threadIndex), rgb);
}

int ProcessInksWithWhite(InkContext* context, const uint8_t* rgb, const uint8_t* mask, size_t count,
                         PlaneLine& planes, size_t start, bool direct, size_t threadIndex) {
  if (context == nullptr) return kInkProcessingNoContext;
  WhiteGenerator* generator = GeneratorOf(*context, threadIndex);
  // The white is generated while planes 0..3 still hold the separation's amounts; the curves below
  // overwrite them.
  if (int code = GenerateWhite(generator, planes); code < 0) return code;
  if (context->transparentColour) {
    // The white already went through curve 5 in the generation.
    if (int code = ApplyInkCurves(context->curves.get(), planes, start, count, 4); code < 0) return code;
  } else {
    if (int code = ApplyInkCurves(context->curves.get(), planes, start, count, 5); code < 0) return code;
    if (context->colourMode == 2) {
      if (int code = ClearWhiteOnPureWhite(generator, planes); code < 0) return code;
    }
  }
  uint16_t* white = planes.Samples(4);
  if (context->whiteFactors) {
    if (int code = ApplyWhiteFactors(context->whiteFactors.get(), rgb, white); code < 0) return code;
  }
  ScaleWhite(*context, white + start, count);
  // The ramp follows ScaleWhite, so the white minimum is not applied again to what the ramp
  // writes.
  if (context->transparentColour) {
    if (int code = RampWhiteNearTransparentColour(generator, planes); code < 0) return code;
  }
  return MaskAndLimit(*context, mask, count, planes, start, direct);
}

int ProcessInksWithoutWhite(InkContext* context, const uint8_t*, const uint8_t* mask, size_t count,
                            PlaneLine& planes, size_t start, bool direct) {
  if (context == nullptr) return kInkProcessingNoContext;
  if (int code = ApplyInkCurves(context->curves.get(), planes, start, count, 4); code < 0) return code;
  return MaskAndLimit(*context, mask, count, planes, start, direct);
}

int LoadRawInkLine(InkContext* context, const uint8_t* raw, size_t count, PlaneLine& planes, size_t start) {
  if (context == nullptr) return kRawInkNoContext;
  if (raw == nullptr) {
    planes.blank = true;
    return 0;
  }
  planes.blank = false;
  // Only count pixels are written below, but the curves run over the whole width, so the rest of
  // the line must not keep amounts from earlier use.
  planes.Clear();
  const bool curves = context->rawInputCurves;
  // Bytes b0..b3 carry C, M, Y, K: planes 2, 3, 1, 0.
  uint16_t* targets[4] = {planes.Samples(2) + start, planes.Samples(3) + start, planes.Samples(1) + start,
                          planes.Samples(0) + start};
  for (size_t i = 0; i < count; ++i) {
    for (size_t b = 0; b < 4; ++b) {
      // The bytes are inverted: 55 gives amount 200, which becomes 3200 as a curve index or 51200
      // as a final amount. Byte 0 gives 4080 or 65280.
      const unsigned amount = 255u - raw[4 * i + b];
      targets[b][i] = static_cast<uint16_t>(curves ? amount << 4 : amount * 256);
    }
  }
  if (!curves) return 0;
  if (!context->curves) return kRawInkNoCurveTable;
  return ApplyInkCurves(context->curves.get(), planes, 0, planes.width, 4);
}

}  // namespace imgproc

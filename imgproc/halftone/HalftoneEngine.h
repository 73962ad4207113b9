// The halftone engine of an image-processing context: turns each line of 16-bit ink planes into
// packed dot planes (one or two bits per pixel) with the method chosen by the halftone type.
//
// The empty handle (nullptr) and the invalid handle (InvalidHalftoneEngine(), all bits set) both
// mean "no engine": the line operations do nothing and return 0 for them.
#pragma once

#include <cstdint>

#include "pipeline/PlaneGroup.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

struct HalftoneEngine;

constexpr int32_t kHalftoneEngineOutOfMemory = -140;
constexpr int32_t kHalftoneMethodStateFailed = -141;
constexpr int32_t kHalftoneNoSampleRows = -142;
constexpr int32_t kHalftoneNoEngineToCheck = -144;
constexpr int32_t kHalftoneNoEngineToReset = -145;
constexpr int32_t kHalftoneNoEngineToDestroy = -149;
constexpr int32_t kHalftoneScreenDestroyInvalid = -160;
constexpr int32_t kHalftoneScreenPassInvalid = -161;

HalftoneEngine* InvalidHalftoneEngine();

// halftoneMode 0..6 (any other gives nullptr and *result 0); planeCount 5 with white ink, else 4;
// halftoneFilePath is the NUL-terminated 260-byte field of the parameter block. The colour and
// white switches come from `groups`. On failure *result is -140 or -141 and the invalid handle is
// returned.
HalftoneEngine* CreateHalftoneEngine(int32_t halftoneMode, int32_t horizontalResolution, int32_t rawInputOn,
                                     int32_t inputWidth, int32_t planeCount, int32_t halftoneFileOn,
                                     const char* halftoneFilePath, const PlaneGroup* groups,
                                     int32_t groupCount, int32_t* result);

// Halftones the colour planes (colour switch) and then the white plane (white switch) of `input`
// into the rows of `output`. `lineNumber` is the page's running count of halftoned lines. An input
// line marked blank marks the output blank and resets a dirty engine. -142 when the line records
// lack the rows this call reads or writes (or their rows are too short).
int32_t HalftonePlanes(HalftoneEngine* engine, const PlaneLine& input, PlaneLine& output,
                       uint32_t lineNumber);

// The three groups that may run at once on three threads for the same line: pair A (planes 0 and
// 1; 0 and 2 for types 2, 3 and 5), pair B (planes 2 and 3; 3 and 1 for types 2, 3 and 5) and the
// white plane 4. They ignore the switches. A blank input line resets only the group's own planes.
int32_t HalftoneColourPairA(HalftoneEngine* engine, const PlaneLine& input, PlaneLine& output,
                            uint32_t lineNumber);
int32_t HalftoneColourPairB(HalftoneEngine* engine, const PlaneLine& input, PlaneLine& output,
                            uint32_t lineNumber);
int32_t HalftoneWhitePlane(HalftoneEngine* engine, const PlaneLine& input, PlaneLine& output,
                           uint32_t lineNumber);

// 0, or -145 without an engine.
int32_t ResetHalftoneState(HalftoneEngine* engine);
// -144 without an engine, 0 when clean, otherwise ResetHalftoneState.
int32_t ResetHalftoneStateIfDirty(HalftoneEngine* engine);
// 0, or -149 without an engine.
int32_t DestroyHalftoneEngine(HalftoneEngine* engine);

}  // namespace imgproc

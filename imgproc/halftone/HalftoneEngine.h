// The halftone engine of an image-processing context: turns each line of 16-bit ink planes into
// packed dot planes (one or two bits per pixel) with the method chosen by the halftone type.
//
// The empty handle (nullptr) and the invalid handle (InvalidHalftoneEngine(), all bits set) both
// mean "no engine": the line operations do nothing and return 0 for them.
#pragma once

#include <cstdint>

#include "halftone/HalftoneFormat.h"
#include "halftone/MaskDiffusion.h"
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

// The planes of a line on workers of their own. What couples the planes of a line (the dirty
// marks and the resets of blank lines, the line-start draws a group's planes take from one
// generator, the mask positions a group shares) is settled first, line by line in order, by
// PlanHalftoneLine; HalftonePlaneFromPlan then runs one plane of a planned line. Each plane's lines
// must run in the order they were planned; different planes may run at once. The output is bit
// for bit that of the group operations (or of HalftonePlanes) called line by line.
struct HalftonePlaneStep {
  bool run = false;         // the plane is halftoned on this line
  bool reset = false;       // types 1 and 6: the plane's residuals go back to their start first
  uint32_t start = 0;       // types 1 and 6: the line start index drawn for the plane
  MaskCounters counters{};  // types 2, 3 and 5: the group's counters at the line's start
};

struct HalftoneLinePlan {
  uint32_t lineNumber = 0;
  HalftonePlaneStep planes[kMaxHalftonePlanes];  // by line plane
};

enum class HalftoneLineMode {
  AllPlanes,           // as HalftonePlanes
  Groups,              // as HalftoneWhitePlane, HalftoneColourPairA and HalftoneColourPairB
  GroupsWithoutWhite,  // as HalftoneColourPairA and HalftoneColourPairB
};

// Plans one line (and marks `output` blank or not). 0, or the code the operations of `mode` would
// have returned for the line, in the order white, pair A, pair B.
int32_t PlanHalftoneLine(HalftoneEngine* engine, HalftoneLineMode mode, const PlaneLine& input, PlaneLine& output,
                         uint32_t lineNumber, HalftoneLinePlan& plan);
// Runs line plane `plane` of a planned line. 0, or -161 for a screen without its state.
int32_t HalftonePlaneFromPlan(HalftoneEngine* engine, int plane, const HalftoneLinePlan& plan,
                              const PlaneLine& input, PlaneLine& output);

// 0, or -145 without an engine.
int32_t ResetHalftoneState(HalftoneEngine* engine);
// -144 without an engine, 0 when clean, otherwise ResetHalftoneState.
int32_t ResetHalftoneStateIfDirty(HalftoneEngine* engine);
// 0, or -149 without an engine.
int32_t DestroyHalftoneEngine(HalftoneEngine* engine);

}  // namespace imgproc

/*
 * Runs the halftone method an engine was created with, either directly or in two stages, where a
 * plan settles what the planes of a line share and single planes are then run from it. Both routes
 * check the handle and the sample rows, turn a blank line into a mark plus a reset of dirty state,
 * check the rows of the planes involved, and only then run or plan the method and set the dirty
 * bits. Lines have to come in page order, because the diffusion methods carry state from one line
 * to the next.
 */
#include "halftone/HalftoneEngine.h"

#include <atomic>
#include <cstdint>
#include <new>

#include "halftone/DirectLevels.h"
#include "halftone/HalftoneEngineRecord.h"
#include "halftone/HalftoneFormat.h"

namespace imgproc {
namespace {

// This type has no method state, so there is nothing to create, reset or free for it.
constexpr int32_t kDirectLevelsType = 4;

bool IsEngine(const HalftoneEngine* engine) { return engine != nullptr && engine != InvalidHalftoneEngine(); }

bool UsesMaskDiffusion(int32_t type) { return type == 2 || type == 3 || type == 5; }

// Type 5 mixes depths: a row of 1001 pixels takes 251 bytes for a colour plane but 126 for the
// white plane.
int BitsPerPixel(int32_t type, int plane) {
  if (type == 3 || type == kDirectLevelsType) return 2;
  if (type == 5) return plane == kWhitePlane ? 1 : 2;
  return 1;
}

// The planes of a group in the order the method runs them.
struct GroupPlanes {
  int planes[2];
  int count;
};

// The order within a pair matters for types 1 and 6, whose planes take consecutive draws from one
// generator. The mask types pair line planes 0, 2 and 3, 1 because these are the mask method's
// internal planes 0, 1 and 2, 3.
GroupPlanes PlanesOf(int32_t type, HalftoneGroup group) {
  const bool mask = UsesMaskDiffusion(type);
  switch (group) {
    case HalftoneGroup::PairA:
      return mask ? GroupPlanes{{0, 2}, 2} : GroupPlanes{{0, 1}, 2};
    case HalftoneGroup::PairB:
      return mask ? GroupPlanes{{3, 1}, 2} : GroupPlanes{{2, 3}, 2};
    case HalftoneGroup::White:
      break;
  }
  return GroupPlanes{{kWhitePlane, 0}, 1};
}

// Callers test this before the blank flag, so even a blank line without sample rows gives -142 and
// leaves the mark and the dirty bits alone.
bool HasSampleRows(const PlaneLine& input) {
  return input.kind == PlaneKind::Samples && !input.samplePlanes.empty();
}

// The rows of `plane` exist in both line records and are long enough for one line.
bool RowsReady(const HalftoneEngine& engine, const PlaneLine& input, const PlaneLine& output, int plane) {
  const auto index = static_cast<size_t>(plane);
  // Input rows are measured against the input width, output rows against the doubled one: 1000
  // samples may need room for 2000 dots.
  const size_t pixels = engine.doubled ? 2 * engine.inputWidth : engine.inputWidth;
  // Each index test has to stand before the element access it guards. With planeCount 4 the white
  // plane already fails the first test.
  return plane < engine.planeCount && input.kind == PlaneKind::Samples && index < input.samplePlanes.size() &&
         input.samplePlanes[index].size() >= engine.inputWidth && output.kind == PlaneKind::Bytes &&
         index < output.bytePlanes.size() &&
         output.bytePlanes[index].size() >= PackedRowBytes(pixels, BitsPerPixel(engine.type, plane));
}

bool RangeReady(const HalftoneEngine& engine, const PlaneLine& input, const PlaneLine& output, int first,
                int end) {
  for (int plane = first; plane < end; ++plane) {
    if (!RowsReady(engine, input, output, plane)) return false;
  }
  return true;
}

// The three groups may write the mark of the same line at once, all with the same value.
void MarkBlank(PlaneLine& output, bool blank) { std::atomic_ref<bool>(output.blank).store(blank); }

// Engines of types 0 and 4 hold neither state, so for them a reset comes down to the caller
// clearing the dirty bit.
void ResetGroup(HalftoneEngine& engine, HalftoneGroup group) {
  if (engine.diffusion) {
    const GroupPlanes g = PlanesOf(engine.type, group);
    for (int i = 0; i < g.count; ++i) ResetDiffusionPlanes(*engine.diffusion, g.planes[i], g.planes[i] + 1);
  } else if (engine.mask != nullptr) {
    ResetMaskDiffusionGroup(*engine.mask, group);
  }
}

// The default case stands for types 2, 3 and 5 only because CreateHalftoneEngine has already
// turned away modes outside 0..6. The type, width, plane count, doubling and white switch must be
// set in the engine before this call.
int32_t BuildMethodState(HalftoneEngine& engine, int32_t halftoneFileOn, const char* halftoneFilePath) {
  switch (engine.type) {
    case 0:
      engine.screen = CreateScreen(engine.doubled);
      return engine.screen ? 0 : kHalftoneMethodStateFailed;
    case 1:
    case 6:
      engine.diffusion =
          CreateErrorDiffusion(engine.type, engine.inputWidth, engine.planeCount, engine.doubled);
      return engine.diffusion ? 0 : kHalftoneMethodStateFailed;
    case kDirectLevelsType:
      return 0;
    default:
      engine.mask = CreateMaskDiffusion(engine.type, engine.inputWidth, engine.doubled,
                                        engine.whiteSwitch != 0, halftoneFileOn, halftoneFilePath);
      return engine.mask != nullptr ? 0 : kHalftoneMethodStateFailed;
  }
}

// The direct route for one group. The checks come before any pass, so a line refused with -142
// changes neither the method state nor the blank mark. Only type 0 uses lineNumber.
int32_t HalftoneOneGroup(HalftoneEngine* engine, HalftoneGroup group, const PlaneLine& input,
                         PlaneLine& output, uint32_t lineNumber) {
  if (!IsEngine(engine)) return 0;
  if (!HasSampleRows(input)) return kHalftoneNoSampleRows;
  const uint32_t bit = GroupBit(group);
  if (input.blank) {
    MarkBlank(output, true);
    // A run of blank lines resets the group once: the first clears the bit and the rest find it
    // clear.
    if ((engine->dirtyGroups.load() & bit) != 0) {
      ResetGroup(*engine, group);
      // An atomic update of this one bit, since other groups may be changing theirs at the same
      // moment.
      engine->dirtyGroups.fetch_and(~bit);
    }
    return 0;
  }
  const GroupPlanes g = PlanesOf(engine->type, group);
  // Both planes of a pair are checked before either runs, so a pair is not left with one plane a
  // line ahead of the other.
  for (int i = 0; i < g.count; ++i) {
    if (!RowsReady(*engine, input, output, g.planes[i])) return kHalftoneNoSampleRows;
  }
  switch (engine->type) {
    case 0: {
      // The screen takes a plane range, which works because the pairs of type 0 are neighbours:
      // 0..1, 2..3 and 4 alone.
      const int first = group == HalftoneGroup::PairA ? 0 : group == HalftoneGroup::PairB ? 2 : kWhitePlane;
      const int32_t rc = ScreenPass(engine->screen.get(), input, output, engine->inputWidth, lineNumber,
                                    first, first + g.count);
      if (rc < 0) return rc;
      break;
    }
    case 1:
    case 6:
      DiffuseGroup(*engine->diffusion, group, input, output);
      break;
    case kDirectLevelsType:
      for (int i = 0; i < g.count; ++i) {
        DirectLevelsPass(input, output, engine->inputWidth, engine->doubled, g.planes[i], g.planes[i] + 1);
      }
      break;
    default:
      MaskDiffuseGroup(*engine->mask, group, input, output);
      break;
  }
  MarkBlank(output, false);
  engine->dirtyGroups.fetch_or(bit);
  return 0;
}

// The mask method's internal plane of each line plane (the inverse of kLinePlaneOf).
constexpr int kMaskPlaneOfLine[kMaxHalftonePlanes] = {0, 3, 1, 2, 4};

// The generator a group's planes draw their line starts from, and the internal mask plane whose
// counters the group runs on.
int GeneratorOf(HalftoneGroup group) {
  return group == HalftoneGroup::PairA ? 0 : group == HalftoneGroup::PairB ? 1 : 2;
}
// These are the first internal planes of the ranges MaskDiffusion.cpp uses for the groups, so a
// planned line advances the same counters as a direct call.
int MaskCountersOf(HalftoneGroup group) {
  return group == HalftoneGroup::PairA ? 0 : group == HalftoneGroup::PairB ? 2 : kWhitePlane;
}

// The reset of a blank line for line planes [first, end): the residuals of types 1 and 6 go back
// on the planes' own workers, before their next line.
void PlanDiffusionReset(HalftoneLinePlan& plan, int first, int end) {
  // The flag is set whatever the type; HalftonePlaneFromPlan acts on it only when the engine has
  // diffusion state.
  for (int plane = first; plane < end; ++plane) plan.planes[plane].reset = true;
}

// Steps `planes` (line planes, in the order the method runs them) of a line: the line-start draws
// of types 1 and 6 in that order from one generator, one set of mask counters for all of them.
void PlanPlanes(HalftoneEngine& engine, const int* planes, int count, int generator, int maskCounters,
                HalftoneLinePlan& plan) {
  MaskCounters counters{};
  // Taking the counters also moves them on to the next line, so this has to happen exactly once
  // for each set of planes that shares them.
  if (engine.mask != nullptr) counters = TakeMaskLine(*engine.mask, maskCounters);
  for (int i = 0; i < count; ++i) {
    HalftonePlaneStep& step = plan.planes[planes[i]];
    step.run = true;
    // Draw() gives 0..32767 and the shift brings it to 0..4095, the index range of the 4096 noise
    // thresholds. From generator state 1 the draw is 41 and the start 5.
    if (engine.diffusion) step.start = engine.diffusion->generators[generator].Draw() >> 3;
    step.counters = counters;
  }
}

// The plan of one group, with the checks, marks and resets of HalftoneOneGroup.
int32_t PlanGroup(HalftoneEngine& engine, HalftoneGroup group, const PlaneLine& input, PlaneLine& output,
                  HalftoneLinePlan& plan) {
  if (!HasSampleRows(input)) return kHalftoneNoSampleRows;
  const uint32_t bit = GroupBit(group);
  const GroupPlanes g = PlanesOf(engine.type, group);
  if (input.blank) {
    MarkBlank(output, true);
    if ((engine.dirtyGroups.load() & bit) != 0) {
      if (engine.diffusion) {
        // The residual reset is only noted here, because workers may still be running earlier
        // planned lines of these planes.
        for (int i = 0; i < g.count; ++i) PlanDiffusionReset(plan, g.planes[i], g.planes[i] + 1);
      } else if (engine.mask != nullptr) {
        // The mask reset can happen at once: it touches only counters, and lines planned earlier
        // carry their own copies of them.
        ResetMaskDiffusionGroup(*engine.mask, group);
      }
      engine.dirtyGroups.fetch_and(~bit);
    }
    return 0;
  }
  for (int i = 0; i < g.count; ++i) {
    if (!RowsReady(engine, input, output, g.planes[i])) return kHalftoneNoSampleRows;
  }
  PlanPlanes(engine, g.planes, g.count, GeneratorOf(group), MaskCountersOf(group), plan);
  MarkBlank(output, false);
  engine.dirtyGroups.fetch_or(bit);
  return 0;
}

// The plan of a line of HalftonePlanes: the colour planes as one group, then the white plane.
int32_t PlanAllPlanes(HalftoneEngine& engine, const PlaneLine& input, PlaneLine& output, HalftoneLinePlan& plan) {
  if (!HasSampleRows(input)) return kHalftoneNoSampleRows;
  if (input.blank) {
    MarkBlank(output, true);
    if (!engine.Clean()) {
      // As in PlanGroup, residual resets are left to the planes' workers while the mask counters
      // go back now.
      PlanDiffusionReset(plan, 0, kMaxHalftonePlanes);
      if (engine.mask != nullptr) ResetMaskDiffusion(*engine.mask);
      engine.dirtyGroups.store(0);
    }
    return 0;
  }
  const bool colour = engine.colourSwitch != 0;
  const bool white = engine.whiteSwitch != 0;
  if ((colour && !RangeReady(engine, input, output, 0, kColourPlaneCount)) ||
      (white && !RowsReady(engine, input, output, kWhitePlane))) {
    return kHalftoneNoSampleRows;
  }
  static constexpr int kColourPlanes[kColourPlaneCount] = {0, 1, 2, 3};
  static constexpr int kMaskPlanes[kMaxHalftonePlanes] = {0, 2, 3, 1, kWhitePlane};  // internal order
  static constexpr int kWhiteOnly[1] = {kWhitePlane};
  // Types 2 and 3 with both switches on run all five planes on the counters of internal plane 0,
  // as MaskDiffuseAllPlanes does. Type 5 keeps white on its own counters. The generator argument
  // has no effect here, as a mask engine has no diffusion state.
  if (engine.mask != nullptr && colour && white && engine.type != 5) {
    PlanPlanes(engine, kMaskPlanes, kMaxHalftonePlanes, 0, 0, plan);
  } else {
    // The first four entries of kMaskPlanes are the colour planes, so the same list serves with
    // the shorter count. Types 1 and 6 draw all four colour starts from generator 1, whereas the
    // group route draws pair A from generator 0.
    if (colour) PlanPlanes(engine, engine.mask != nullptr ? kMaskPlanes : kColourPlanes, kColourPlaneCount, 1, 0, plan);
    if (white) PlanPlanes(engine, kWhiteOnly, 1, 2, kWhitePlane, plan);
  }
  MarkBlank(output, false);
  engine.dirtyGroups.store(kAllGroupBits);
  return 0;
}

}  // namespace

int32_t PlanHalftoneLine(HalftoneEngine* engine, HalftoneLineMode mode, const PlaneLine& input, PlaneLine& output,
                         uint32_t lineNumber, HalftoneLinePlan& plan) {
  // Clearing the plan first means that every early return leaves steps that neither run nor reset,
  // and a worker given such a plan does nothing.
  plan = HalftoneLinePlan{};
  plan.lineNumber = lineNumber;
  if (!IsEngine(engine)) return 0;
  if (mode == HalftoneLineMode::AllPlanes) return PlanAllPlanes(*engine, input, output, plan);
  if (mode == HalftoneLineMode::Groups) {
    // An error ends the planning at that group. Groups planned before it keep their steps, and
    // their draws and counters have already moved on.
    if (int32_t rc = PlanGroup(*engine, HalftoneGroup::White, input, output, plan); rc < 0) return rc;
  }
  if (int32_t rc = PlanGroup(*engine, HalftoneGroup::PairA, input, output, plan); rc < 0) return rc;
  return PlanGroup(*engine, HalftoneGroup::PairB, input, output, plan);
}

int32_t HalftonePlaneFromPlan(HalftoneEngine* engine, int plane, const HalftoneLinePlan& plan,
                              const PlaneLine& input, PlaneLine& output) {
  if (!IsEngine(engine) || plane < 0 || plane >= kMaxHalftonePlanes) return 0;
  const HalftonePlaneStep& step = plan.planes[plane];
  // This comes before the run test because a blank line plans a reset without a run. Workers
  // therefore have to be given blank lines too, or the old residuals would reach the next inked
  // line.
  if (step.reset && engine->diffusion) ResetDiffusionPlanes(*engine->diffusion, plane, plane + 1);
  if (!step.run) return 0;
  switch (engine->type) {
    case 0:
      return ScreenPass(engine->screen.get(), input, output, engine->inputWidth, plan.lineNumber, plane, plane + 1);
    case 1:
    case 6:
      DiffusePlaneFrom(*engine->diffusion, plane, step.start, input, output);
      return 0;
    case kDirectLevelsType:
      DirectLevelsPass(input, output, engine->inputWidth, engine->doubled, plane, plane + 1);
      return 0;
    default:
      // The plan is indexed by line plane, the mask state by internal plane: line plane 1 is
      // internal plane 3.
      MaskDiffusePlane(*engine->mask, kMaskPlaneOfLine[plane], step.counters, input, output);
      return 0;
  }
}

// The value serves only for comparison, as in IsEngine, and must not be dereferenced.
HalftoneEngine* InvalidHalftoneEngine() { return reinterpret_cast<HalftoneEngine*>(~uintptr_t{0}); }

HalftoneEngine* CreateHalftoneEngine(int32_t halftoneMode, int32_t horizontalResolution, int32_t rawInputOn,
                                     int32_t inputWidth, int32_t planeCount, int32_t halftoneFileOn,
                                     const char* halftoneFilePath, const PlaneGroup* groups,
                                     int32_t groupCount, int32_t* result) {
  int32_t ignored = 0;
  // Binding to a local when result is null lets the code below store its status without further
  // tests.
  int32_t& code = result != nullptr ? *result : ignored;
  code = 0;
  // Gives nullptr with code 0, which tells a mode without halftoning apart from a failure;
  // failures give the invalid handle and a negative code.
  if (halftoneMode < 0 || halftoneMode > 6) return nullptr;

  auto* engine = new (std::nothrow) HalftoneEngine;
  if (engine == nullptr) {
    code = kHalftoneEngineOutOfMemory;
    return InvalidHalftoneEngine();
  }
  engine->type = halftoneMode;
  // With groups null both switches stay 0, and HalftonePlanes then runs no plane. One matching
  // group is enough to turn a switch on.
  for (int32_t i = 0; groups != nullptr && i < groupCount; ++i) {
    if (groups[i].colour != 0) engine->colourSwitch = 1;
    if (groups[i].whitePlaneA >= 0) engine->whiteSwitch = 1;
  }
  engine->doubled = horizontalResolution == 3 && rawInputOn == 0;
  engine->planeCount = planeCount;
  // A negative width would become a huge size_t, so 0 is stored and the build below is refused.
  engine->inputWidth = inputWidth > 0 ? static_cast<size_t>(inputWidth) : 0;

  const int32_t built = inputWidth < 0 ? kHalftoneMethodStateFailed
                                       : BuildMethodState(*engine, halftoneFileOn, halftoneFilePath);
  if (built != 0) {
    delete engine;
    code = built;
    return InvalidHalftoneEngine();
  }
  return engine;
}

// The direct route for a whole line. It handles all planes together and sets or clears all dirty
// bits at once, so it must not overlap with group calls on the same engine.
int32_t HalftonePlanes(HalftoneEngine* engine, const PlaneLine& input, PlaneLine& output,
                       uint32_t lineNumber) {
  if (!IsEngine(engine)) return 0;
  if (!HasSampleRows(input)) return kHalftoneNoSampleRows;
  if (input.blank) {
    MarkBlank(output, true);
    return engine->Clean() ? 0 : ResetHalftoneState(engine);
  }
  const bool colour = engine->colourSwitch != 0;
  const bool white = engine->whiteSwitch != 0;
  if ((colour && !RangeReady(*engine, input, output, 0, kColourPlaneCount)) ||
      (white && !RowsReady(*engine, input, output, kWhitePlane))) {
    return kHalftoneNoSampleRows;
  }

  int32_t rc = 0;
  switch (engine->type) {
    case 0:
      if (colour) rc = ScreenPass(engine->screen.get(), input, output, engine->inputWidth, lineNumber, 0, 4);
      // White runs only if the colour pass succeeded. An error then returns before the mark and
      // the dirty bits change.
      if (rc == 0 && white) {
        rc = ScreenPass(engine->screen.get(), input, output, engine->inputWidth, lineNumber, 4, 5);
      }
      if (rc < 0) return rc;
      break;
    case 1:
    case 6:
      if (colour) DiffuseColourPlanes(*engine->diffusion, input, output);
      if (white) DiffuseGroup(*engine->diffusion, HalftoneGroup::White, input, output);
      break;
    case kDirectLevelsType:
      if (colour) DirectLevelsPass(input, output, engine->inputWidth, engine->doubled, 0, kColourPlaneCount);
      if (white)
        DirectLevelsPass(input, output, engine->inputWidth, engine->doubled, kWhitePlane, kWhitePlane + 1);
      break;
    default:
      // The same split as in PlanAllPlanes; the two have to stay in step for planned and direct
      // output to match.
      if (colour && white && engine->type != 5) {
        MaskDiffuseAllPlanes(*engine->mask, input, output);
      } else {
        if (colour) MaskDiffuseColourPlanes(*engine->mask, input, output);
        if (white) MaskDiffuseGroup(*engine->mask, HalftoneGroup::White, input, output);
      }
      break;
  }
  MarkBlank(output, false);
  // All bits are set even if one switch is off, so the next blank line resets every plane.
  engine->dirtyGroups.store(kAllGroupBits);
  return rc;
}

int32_t HalftoneColourPairA(HalftoneEngine* engine, const PlaneLine& input, PlaneLine& output,
                            uint32_t lineNumber) {
  return HalftoneOneGroup(engine, HalftoneGroup::PairA, input, output, lineNumber);
}

int32_t HalftoneColourPairB(HalftoneEngine* engine, const PlaneLine& input, PlaneLine& output,
                            uint32_t lineNumber) {
  return HalftoneOneGroup(engine, HalftoneGroup::PairB, input, output, lineNumber);
}

int32_t HalftoneWhitePlane(HalftoneEngine* engine, const PlaneLine& input, PlaneLine& output,
                           uint32_t lineNumber) {
  return HalftoneOneGroup(engine, HalftoneGroup::White, input, output, lineNumber);
}

// Diffusion generators and mask positions run on through a reset, so the noise does not restart
// after each blank stretch.
int32_t ResetHalftoneState(HalftoneEngine* engine) {
  if (!IsEngine(engine)) return kHalftoneNoEngineToReset;
  if (engine->diffusion) ResetDiffusionPlanes(*engine->diffusion, 0, kMaxHalftonePlanes);
  if (engine->mask != nullptr) ResetMaskDiffusion(*engine->mask);
  engine->dirtyGroups.store(0);
  return 0;
}

int32_t ResetHalftoneStateIfDirty(HalftoneEngine* engine) {
  if (!IsEngine(engine)) return kHalftoneNoEngineToCheck;
  return engine->Clean() ? 0 : ResetHalftoneState(engine);
}

int32_t DestroyHalftoneEngine(HalftoneEngine* engine) {
  if (!IsEngine(engine)) return kHalftoneNoEngineToDestroy;
  // Worked out before the delete, since it reads the engine. The engine is freed even when the
  // code is -160.
  const int32_t rc = engine->type == 0 && !engine->screen ? kHalftoneScreenDestroyInvalid : 0;
  // The mask state is a raw pointer and needs this call; the screen and diffusion states go with
  // their unique_ptr members.
  if (engine->mask != nullptr) DestroyMaskDiffusion(engine->mask);
  delete engine;
  return rc;
}

}  // namespace imgproc

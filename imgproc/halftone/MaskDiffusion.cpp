/*
 * Drives the mask-modulated error diffusion one line at a time. Creation gives each plane its own
 * error store, mask copy and precomputed threshold bases. For each line, a set of counters picks
 * the error slots, the direction and the mask position, and the row kernel then handles the
 * pixels. Planes that run together use the counters of the first of them, which advance once per
 * line, so lines must be taken in order.
 */
#include "halftone/MaskDiffusion.h"

#include <new>
#include <optional>

#include "halftone/HalftoneMasks.h"
#include "halftone/HalftoneNoiseTables.h"
#include "halftone/MaskDiffusionKernel.h"
#include "halftone/MaskDiffusionRow.h"

namespace imgproc {
namespace {

using maskdiffusion::LevelOf;
using maskdiffusion::OneBitPixel;
using maskdiffusion::ThresholdBase;
using maskdiffusion::TwoBitPixel;
using maskdiffusion::Wrap16;

// Works as a wrap-around because the side is a power of two: 256 & 255 is 0.
constexpr uint32_t kMaskIndexMask = kMaskSide - 1;
constexpr int32_t kTwoBitType = 3;
constexpr int32_t kColourTwoBitType = 5;
constexpr int kMarginCells = 2;
constexpr size_t kSlots = 3;

// The slots of the current line, the line before and the line before that, by phase.
struct PhaseSlots {
  int cur;
  int prev;
  int prev2;
};
// The slots rotate so that no row is copied: slot 0, written in phase 0, is the line before in
// phase 1 and the one before that in phase 2. The current slot is always the oldest row, which is
// no longer needed.
constexpr PhaseSlots kPhaseSlots[3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};

// Each plane sees the masks in its own orientation, so that planes printed on top of each other
// do not dot at the same positions.
struct Orientation {
  bool flipRows;
  bool mirrorColumns;
};
// Indexed by internal plane. Planes 1 and 4 share an orientation.
constexpr Orientation kOrientationOf[kMaxHalftonePlanes] = {
    {false, false}, {false, true}, {true, false}, {true, true}, {false, true}};

// Three interleaved rows with two margin cells at each end: a width of 1000 gives 3 × 1004 = 3012
// entries.
size_t ErrorEntries(size_t outputWidth) { return kSlots * (outputWidth + 2 * kMarginCells); }

bool IsTwoBit(int32_t type, int plane) {
  return type == kTwoBitType || (type == kColourTwoBitType && plane != kWhitePlane);
}

// Pair A and the colour passes start from plane 0, pair B from plane 2, the white group is plane 4.
struct GroupRange {
  int first;
  int end;
};

// These are internal planes, not line planes; kLinePlaneOf translates them when the rows are
// fetched.
GroupRange RangeOf(HalftoneGroup group) {
  switch (group) {
    case HalftoneGroup::PairA:
      return {0, 2};
    case HalftoneGroup::PairB:
      return {2, 4};
    case HalftoneGroup::White:
      break;
  }
  return {kWhitePlane, kWhitePlane + 1};
}

// Plane 1 repeats the residual table every 256 entries. The white plane takes every second
// residual in the first half of each 256 and zeros in the second: entry 5 gets residual 10, entry
// 133 gets 0. The other planes start at zero.
void FillErrors(int16_t* errors, size_t entries, int plane) {
  for (size_t j = 0; j < entries; ++j) {
    const size_t r = j & (kStartResidualCount - 1);
    int16_t value = 0;
    if (plane == 1) value = kStartResiduals[r];
    if (plane == kWhitePlane && r < kStartResidualCount / 2) value = kStartResiduals[2 * r];
    errors[j] = value;
  }
}

// Turning the masks once at creation lets the row code read each plane's copy straight through.
// For plane 2, which flips rows, cell (0, 3) comes from source row 255, column 3.
void OrientMasks(MaskPlane& p, int plane, const MaskBandParameters& bands) {
  const Orientation o = kOrientationOf[plane];
  auto source = [o](size_t r, size_t k) {
    const size_t row = o.flipRows ? kMaskSide - 1 - r : r;
    const size_t column = o.mirrorColumns ? kMaskSide - 1 - k : k;
    return row * kMaskSide + column;
  };
  for (size_t r = 0; r < kMaskSide; ++r) {
    for (size_t k = 0; k < kMaskSide; ++k) {
      p.maskA[r * kMaskSide + k] = kMaskA[source(r, k)];
      const int16_t b1 = kMaskB[source(r, k)];
      // The second value comes from the same source row at the mirrored column, so k = 3 pairs
      // with k = 252.
      const int16_t b2 = kMaskB[source(r, kMaskSide - 1 - k)];
      p.thresholdBase[r * kMaskSide + k] = ThresholdBase(b1, b2, bands, p.twoBit);
    }
  }
}

bool BuildPlane(MaskPlane& p, int plane, const MaskDiffusionState& state,
                const MaskPlaneParameters& parameters) {
  const size_t entries = ErrorEntries(state.outputWidth);
  p.errors.reset(new (std::nothrow) int16_t[entries]);
  p.maskA.reset(new (std::nothrow) int16_t[kMaskCells]);
  p.thresholdBase.reset(new (std::nothrow) int16_t[kMaskCells]);
  // Arrays that were allocated stay owned by the plane and are freed with the state.
  if (!p.errors || !p.maskA || !p.thresholdBase) return false;
  p.parameters = parameters;
  // Has to be set before OrientMasks, which passes it to ThresholdBase.
  p.twoBit = IsTwoBit(state.type, plane);
  FillErrors(p.errors.get(), entries, plane);
  OrientMasks(p, plane, state.bands);
  return true;
}

// One line of one plane, starting at mask position (row, column).
template <bool Forward, bool Doubled, bool TwoBit>
void DiffuseRow(MaskPlane& p, PhaseSlots slots, uint32_t row, uint32_t column, const uint16_t* samples,
                uint8_t* out, size_t pixels) {
  // Skips the left margin of 6 entries, so pixel x of slot s lies at 6 + 3x + s and x = -2 is
  // still inside the array.
  int16_t* cells = p.errors.get() + kSlots * kMarginCells;
  const maskdiffusion::MaskRowInput in{cells + slots.cur, cells + slots.prev, cells + slots.prev2,
                                       p.maskA.get() + row * kMaskSide, p.thresholdBase.get() + row * kMaskSide,
                                       samples, out, pixels, column};
  maskdiffusion::DiffuseMaskRow<Forward, Doubled, TwoBit>(in, p.parameters);
}

// Direction, doubling and depth are settled once per line as template arguments, which spares the
// pixel loop from testing them.
template <bool Forward, bool Doubled>
void DiffuseRowOf(MaskPlane& p, PhaseSlots slots, uint32_t row, uint32_t column, const uint16_t* samples,
                  uint8_t* out, size_t pixels) {
  if (p.twoBit) {
    DiffuseRow<Forward, Doubled, true>(p, slots, row, column, samples, out, pixels);
  } else {
    DiffuseRow<Forward, Doubled, false>(p, slots, row, column, samples, out, pixels);
  }
}

// One line of one plane on the counters its group had at the line's start.
void DiffusePlaneLine(MaskDiffusionState& state, int plane, const MaskCounters& k, const PlaneLine& input,
                      PlaneLine& output) {
  const PhaseSlots slots = kPhaseSlots[k.phase];
  // Even lines run forward and odd lines backward, counted from the last reset.
  const bool forward = (k.line & 1) == 0;
  const size_t pixels = state.outputWidth;
  MaskPlane& p = state.planes[plane];
  const uint16_t* samples = input.Samples(kLinePlaneOf[plane]);
  uint8_t* out = output.Bytes(kLinePlaneOf[plane]);
  if (forward) {
    if (state.doubled) {
      DiffuseRowOf<true, true>(p, slots, k.row, k.column, samples, out, pixels);
    } else {
      DiffuseRowOf<true, false>(p, slots, k.row, k.column, samples, out, pixels);
    }
  } else {
    if (state.doubled) {
      DiffuseRowOf<false, true>(p, slots, k.row, k.column, samples, out, pixels);
    } else {
      DiffuseRowOf<false, false>(p, slots, k.row, k.column, samples, out, pixels);
    }
  }
}

// One line of planes [first, end) on the counters of plane `first`. The planes share the mask
// positions but nothing else, so each runs its whole line in turn.
void DiffuseLine(MaskDiffusionState& state, int first, int end, const PlaneLine& input, PlaneLine& output) {
  // Only the counters of `first` move. Those of the other planes stand still, so passes that start
  // from different planes keep separate mask positions.
  const MaskCounters k = TakeMaskLine(state, first);
  for (int plane = first; plane < end; ++plane) DiffusePlaneLine(state, plane, k, input, output);
}

// Row and column are left alone, so the mask pattern continues across a reset, as do the stored
// errors. The next line runs forward in phase 0.
void ResetPlanes(MaskDiffusionState& state, int first, int end) {
  for (int plane = first; plane < end; ++plane) {
    state.planes[plane].counters.phase = 0;
    state.planes[plane].counters.line = 0;
  }
}

}  // namespace

// Returns the counters as they stood and moves the stored ones to the next line.
MaskCounters TakeMaskLine(MaskDiffusionState& state, int first) {
  MaskCounters& k = state.planes[first].counters;
  const MaskCounters taken = k;
  const bool forward = (k.line & 1) == 0;
  const auto moved = static_cast<uint32_t>(state.outputWidth & kMaskIndexMask);
  // The column follows the direction of travel, modulo 256. With a width of 1000 the step is 232:
  // a forward line from column 0 leaves 232, and the backward line after it returns to 0.
  k.column = (forward ? k.column + moved : k.column - moved) & kMaskIndexMask;
  k.phase = (k.phase + 1) % 3;
  k.row = (k.row + 1) & kMaskIndexMask;
  ++k.line;
  return taken;
}

// Leaves the stored counters alone; the caller passes those it got from TakeMaskLine for this
// line.
void MaskDiffusePlane(MaskDiffusionState& state, int plane, const MaskCounters& counters, const PlaneLine& input,
                      PlaneLine& output) {
  DiffusePlaneLine(state, plane, counters, input, output);
}

MaskDiffusionState* CreateMaskDiffusion(int32_t type, size_t inputWidth, bool doubled, bool whiteSwitch,
                                        int32_t halftoneFileOn, const char* halftoneFilePath) {
  const std::optional<MaskDiffusionParameters> parameters =
      LoadMaskDiffusionParameters(type, whiteSwitch, halftoneFileOn, halftoneFilePath);
  if (!parameters) return nullptr;
  std::unique_ptr<MaskDiffusionState> state(new (std::nothrow) MaskDiffusionState);
  if (!state) return nullptr;
  state->type = type;
  state->doubled = doubled;
  state->inputWidth = inputWidth;
  state->outputWidth = doubled ? 2 * inputWidth : inputWidth;
  state->bands = parameters->bands;
  for (int plane = 0; plane < kMaxHalftonePlanes; ++plane) {
    // BuildPlane reads the type, output width and bands from the state, so they are set first. On
    // failure the unique_ptr frees the planes built so far.
    if (!BuildPlane(state->planes[plane], plane, *state, parameters->planes[plane])) return nullptr;
  }
  // Ownership passes to the caller, who gives it back through DestroyMaskDiffusion.
  return state.release();
}

void MaskDiffuseColourPlanes(MaskDiffusionState& state, const PlaneLine& input, PlaneLine& output) {
  DiffuseLine(state, 0, kColourPlaneCount, input, output);
}

void MaskDiffuseAllPlanes(MaskDiffusionState& state, const PlaneLine& input, PlaneLine& output) {
  DiffuseLine(state, 0, kMaxHalftonePlanes, input, output);
}

void MaskDiffuseGroup(MaskDiffusionState& state, HalftoneGroup group, const PlaneLine& input,
                      PlaneLine& output) {
  const GroupRange range = RangeOf(group);
  DiffuseLine(state, range.first, range.end, input, output);
}

void ResetMaskDiffusion(MaskDiffusionState& state) { ResetPlanes(state, 0, kMaxHalftonePlanes); }

void ResetMaskDiffusionGroup(MaskDiffusionState& state, HalftoneGroup group) {
  const GroupRange range = RangeOf(group);
  ResetPlanes(state, range.first, range.end);
}

void DestroyMaskDiffusion(MaskDiffusionState* state) { delete state; }

}  // namespace imgproc

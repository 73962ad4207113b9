/*
 * Turns a band's prepared lines into halftoned ones in two passes. The planning pass walks the
 * lines in order, since it sets the flags, plans and page counter they share. The plane pass then
 * only reads those plans, which is what lets several planes work on the same lines. Both passes
 * must be given the same stage, so that line i maps to the same output indexes.
 */
#include "pipeline/BandHalftoning.h"

namespace imgproc {
namespace {

HalftoneLineMode ModeOf(const HalftoneStage& stage) {
  if (!stage.colourThreads) return HalftoneLineMode::AllPlanes;
  return stage.white ? HalftoneLineMode::Groups : HalftoneLineMode::GroupsWithoutWhite;
}

}  // namespace

int PlanHalftoneLines(const HalftoneStage& stage, const PlaneLine* in, int first, int end, PlaneLine* out,
                      HalftoneLinePlan* plans, uint32_t& counter) {
  const int perLine = stage.doubleLines ? 2 : 1;
  const HalftoneLineMode mode = ModeOf(stage);
  for (int i = first; i < end; ++i) {
    for (int k = 0; k < perLine; ++k) {
      const int j = perLine * i + k;
      out[j].blank = in[i].blank;
      out[j].skip = in[i].skip;
      plans[j] = HalftoneLinePlan{};
      // The plan stays at its default here; HalftonePlaneLines passes over the same lines, so
      // nothing reads it.
      if (in[i].skip) continue;
      if (int32_t result = PlanHalftoneLine(stage.engine, mode, in[i], out[j], counter, plans[j]); result < 0) {
        return result;
      }
      // Advanced only after the plan succeeds, so planning starts from the count before this line.
      // With doubleLines an inked line adds 2.
      if (!in[i].blank) ++counter;
    }
  }
  return 0;
}

int HalftonePlaneLines(const HalftoneStage& stage, int plane, const PlaneLine* in, int first, int end,
                       PlaneLine* out, const HalftoneLinePlan* plans) {
  const int perLine = stage.doubleLines ? 2 : 1;
  for (int i = first; i < end; ++i) {
    if (in[i].skip) continue;
    for (int k = 0; k < perLine; ++k) {
      const int j = perLine * i + k;
      if (int32_t result = HalftonePlaneFromPlan(stage.engine, plane, plans[j], in[i], out[j]); result < 0) {
        return result;
      }
    }
  }
  return 0;
}

int HalftoneBand(const HalftoneStage& stage, const PlaneLine* in, int count, int planes, PlaneLine* out,
                 HalftoneLinePlan* plans, uint32_t& counter) {
  if (int result = PlanHalftoneLines(stage, in, 0, count, out, plans, counter); result < 0) return result;
  for (int plane = 0; plane < planes; ++plane) {
    if (int result = HalftonePlaneLines(stage, plane, in, 0, count, out, plans); result < 0) return result;
  }
  return 0;
}

}  // namespace imgproc

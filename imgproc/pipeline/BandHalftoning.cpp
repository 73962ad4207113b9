#include "pipeline/BandHalftoning.h"

#include <array>
#include <functional>

#include "pipeline/ConcurrentJobs.h"

namespace imgproc {
namespace {

using GroupOperation = int32_t (*)(HalftoneEngine*, const PlaneLine&, PlaneLine&, uint32_t);

// Runs one group over the band with its own copy of the counter; every group walks the lines the
// same way, so every copy ends at the same count.
int HalftoneGroup(const HalftoneStage& stage, GroupOperation operation, const PlaneLine* in, int count,
                  PlaneLine* out, uint32_t& counter) {
  const int perLine = stage.doubleLines ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    if (in[i].skip) continue;
    for (int k = 0; k < perLine; ++k) {
      if (operation != nullptr) {
        if (int32_t result = operation(stage.engine, in[i], out[perLine * i + k], counter); result < 0) {
          return result;
        }
      }
      if (!in[i].blank) ++counter;
    }
  }
  return 0;
}

}  // namespace

int HalftoneBand(const HalftoneStage& stage, const PlaneLine* in, int count, PlaneLine* out, uint32_t& counter) {
  const int perLine = stage.doubleLines ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < perLine; ++k) {
      out[perLine * i + k].blank = in[i].blank;
      out[perLine * i + k].skip = in[i].skip;
    }
  }
  if (!stage.colourThreads) return HalftoneGroup(stage, HalftonePlanes, in, count, out, counter);

  uint32_t counterA = counter, counterB = counter, counterWhite = counter;
  GroupOperation white = stage.white ? HalftoneWhitePlane : nullptr;
  const std::array<std::function<int()>, 3> jobs{
      [&] { return HalftoneGroup(stage, white, in, count, out, counterWhite); },
      [&] { return HalftoneGroup(stage, HalftoneColourPairA, in, count, out, counterA); },
      [&] { return HalftoneGroup(stage, HalftoneColourPairB, in, count, out, counterB); },
  };
  const int result = RunConcurrently(jobs);
  counter = counterWhite;
  return result;
}

}  // namespace imgproc

/*
 * Allocates the pipeline's lines and hands their contents on by swapping buffers, so a line keeps
 * its shape from creation onwards.
 */
#include "pipeline/PlaneLine.h"

#include <algorithm>
#include <new>
#include <utility>

namespace imgproc {

void PlaneLine::Clear() {
  for (auto& p : samplePlanes) std::fill(p.begin(), p.end(), uint16_t{0});
  for (auto& p : bytePlanes) std::fill(p.begin(), p.end(), uint8_t{0});
}

int MovePlaneLine(PlaneLine& from, PlaneLine& to) {
  // Swapped buffers must fit both lines, because kind, planeCount and width are not exchanged with
  // them.
  if (from.kind != to.kind || from.planeCount != to.planeCount || from.width != to.width) {
    return kPlaneLineMismatch;
  }
  // The skip flag is not carried over, and for a blank source the target keeps its old samples.
  to.blank = from.blank;
  if (!from.blank) {
    std::swap(to.samplePlanes, from.samplePlanes);
    std::swap(to.bytePlanes, from.bytePlanes);
  }
  return 0;
}

std::unique_ptr<PlaneLine[]> CreatePlaneLines(size_t count, int planeCount, size_t width, PlaneKind kind) {
  try {
    auto lines = std::make_unique<PlaneLine[]>(count);
    for (size_t i = 0; i < count; ++i) {
      PlaneLine& line = lines[i];
      line.kind = kind;
      line.planeCount = planeCount;
      line.width = width;
      if (kind == PlaneKind::Samples) {
        line.samplePlanes.assign(static_cast<size_t>(planeCount), std::vector<uint16_t>(width, 0));
      } else {
        line.bytePlanes.assign(static_cast<size_t>(planeCount), std::vector<uint8_t>(width, 0));
      }
    }
    return lines;
  } catch (const std::bad_alloc&) {
    // Lines built before the failure are freed as the exception leaves the block.
    return nullptr;
  }
}

}  // namespace imgproc

/*
 * Delays lines in a ring so that the choke has been given the following lines before it processes
 * one. Each step pushes a line to the choke, then moves the read position on and processes the
 * slot found there. During the page the write position moves too; the drain pushes empty lines and
 * moves only the read position.
 */
#include "pipeline/ChokeRing.h"

#include "lumimgproc.h"

namespace imgproc {
namespace {

bool RingValid(const BandPipeline& p) {
  // The read position has no lower bound here, because it is negative while the delay fills.
  return p.ring != nullptr && p.ringSize == 2 * p.chokeDelay + 1 && p.writePosition >= 0 &&
         p.writePosition < p.ringSize && p.readPosition < p.ringSize;
}

// The read position after one more line: it wraps to 0 at the ring size.
PlaneLine* AdvanceRead(BandPipeline& p, CutWhiteOutline2& choke) {
  if (++p.readPosition == p.ringSize) p.readPosition = 0;
  if (p.readPosition < 0) return nullptr;
  PlaneLine& slot = p.ring[static_cast<size_t>(p.readPosition)];
  choke.Process(slot);
  return &slot;
}

}  // namespace

int CreateChokeRing(BandPipeline& p, int delay) {
  p.chokeDelay = delay;
  p.ringSize = 2 * delay + 1;
  p.writePosition = 0;
  p.readPosition = delay > 0 ? -(delay + 1) : 0;
  p.ring = CreatePlaneLines(static_cast<size_t>(p.ringSize), p.samplePlanes, p.lineWidth, PlaneKind::Samples);
  return p.ring ? 0 : ZK_E_PIPELINE_LINE_NO_MEMORY;
}

int PassThroughChokeRing(BandPipeline& p, CutWhiteOutline2& choke, PlaneLine& line, PlaneLine& out) {
  if (!RingValid(p)) return ZK_E_PIPELINE_INVALID_CHOKE;
  PlaneLine& slot = p.ring[static_cast<size_t>(p.writePosition)];
  if (int result = MovePlaneLine(line, slot); result < 0) return result;
  // Pushed before AdvanceRead, so that the choke has the newest line when it processes the leaving
  // one.
  choke.Push(slot.blank ? nullptr : &slot);
  p.writePosition = (p.writePosition + 1) % p.ringSize;
  PlaneLine* leaving = AdvanceRead(p, choke);
  if (leaving == nullptr) {
    // A placeholder: blank, so that nothing downstream looks at its planes.
    out.blank = true;
    out.skip = true;
    return 0;
  }
  out.skip = false;
  return MovePlaneLine(*leaving, out);
}

int DrainChokeRing(BandPipeline& p, CutWhiteOutline2& choke, PlaneLine*& leaving) {
  if (!RingValid(p)) return ZK_E_PIPELINE_INVALID_CHOKE;
  choke.Push(nullptr);
  leaving = AdvanceRead(p, choke);
  return 0;
}

}  // namespace imgproc

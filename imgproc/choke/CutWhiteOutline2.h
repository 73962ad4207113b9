// The white underbase choke: pulls the white plane back from the edges of the white area so that
// no white shows beside the colours. It works on finished lines with a delay: the pipeline pushes
// each new line and later processes the line that leaves the delay, once the lines below it are
// known.
#pragma once

#include "pipeline/PlaneLine.h"

namespace imgproc {

class CutWhiteOutline2 {
 public:
  virtual ~CutWhiteOutline2() = default;
  // The newest line, or null (or a blank line) for a line without data. Reads plane 4 (W).
  virtual void Push(const PlaneLine* line) = 0;
  // Removes white from the line that leaves the delay; changes only plane 4. A blank line is left
  // alone.
  virtual void Process(PlaneLine& line) = 0;
};

// The choke of jobs without white or without radii: changes nothing.
class NullCutWhiteOutline2 final : public CutWhiteOutline2 {
 public:
  void Push(const PlaneLine*) override {}
  void Process(PlaneLine&) override {}
};

}  // namespace imgproc

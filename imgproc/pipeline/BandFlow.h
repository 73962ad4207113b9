// The lines of one band through the pipeline's stages at once, in steps of a few lines: while the
// planes of one step are halftoned, the next lines are separated and choked and the halftoned
// lines before are output.
//
//   separation   any lines, on up to `separationSlots` workers at once, each on a slot of its own;
//   choke        one step at a time, in line order, once the lines before it are separated;
//   halftoning   one worker per plane, each plane in line order, once the lines are choked;
//   output       on the calling thread only, in line order, once every plane has the lines.
//
// The calling thread writes the output and helps with the rest while no output is ready. When the
// run returns no stage is running and no stage will touch the band again.
#pragma once

#include <functional>
#include <vector>

#include "pipeline/BandWorkers.h"

namespace imgproc {

struct BandFlow {
  int lines = 0;
  int planes = 0;
  int separationSlots = 1;
  // Short steps: the planes wait for the first separated line of every band, and the output for
  // the last plane step of it; a line costs far more than taking a step.
  int separationLines = 1;  // lines of a separation step
  int stepLines = 2;        // most lines a choke or plane step takes at once
  // Each returns 0 or a negative code for the lines [first, end).
  std::function<int(int first, int end, int slot)> separate;
  std::function<int(int first, int end)> choke;
  std::function<int(int plane, int first, int end)> halftone;
  std::function<int(int first, int end)> output;
  // Work of the calling thread that needs none of the stages, done first while the workers start
  // on them (may be empty). It must not touch what the stages write, and must not throw.
  std::function<void()> callerFirst;
  // The order in which the planes' failures count; empty: plane 0 first.
  std::vector<int> planeErrorOrder;
};

// Runs the band on `workers` (null: all on the calling thread). The result is what running the
// stages one after another over the whole band would give: the separation's failure of the lowest
// line, else the choke's, else the planes' (in planeErrorOrder), else the output's. A failure of
// separation, choke or halftoning stops the band; a failing output only stops the output, and the
// other stages finish the band.
int RunBandFlow(BandWorkers* workers, const BandFlow& flow);

}  // namespace imgproc

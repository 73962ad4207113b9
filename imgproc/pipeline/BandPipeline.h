// The band pipeline of a context (`BandPipeline`): the line width, the grey conversion switch, the
// choke ring that delays lines until the choke knows the lines below them, the page line counter of
// the halftoning and the band buffers, which grow with the largest band.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "halftone/HalftoneEngine.h"
#include "ink/InkContext.h"
#include "pipeline/BandWorkers.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

struct BandPipeline {
  size_t lineWidth = 0;       // samples a plane of a 16-bit line
  size_t halftonedBytes = 0;  // bytes a plane of a halftoned line
  int samplePlanes = 4;       // 5 with white ink
  int halftonedPlanes = 4;    // 5 with white ink, 8 with white layers
  bool greyConversion = false;
  bool colourThreads = true;  // the halftone groups apart (not for white-only jobs)
  bool whiteHalftoning = false;
  bool doubleLines = false;   // 1200 dpi down the page: two halftoned lines a line

  // The choke ring: 2m + 1 lines with a choke, else 1.
  int chokeDelay = 0;  // m
  int ringSize = 1;
  int writePosition = 0;
  int readPosition = 0;  // negative while the delay fills
  std::unique_ptr<PlaneLine[]> ring;

  uint32_t pageLineCounter = 0;      // halftoned lines of the page so far
  std::unique_ptr<PlaneLine[]> ownHalftonedLine;  // for the page drain and raw input

  // Band buffers, made anew when a band has more lines than `lineCapacity`.
  int lineCapacity = 0;
  std::vector<uint8_t> maskRows;  // a byte a pixel
  std::vector<uint8_t> rgbRows;   // the band's pixels when the caller's rows need padding or splitting
  std::unique_ptr<PlaneLine[]> separatedLines;
  std::unique_ptr<PlaneLine[]> chokedLines;
  std::unique_ptr<PlaneLine[]> halftonedLines;  // twice as many with doubleLines
  std::vector<HalftoneLinePlan> halftonePlans;   // one per halftoned line

  // The workers, started by the first band; a grey row for each separation slot.
  std::unique_ptr<BandWorkers> workers;
  std::vector<uint8_t> greyRows[kSeparationThreads];
};

// Bytes of a halftoned plane: one bit a pixel, two for the level types 3, 4 and 5, doubled again at
// 1200 dpi across.
size_t HalftonedLineBytes(int pageWidth, int halftoneMode, int horizontalResolution);

// Makes the band buffers for `lines` lines when the band has more than the capacity. 0 or -46.
int ReserveBandBuffers(BandPipeline& pipeline, int lines);

}  // namespace imgproc

// What the demo's job stream holds, read with the printer's own job reader, plus what the demo
// shows of its ink-estimate and thumbnail records.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "printer_sim/JobStreamReader.h"

// The ink-estimate record. Its two figures are in hundredths of a cubic centimetre (the viewer
// shows them as such); the dot counts times the drop volumes (38, 20 and 9.92 picolitres) give
// microlitres, from which the image processing made the figures: white (4 x W + 205) / 10,
// colour (C + 65) / 10, a fixed allowance included.
struct InkEstimate {
  uint32_t whiteFigure = 0;  // hundredths of a cc
  uint32_t colourFigure = 0;
  double whiteMicrolitres = 0;  // the drops the white planes' dot counts stand for
  double colourMicrolitres = 0;
};

// What the demo prints of the record: the figures in cc, as the viewer shows them, and the dot
// counts' microlitres they were made from.
std::string InkEstimateText(const InkEstimate& ink);

// What one page header says its plane group prints.
struct PlaneGroupPass {
  bool colour = false;  // the colour planes
  int whiteCode = 0;    // 0 no white, 1 one white plane, 2 one plane printed twice, 3 two planes
};

struct JobStreamSummary {
  printer_sim::JobStreamReading reading;
  std::vector<PlaneGroupPass> passes;  // one per page header, in stream order
  InkEstimate ink;                    // of the last ink-estimate record
  std::vector<uint8_t> thumbnailPng;  // payload of the last thumbnail record
};

JobStreamSummary SummariseJobStream(std::span<const uint8_t> stream);

// A short name for a record code; a raster line names its ink plane.
const char* RecordName(uint16_t code);

// What the demo's job stream holds, read with the printer's own job reader, plus what the demo
// shows of its ink-estimate and thumbnail records.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "printer_sim/JobStreamReader.h"

struct InkEstimate {
  uint32_t whiteFigure = 0;  // the printer's figures of the record
  uint32_t colourFigure = 0;
  double whiteMillilitres = 0;  // the ink the dot counts stand for
  double colourMillilitres = 0;
};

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

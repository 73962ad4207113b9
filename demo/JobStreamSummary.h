// Reads a job stream ("##" records, the job-start and job-end escapes, zero padding) and tallies
// what it holds, for the demo's summary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct RecordTally {
  int count = 0;
  uint64_t bytes = 0;    // record bytes without padding
  uint64_t padding = 0;  // zero bytes after the records
};

struct JobStreamSummary {
  std::map<uint16_t, RecordTally> records;
  uint64_t leadingZeros = 0;   // before the job-start escape
  uint64_t trailingZeros = 0;  // after the job-end escape
  uint64_t otherZeros = 0;
  bool jobStart = false;
  bool jobEnd = false;
  uint32_t jobTime = 0;
  int groups = 0;               // n of the job-start escape
  int jobEndT = 0;              // t of the job-end escape
  int pages = 0;                // ink records 0x53: one a page end
  uint32_t whiteInkFigure = 0;  // of the last ink record
  uint32_t colourInkFigure = 0;
  std::vector<uint8_t> thumbnailPng;  // payload of the last record 0x65
  std::string error;                  // empty when every byte was accounted for
};

JobStreamSummary SummariseJobStream(const std::vector<uint8_t>& stream);

// A short name for a record code.
const char* RecordName(uint16_t code);

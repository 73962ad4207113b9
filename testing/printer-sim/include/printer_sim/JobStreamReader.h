// Reads a print job as the printer takes it: the job-start escape, the "##" records, the job-end
// escape and the zero padding around them. The simulator reads every job it receives this way,
// and the demo summarises the stream it wrote with the same reader.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

namespace printer_sim {

inline constexpr uint16_t kPageHeaderRecord = 0x50;
inline constexpr uint16_t kInkEstimateRecord = 0x53;

struct RecordTally {
  uint64_t count = 0;
  uint64_t bytes = 0;    // record bytes without padding
  uint64_t padding = 0;  // zero bytes that round each record up to four bytes
};

struct JobStreamReading {
  uint64_t bytes = 0;    // everything received, padding included
  uint64_t records = 0;  // "##" records
  // Printed pages as the user counts them: every page ends with one ink-estimate record. A
  // white-and-colour page carries one page header per plane group (one pass of the head each),
  // so pageHeaders is a multiple of pages.
  uint64_t pages = 0;
  uint64_t pageHeaders = 0;
  std::map<uint16_t, RecordTally> recordsByCode;

  bool jobStart = false;
  bool jobEnd = false;
  uint32_t jobTime = 0;     // of the job-start escape, seconds since 1970
  int planeGroups = 0;      // byte 13 of the job-start escape
  int jobEndT = 0;          // bytes 14-15 of the job-end escape
  uint64_t leadingZeros = 0;   // before the job-start escape
  uint64_t trailingZeros = 0;  // after the job-end escape

  // Empty for a well-formed job; otherwise what is wrong and where reading stopped.
  std::string error;
  uint64_t errorOffset = 0;

  bool WellFormed() const { return error.empty(); }
};

// Called for every record with its code and payload (the bytes after the 8-byte record header,
// without padding).
using RecordVisitor = std::function<void(uint16_t code, std::span<const uint8_t> payload)>;

// Walks the whole job. Every length is checked against the bytes present before it is used; a
// malformed job is read up to the first fault, which `error` names.
JobStreamReading ReadJobStream(std::span<const uint8_t> job, const RecordVisitor& visit = {});

}  // namespace printer_sim

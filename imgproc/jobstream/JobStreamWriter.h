// The job-stream writer of one output stream: it sends bytes through the caller's
// callback and keeps the running sums, the sizes, the page state and the optional debug copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "lumimgproc.h"

namespace imgproc {

// A piece of a record; records written in two calls are accounted as one byte string.
struct ByteSpan {
  const uint8_t* data = nullptr;
  size_t length = 0;
};

class JobStreamWriter {
 public:
  JobStreamWriter(void* userData, ZkWriteCallback callback, int stream, bool debugCopy, bool headerFlag);

  int stream() const { return stream_; }
  bool debugCopy() const { return debugCopy_; }
  bool headerFlag() const { return headerFlag_; }

  // Calls the callback with data for this writer's stream (flush 0); returns its result.
  int Send(const uint8_t* data, size_t length, int pad) const;
  // Asks the callback to append this writer's temporary stream to the job; returns its result.
  int SendFlush() const;

  // Write accounting of a record whose bytes already went to the callback: word sums, debug copy and
  // check record, byte sum, sizes A and B. Returns the check record's result, else 0.
  int AccountRecord(ByteSpan first, ByteSpan second = {});
  // Debug-only accounting (job-end escape, padding, group summaries, records 0x53 and 0x54).
  void AccountDebugOnly(ByteSpan bytes);

  // Check record 0x31 for the byte string just written, whose word sum is given.
  int WriteCheckRecord(uint32_t wordSum);

  // Deletes the debug file (start of the job header), when the debug flag is set.
  void StartDebugCopy() const;

  // State read by the records and the summaries.
  uint32_t jobTime = 0;          // seconds since 1970, taken at the job-start escape
  uint32_t checkSequence = 0;    // sequence number of the last check record
  uint32_t wordSumTotal = 0;     // running total of word sums
  uint32_t byteSum = 0;          // bytes since the last page header
  uint32_t sizeA = 0;            // bytes since the last page header, each call rounded up to 4
  uint64_t sizeB = 0;            // all bytes of this writer, each call rounded up to 4
  uint32_t bandRecordCount = 0;  // band-start records since the last page header
  int32_t lastBandLine = 0;      // line number of the last band-start record
  bool pageOpen = false;
  std::array<uint8_t, 16> lastPageHeader{};  // payload of the last page header

 private:
  void AppendDebugCopy(ByteSpan first, ByteSpan second) const;

  void* userData_;
  ZkWriteCallback callback_;
  int stream_;
  bool debugCopy_;
  bool headerFlag_;
};

// Builders take a writer pointer and check it first: null and the all-ones value are invalid.
inline bool IsValidWriter(const JobStreamWriter* writer) {
  return writer != nullptr && writer != reinterpret_cast<const JobStreamWriter*>(ZK_INVALID_HANDLE);
}

}  // namespace imgproc

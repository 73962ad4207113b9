// A ZkWriteCallback for tests that behaves as the callers do: it keeps streams 0-4 apart (stream 4
// is the fourth temporary stream of the model libraries that have one), pads a stream after a call
// with the pad flag, and appends a temporary stream to stream 0 on a flush request. It logs every
// call and can fail chosen calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lumimgproc.h"

namespace imgproc::test {

struct CapturedCall {
  int stream = 0;
  int pad = 0;
  int flush = 0;
  std::vector<uint8_t> data;
};

class CaptureStreams {
 public:
  static int Callback(const void* data, uint64_t length, void* userData, int pad, int stream, int flush);

  // The job as the caller holds it: stream 0, with the flushed streams appended.
  const std::vector<uint8_t>& Job() const { return streams[0]; }

  std::array<std::vector<uint8_t>, 5> streams;
  std::vector<CapturedCall> calls;
  std::vector<int> flushes;   // streams flushed, in order
  std::string protocolError;  // first misuse of the callback contract seen

  // When set and returning true for a call, the callback stores nothing and returns -1.
  std::function<bool(const CapturedCall&)> failWhen;

 private:
  std::array<size_t, 5> padPoint_{};
};

}  // namespace imgproc::test

// A test-side reader of the job stream, written from the record format alone: it splits a stream
// into "##" records (with their padding), the job-start and job-end escapes and runs of zero bytes,
// and reports the first byte that fits none of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace imgproc::test {

struct StreamItem {
  enum class Kind { Zeros, JobStart, JobEnd, Record };
  Kind kind = Kind::Zeros;
  size_t offset = 0;
  size_t size = 0;               // bytes taken in the stream, padding included
  uint16_t code = 0;             // records only
  std::vector<uint8_t> bytes;    // the item without padding (zero runs: empty)
  std::vector<uint8_t> payload;  // records: the payload; escapes: all bytes

  bool IsRecord(uint16_t c) const { return kind == Kind::Record && code == c; }
};

struct WalkResult {
  std::vector<StreamItem> items;
  std::string error;  // empty when the whole stream was read
  bool ok() const { return error.empty(); }
};

WalkResult WalkJobStream(const std::vector<uint8_t>& stream);

// Records counted by code; escapes under the keys "start" and "end" are not counted here.
std::map<uint16_t, int> CountRecords(const std::vector<StreamItem>& items);

std::vector<const StreamItem*> FindRecords(const std::vector<StreamItem>& items, uint16_t code);

// The items without check records 0x31 (which follow records in debug mode).
std::vector<StreamItem> WithoutCheckRecords(const std::vector<StreamItem>& items);

}  // namespace imgproc::test

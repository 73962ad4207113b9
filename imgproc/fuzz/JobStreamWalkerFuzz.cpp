// Fuzz target of the tests' job-stream walker, which later tests and the simulator's job checks
// read printed jobs with: any bytes are either walked whole or refused with the offset of the
// first byte that fits no item, and the items it returns cover the stream without overlap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../tests/JobStreamWalker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> stream(data, data + size);
  const imgproc::test::WalkResult walked = imgproc::test::WalkJobStream(stream);
  size_t next = 0;
  for (const imgproc::test::StreamItem& item : walked.items) {
    if (item.offset != next || item.size == 0 || item.bytes.size() > item.size) std::abort();
    if (item.payload.size() > item.size) std::abort();
    next = item.offset + item.size;
  }
  if (next > size || (walked.ok() && next != size)) std::abort();
  (void)imgproc::test::CountRecords(walked.items);
  (void)imgproc::test::WithoutCheckRecords(walked.items);
  return 0;
}

// Arbitrary bytes as a print job the simulator receives: read to the end or to the first fault,
// with a visitor that sees every record. The counts must agree with what was visited, and a
// fault must name a place inside the job.
#include <cstddef>
#include <cstdint>
#include <span>

#include "printer_sim/JobStreamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> job(data, size);
  uint64_t visited = 0;
  uint64_t payloadBytes = 0;
  const printer_sim::JobStreamReading reading = printer_sim::ReadJobStream(job, [&](uint16_t, std::span<const uint8_t> payload) {
    // A payload lies inside the job.
    if (payload.data() < data || payload.data() + payload.size() > data + size) __builtin_trap();
    ++visited;
    payloadBytes += payload.size();
  });
  uint64_t tallied = 0;
  uint64_t talliedBytes = 0;
  for (const auto& [code, tally] : reading.recordsByCode) {
    tallied += tally.count;
    talliedBytes += tally.bytes;
  }
  if (reading.bytes != size || reading.records != visited || tallied != visited) __builtin_trap();
  if (talliedBytes != payloadBytes + 8 * visited) __builtin_trap();
  if (!reading.WellFormed() && reading.errorOffset > size) __builtin_trap();
  return 0;
}

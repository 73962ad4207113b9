// A request job travels in one network frame and one stream write, both counted in 32 bits. The
// builders of requests that carry caller-sized data check the job's size before they copy
// anything, so a job too large is refused instead of being sent with a wrapped length.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace ZubBidi {

// Whether the serialised request job whose commands carry the given data sizes (each counted as
// at least 8) stays within 32 bits.
bool RequestJobFits(std::span<const uint64_t> commandDataSizes);

// Error 1000 unless RequestJobFits.
void RequireRequestFits(std::span<const uint64_t> commandDataSizes);
void RequireRequestFits(std::initializer_list<uint64_t> commandDataSizes);

}  // namespace ZubBidi

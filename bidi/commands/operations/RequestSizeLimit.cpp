#include "commands/operations/RequestSizeLimit.h"

#include <algorithm>
#include <limits>

#include "commands/Command.h"
#include "commands/Request.h"
#include "communications/Error.h"

namespace ZubBidi {

bool RequestJobFits(std::span<const uint64_t> commandDataSizes) {
  constexpr uint64_t kLimit = std::numeric_limits<uint32_t>::max();
  uint64_t size = kRequestLeadSize + kRequestHeaderSize + kRequestTrailerSize + kRequestTailSize;
  for (uint64_t dataSize : commandDataSizes) {
    // Each step stays far below 2^64 because the sum is cut off at 2^32.
    if (dataSize > kLimit) return false;
    size += kFrameHeaderSize + std::max<uint64_t>(dataSize, kMinimumCommandData);
    if (size > kLimit) return false;
  }
  // The padding always adds at least one byte and at most one block.
  size += kRequestBlockSize - size % kRequestBlockSize;
  return size <= kLimit;
}

void RequireRequestFits(std::span<const uint64_t> commandDataSizes) {
  RequireValidArgument(RequestJobFits(commandDataSizes));
}

void RequireRequestFits(std::initializer_list<uint64_t> commandDataSizes) {
  RequireRequestFits(std::span<const uint64_t>(commandDataSizes.begin(), commandDataSizes.size()));
}

}  // namespace ZubBidi

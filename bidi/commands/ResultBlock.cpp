/*
 * Reads the result code, requiring at least 4 bytes even when the caller's minimum is lower, so
 * the load stays within the data.
 */
#include "commands/ResultBlock.h"

#include <algorithm>

#include "platform/ByteOrder.h"
#include "communications/Error.h"

namespace ZubBidi {

int32_t ExtractResultCode(std::span<const uint8_t> data, size_t minimumSize) {
  RequireExpectedReply(data.size() >= std::max<size_t>(minimumSize, 4));
  return static_cast<int32_t>(platform::LoadBe32(data.data()));
}

}  // namespace ZubBidi

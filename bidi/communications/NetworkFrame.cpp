/*
 * Wraps a request in the header that network data frames carry.
 */
#include "communications/NetworkFrame.h"

#include "platform/ByteOrder.h"

namespace ZubBidi {

std::vector<uint8_t> MakeNetworkFrame(std::span<const uint8_t> payload) {
  std::vector<uint8_t> frame;
  frame.reserve(kNetworkFrameHeaderSize + payload.size());
  frame.push_back(kNetworkFrameMarkerByte);
  frame.push_back(kNetworkFrameMarkerByte);
  frame.push_back(0);
  frame.push_back(0);
  // The header is not counted: 300 payload bytes give 00 00 01 2C and a 308-byte frame.
  platform::AppendBe32(frame, static_cast<uint32_t>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

}  // namespace ZubBidi

/*
 * Writes a command as its wire frame; Serialize reserves a new buffer and lets SerializeTo append
 * to it.
 */
#include "commands/Command.h"

#include "platform/ByteOrder.h"

namespace ZubBidi {

void AppendBE32(std::vector<uint8_t>& out, uint32_t value) { platform::AppendBe32(out, value); }

std::vector<uint8_t> Command::Serialize() const {
  std::vector<uint8_t> out;
  out.reserve(kFrameHeaderSize + data.size());
  SerializeTo(out);
  return out;
}

void Command::SerializeTo(std::vector<uint8_t>& out) const {
  out.push_back(kFrameMarkerByte);
  out.push_back(kFrameMarkerByte);
  platform::AppendBe16(out, code);
  // Counts the data only: three bytes give length 3 in an 11-byte frame.
  AppendBE32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
}

}  // namespace ZubBidi

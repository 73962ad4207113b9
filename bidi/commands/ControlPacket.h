// The packet of the control port (TCP 48001), request and reply alike: "@@", the code and the
// payload length (big-endian), the payload. One request and one reply per connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <vector>

namespace ZubBidi {

struct ControlPacket {
  uint16_t code = 0;
  std::vector<uint8_t> payload;

  // The wire form: 8 + payload.size() bytes; the length field holds the low 32 bits of the size.
  std::vector<uint8_t> Serialize() const;
};

// Takes (reply code, chunk start, chunk size); (code, nullptr, 0) ends the reply.
using ControlReplySink = std::function<void(uint32_t code, const uint8_t* data, size_t size)>;

// Reads one control packet: bytes before the first two consecutive '@' are skipped, then the code,
// the length and exactly that many payload bytes. The stream ending before the packet is whole, or
// right after the length field even for a length of 0, → Error 1006. Bytes after the packet are
// not read. Failures of the stream itself pass through.
ControlPacket ReadControlPacket(std::istream& in);

// As ReadControlPacket, handing the payload to `sink` as it arrives: chunks of 1024 bytes, then
// the remainder (empty when the length is a multiple of 1024), then the end call. Never holds more
// than one chunk.
void ReadControlPacketToSink(std::istream& in, const ControlReplySink& sink);

}  // namespace ZubBidi

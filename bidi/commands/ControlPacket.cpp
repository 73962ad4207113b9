#include "commands/ControlPacket.h"

#include <string>

#include "platform/ByteOrder.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

constexpr uint8_t kMarker = 0x40;
constexpr size_t kChunkSize = 1024;

struct ControlHeader {
  uint16_t code;
  uint32_t length;
};

void ReadExactly(std::istream& in, uint8_t* destination, size_t size) {
  std::streamsize read = in.rdbuf()->sgetn(reinterpret_cast<char*>(destination), static_cast<std::streamsize>(size));
  RequireExpectedReply(read == static_cast<std::streamsize>(size));
}

// Finds "@@" and reads the code and length after it. A stream that ends here, before any payload
// byte, is a cut reply even when the length is 0.
ControlHeader ReadHeader(std::istream& in) {
  std::streambuf& buffer = *in.rdbuf();
  using Traits = std::char_traits<char>;
  bool previousWasMarker = false;
  for (;;) {
    Traits::int_type next = buffer.sbumpc();
    RequireExpectedReply(!Traits::eq_int_type(next, Traits::eof()));
    bool isMarker = static_cast<uint8_t>(Traits::to_char_type(next)) == kMarker;
    if (isMarker && previousWasMarker) break;
    previousWasMarker = isMarker;
  }
  uint8_t fields[6];
  ReadExactly(in, fields, sizeof fields);
  RequireExpectedReply(!Traits::eq_int_type(buffer.sgetc(), Traits::eof()));
  return {platform::LoadBe16(fields), platform::LoadBe32(fields + 2)};
}

// Reads the payload in chunks of kChunkSize and a final remainder chunk, handing each to
// `take(start, size)` as soon as it is complete.
template <class Take>
void ReadPayloadChunks(std::istream& in, uint32_t length, Take&& take) {
  uint8_t chunk[kChunkSize];
  size_t remaining = length;
  for (;;) {
    size_t size = remaining < kChunkSize ? remaining : kChunkSize;
    ReadExactly(in, chunk, size);
    take(chunk, size);
    if (size < kChunkSize) return;
    remaining -= size;
  }
}

}  // namespace

std::vector<uint8_t> ControlPacket::Serialize() const {
  std::vector<uint8_t> bytes{kMarker, kMarker};
  bytes.reserve(8 + payload.size());
  platform::AppendBe16(bytes, code);
  platform::AppendBe32(bytes, static_cast<uint32_t>(payload.size()));
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

ControlPacket ReadControlPacket(std::istream& in) {
  ControlHeader header = ReadHeader(in);
  ControlPacket packet{header.code, {}};
  // The payload grows as its bytes arrive; the length field alone never sizes an allocation.
  ReadPayloadChunks(in, header.length,
                    [&](const uint8_t* data, size_t size) { packet.payload.insert(packet.payload.end(), data, data + size); });
  return packet;
}

void ReadControlPacketToSink(std::istream& in, const ControlReplySink& sink) {
  ControlHeader header = ReadHeader(in);
  ReadPayloadChunks(in, header.length, [&](const uint8_t* data, size_t size) { sink(header.code, data, size); });
  sink(header.code, nullptr, 0);
}

}  // namespace ZubBidi

// Fuzz target of the test that tells our echo reply among the packets an ICMP socket receives:
// a raw socket's packets with their IP header of any stated length, a datagram socket's without.
// Nothing may be read beyond the packet, and an answer is an echo reply (type 0, code 0) from the
// target with our sequence and, on a raw socket, our identifier.
//
// Input: bytes 0-1 our identifier, 2-3 our sequence (big-endian); byte 4 bit 0: the sender is
// the target; the rest the received packet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "IcmpEcho.h"

namespace {

using platform::detail::IcmpSocketKind;

constexpr size_t kHeaderSize = 5;

uint16_t Be16(const uint8_t* bytes) { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeaderSize) return 0;
  const uint16_t identifier = Be16(data);
  const uint16_t sequence = Be16(data + 2);
  const platform::Ipv4Address target{{127, 0, 0, 9}};
  const platform::Ipv4Address from = (data[4] & 1) ? target : platform::Ipv4Address{{127, 0, 0, 10}};
  // A copy of exactly the packet's size, so that a read past it is caught.
  const std::vector<uint8_t> packet(data + kHeaderSize, data + size);

  for (IcmpSocketKind kind : {IcmpSocketKind::Datagram, IcmpSocketKind::Raw}) {
    if (!platform::detail::IsEchoAnswer(kind, packet.data(), packet.size(), from, target, identifier, sequence)) {
      continue;
    }
    size_t at = 0;
    if (kind == IcmpSocketKind::Raw) at = (packet.at(0) & 0x0F) * 4u;
    if (!(from == target) || packet.size() < at + 8 || packet[at] != 0 || packet[at + 1] != 0 ||
        Be16(&packet[at + 6]) != sequence) {
      std::abort();
    }
    if (kind == IcmpSocketKind::Raw && (at < 20 || Be16(&packet[at + 4]) != identifier)) std::abort();
  }
  return 0;
}

#include "IcmpEcho.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>

#include "SocketAddress.h"
#include "platform/Clock.h"

namespace platform::detail {
namespace {

constexpr uint8_t kEchoRequest = 8;
constexpr uint8_t kEchoReply = 0;
constexpr size_t kEchoHeaderSize = 8;
// Packets read past the deadline before the echo counts as unanswered.
constexpr size_t kMaxLateLooks = 64;

std::atomic<uint16_t> nextSequence{1};

uint16_t InternetChecksum(const uint8_t* data, size_t size) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < size; i += 2) sum += static_cast<uint32_t>((data[i] << 8) | data[i + 1]);
  if (size % 2) sum += static_cast<uint32_t>(data[size - 1] << 8);
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

std::array<uint8_t, kEchoHeaderSize> MakeEchoRequest(uint16_t identifier, uint16_t sequence) {
  std::array<uint8_t, kEchoHeaderSize> packet{kEchoRequest, 0, 0, 0,
                                              static_cast<uint8_t>(identifier >> 8), static_cast<uint8_t>(identifier),
                                              static_cast<uint8_t>(sequence >> 8), static_cast<uint8_t>(sequence)};
  uint16_t checksum = InternetChecksum(packet.data(), packet.size());
  packet[2] = static_cast<uint8_t>(checksum >> 8);
  packet[3] = static_cast<uint8_t>(checksum);
  return packet;
}

class Descriptor {
 public:
  explicit Descriptor(int value) : value_(value) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value_ >= 0) close(value_);
  }
  int get() const { return value_; }

 private:
  int value_;
};

}  // namespace

// A raw socket sees every ICMP packet of the host (our own request on loopback, other programs'
// answers), so type, sender, identifier and sequence must all match. A datagram socket delivers
// only answers to its own identifier, which the kernel chose, and no IP header.
bool IsEchoAnswer(IcmpSocketKind kind, const uint8_t* packet, size_t size, const Ipv4Address& from,
                 const Ipv4Address& target, uint16_t identifier, uint16_t sequence) {
  if (!(from == target)) return false;
  if (kind == IcmpSocketKind::Raw) {
    if (size < 20) return false;
    size_t headerLength = static_cast<size_t>(packet[0] & 0x0F) * 4;
    if (headerLength < 20 || size < headerLength) return false;
    packet += headerLength;
    size -= headerLength;
  }
  if (size < kEchoHeaderSize || packet[0] != kEchoReply || packet[1] != 0) return false;
  uint16_t answeredSequence = static_cast<uint16_t>((packet[6] << 8) | packet[7]);
  if (answeredSequence != sequence) return false;
  if (kind == IcmpSocketKind::Datagram) return true;
  return static_cast<uint16_t>((packet[4] << 8) | packet[5]) == identifier;
}

EchoOutcome SendIcmpEcho(IcmpSocketKind kind, const Ipv4Address& address, uint64_t deadlineMilliseconds) {
  int type = kind == IcmpSocketKind::Datagram ? SOCK_DGRAM : SOCK_RAW;
  Descriptor socketDescriptor(socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP));
  if (socketDescriptor.get() < 0) {
    return (errno == EACCES || errno == EPERM || errno == EPROTONOSUPPORT || errno == EAFNOSUPPORT)
               ? EchoOutcome::SocketNotAllowed
               : EchoOutcome::NoAnswer;
  }

  uint16_t sequence = nextSequence.fetch_add(1);
  uint16_t identifier = static_cast<uint16_t>(getpid() ^ (sequence << 4));
  auto request = MakeEchoRequest(identifier, sequence);
  sockaddr_in target = MakeSocketAddress(address, 0);
  if (sendto(socketDescriptor.get(), request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&target),
             sizeof target) < 0) {
    return EchoOutcome::NoAnswer;
  }

  std::array<uint8_t, 1500> buffer{};
  size_t lateLooks = 0;
  for (;;) {
    // Past the deadline, packets already queued are still read (without waiting): a process that
    // was paused between the send and this check must not call a host silent whose answer is
    // waiting in the socket. The number of such late looks is bounded, as a raw socket may keep
    // receiving other programs' packets.
    uint64_t now = MonotonicMilliseconds();
    bool late = now >= deadlineMilliseconds;
    if (late && ++lateLooks > kMaxLateLooks) return EchoOutcome::NoAnswer;
    int wait = late ? 0 : static_cast<int>(std::min<uint64_t>(deadlineMilliseconds - now, 1u << 30));
    pollfd entry{socketDescriptor.get(), POLLIN, 0};
    int ready = poll(&entry, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return EchoOutcome::NoAnswer;
    sockaddr_in sender{};
    socklen_t senderLength = sizeof sender;
    ssize_t received = recvfrom(socketDescriptor.get(), buffer.data(), buffer.size(), 0,
                                reinterpret_cast<sockaddr*>(&sender), &senderLength);
    if (received < 0) {
      if (errno == EINTR) continue;
      return EchoOutcome::NoAnswer;
    }
    if (IsEchoAnswer(kind, buffer.data(), static_cast<size_t>(received), AddressOf(sender), address, identifier,
                     sequence)) {
      return EchoOutcome::Answered;
    }
  }
}

}  // namespace platform::detail

/*
 * Asks one SNMP agent over UDP for the value of one object identifier. SnmpGet checks its
 * arguments, connects a socket and sends the same encoded request until AwaitResponse finds the
 * answer with its request identifier or the tries run out. The outcome is either the decoded value
 * or an error code. Calls share only the two test settings, which are atomic and read once at the
 * start of a call.
 */
#include "platform/SnmpClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>

#include "SocketAddress.h"
#include "platform/Clock.h"
#include "platform/Ipv4Address.h"
#include "platform/SnmpMessage.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kTryTimeout{100};
// A GetResponse never exceeds what one UDP datagram carries.
constexpr size_t kMaxDatagram = 65535;

// Here 0 means the normal agent port, and below, any negative count means the default number of
// retransmissions. A count of 0 is a real setting: one try and no repeat.
std::atomic<uint16_t> agentPortForTesting{0};
std::atomic<int> retransmissionsForTesting{-1};

// Owns the descriptor, so every return from SnmpGet closes it. Copying is deleted because two
// owners would close the same descriptor twice.
class UdpSocket {
 public:
  explicit UdpSocket(int descriptor) : descriptor_(descriptor) {}
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Each thread seeds its own generator once, so concurrent calls need no lock.
int32_t RandomRequestId() {
  // RFC 3416 makes the request identifier a signed 32-bit INTEGER; 0 is what an agent that
  // ignores identifiers would echo, so it is never chosen.
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int32_t> distribution(1, INT32_MAX);
  return distribution(generator);
}

bool IsAllocationFailure(int error) { return error == ENOMEM || error == ENOBUFS; }

// The response is filled in only with Matched, and the failure code only with Failed.
enum class WaitResult { Matched, TimedOut, Failed };

// Waits for a GetResponse with `requestId` until `deadline`; other datagrams are dropped.
WaitResult AwaitResponse(int descriptor, int32_t requestId, std::chrono::steady_clock::time_point deadline,
                         std::vector<uint8_t>& buffer, SnmpResponse& response, int32_t& failure) {
  while (true) {
    // Rounding up matters for the last fraction: 0.4 ms left becomes a wait of 1 ms, where
    // rounding down would give 0 and end the try early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return WaitResult::TimedOut;
    pollfd entry{descriptor, POLLIN, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      failure = IsAllocationFailure(errno) ? kSnmpOutOfMemory : kSnmpUndeliverable;
      return WaitResult::Failed;
    }
    if (ready == 0) return WaitResult::TimedOut;
    // poll may report a datagram that the kernel then discards, for example over a bad checksum.
    // Without MSG_DONTWAIT, recv could then block past the deadline.
    const ssize_t received = ::recv(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (received < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      // A connected UDP socket reports an ICMP error (port unreachable and the like) here.
      failure = IsAllocationFailure(errno) ? kSnmpOutOfMemory : kSnmpUndeliverable;
      return WaitResult::Failed;
    }
    auto decoded = DecodeSnmpGetResponse(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(received)));
    // Dropping a datagram does not prolong the try, since the remaining time is worked out again
    // from the fixed deadline.
    if (!decoded || decoded->requestId != requestId) continue;
    response = std::move(*decoded);
    return WaitResult::Matched;
  }
}

}  // namespace

SnmpOutcome SnmpGet(const std::string& agent, const char* community, size_t communityLength, std::string_view oidText) {
  auto oid = ParseObjectIdentifier(oidText);
  if (!oid) return kSnmpInvalidObjectIdentifier;
  auto address = Ipv4Address::FromText(agent);
  if (!address) return kSnmpUndeliverable;

  const uint16_t testPort = agentPortForTesting.load();
  const uint16_t port = testPort != 0 ? testPort : kSnmpAgentPort;
  const int testRetransmissions = retransmissionsForTesting.load();
  // The first send is not a retransmission, so a count of 2 makes 3 tries.
  const int tries = 1 + (testRetransmissions >= 0 ? testRetransmissions : kSnmpDefaultRetransmissions);

  UdpSocket socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (socket.get() < 0) return IsAllocationFailure(errno) ? kSnmpOutOfMemory : kSnmpNoTransport;
  const sockaddr_in destination = detail::MakeSocketAddress(*address, port);
  // Connecting a UDP socket sends nothing. It fixes the peer, which filters out datagrams from
  // other senders and lets ICMP errors reach the socket.
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&destination), sizeof destination) != 0) {
    return IsAllocationFailure(errno) ? kSnmpOutOfMemory : kSnmpUndeliverable;
  }

  // One identifier serves all tries, so a late answer to the first request is still accepted while
  // waiting after the second.
  const int32_t requestId = RandomRequestId();
  const std::vector<uint8_t> request = EncodeSnmpGetRequest(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(community), communityLength), requestId, *oid);
  std::vector<uint8_t> buffer(kMaxDatagram);
  const auto tryTimeout = ScaledTimeout(kTryTimeout);

  // Only a time-out leads to another try; a send or receive error ends the call at once. With 3
  // tries of 100 ms, a silent agent costs about 300 ms before any scaling.
  for (int attempt = 0; attempt < tries; ++attempt) {
    if (::send(socket.get(), request.data(), request.size(), MSG_NOSIGNAL) < 0) {
      return IsAllocationFailure(errno) ? kSnmpOutOfMemory : kSnmpUndeliverable;
    }
    SnmpResponse response;
    int32_t failure = 0;
    switch (AwaitResponse(socket.get(), requestId, std::chrono::steady_clock::now() + tryTimeout, buffer, response,
                          failure)) {
      case WaitResult::Matched:
        // The connected socket only delivers datagrams from the agent's address.
        return SnmpResult{.source = address->ToText(),
                          .oid = std::move(response.oid),
                          .value = std::make_unique<SnmpTypedValue>(std::move(response.value))};
      case WaitResult::Failed:
        return failure;
      case WaitResult::TimedOut:
        // This leaves only the switch; the loop then sends the request again if tries remain.
        break;
    }
  }
  return kSnmpTimeout;
}

void SetSnmpAgentPortForTesting(uint16_t port) { agentPortForTesting.store(port); }

void SetSnmpRetransmissionsForTesting(int count) { retransmissionsForTesting.store(count); }

}  // namespace platform

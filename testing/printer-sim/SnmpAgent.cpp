/*
 * Answers SNMP queries for the device id over UDP, with faults that can be switched on. Start
 * binds two sockets and a pipe and starts a thread, which waits in Serve for a datagram or a stop
 * and passes each datagram to Answer. Stop wakes the thread through the pipe, joins it and closes
 * the descriptors. The device id and the held answer are used under the mutex, because SetDeviceId
 * may be called while the thread runs.
 */
#include "printer_sim/SnmpAgent.h"

#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "printer_sim/SnmpMessages.h"

namespace printer_sim {
namespace {

// Returns -1 on failure with nothing left open. With port 0 the system picks a free port, and
// getsockname reads back which one it was.
int BoundUdpSocket(const platform::Ipv4Address& address, uint16_t port, uint16_t& boundPort) {
  const int descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return -1;
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(port);
  std::memcpy(&in.sin_addr.s_addr, address.octets.data(), 4);
  socklen_t length = sizeof in;
  if (::bind(descriptor, reinterpret_cast<sockaddr*>(&in), sizeof in) != 0 ||
      ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&in), &length) != 0) {
    ::close(descriptor);
    return -1;
  }
  boundPort = ntohs(in.sin_port);
  return descriptor;
}

// Resetting the descriptor to -1 makes a second call harmless, so Stop can run again from the
// destructor.
void CloseIfOpen(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

}  // namespace

SnmpAgent::SnmpAgent(Options options) : options_(std::move(options)) {}

SnmpAgent::~SnmpAgent() { Stop(); }

void SnmpAgent::SetDeviceId(std::string deviceId) {
  std::lock_guard lock(mutex_);
  options_.deviceId = std::move(deviceId);
}

bool SnmpAgent::Start(std::string& error) {
  if (options_.address.octets[0] != 127 || options_.address == platform::Ipv4Address{{127, 0, 0, 1}}) {
    error = "the SNMP agent listens on a loopback address other than 127.0.0.1";
    return false;
  }
  socket_ = BoundUdpSocket(options_.address, options_.port, boundPort_);
  uint16_t strayPort = 0;
  // Same address but a port of the system's choice, so an answer sent from here has a source port
  // that the requester did not ask.
  strayPortSocket_ = BoundUdpSocket(options_.address, 0, strayPort);
  if (socket_ < 0 || strayPortSocket_ < 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
    error = std::string("cannot bind the SNMP port: ") + std::strerror(errno);
    CloseIfOpen(socket_);
    CloseIfOpen(strayPortSocket_);
    return false;
  }
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void SnmpAgent::Stop() {
  if (thread_.joinable()) {
    const char stop = 's';
    (void)!::write(stopPipe_[1], &stop, 1);
    // The join comes before the closing, so Serve cannot poll or read a closed descriptor.
    thread_.join();
  }
  CloseIfOpen(socket_);
  CloseIfOpen(strayPortSocket_);
  CloseIfOpen(stopPipe_[0]);
  CloseIfOpen(stopPipe_[1]);
}

void SnmpAgent::Serve() {
  std::vector<uint8_t> buffer(65535);
  while (true) {
    pollfd entries[2] = {{socket_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (::poll(entries, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The pipe is checked before the socket, so a stop wins even when more datagrams are waiting.
    if (entries[1].revents != 0) return;
    if (entries[0].revents == 0) continue;
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    const ssize_t received =
        ::recvfrom(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&peer), &peerLength);
    if (received <= 0) continue;
    Answer(std::vector<uint8_t>(buffer.begin(), buffer.begin() + received), &peer, peerLength);
  }
}

void SnmpAgent::Answer(const std::vector<uint8_t>& datagram, const void* peerAddress, unsigned peerLength) {
  auto request = ParseSnmpGetRequest(datagram);
  if (!request || request->community != options_.community) return;
  // Read once, so that the answer's content and the order of sending below follow the same fault
  // even if it is changed meanwhile.
  const SnmpFault fault = fault_.load();
  if (fault == SnmpFault::Silence) return;

  std::string deviceId;
  {
    std::lock_guard lock(mutex_);
    deviceId = options_.deviceId;
  }
  const auto answer = MakeDeviceIdAnswer(*request, deviceId, fault);

  const auto* peer = static_cast<const sockaddr*>(peerAddress);
  auto sendTo = [&](int descriptor, const std::vector<uint8_t>& bytes) {
    ::sendto(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL, peer, peerLength);
  };
  switch (fault) {
    case SnmpFault::OtherRequestIdFirst:
      // The stray answer has a changed id, for example 1 becomes 0x1235, and the proper answer
      // follows after the switch.
      sendTo(socket_, MakeStrayAnswer(*request, SnmpInteger32(request->requestId ^ 0x1234)));
      break;
    case SnmpFault::OtherPortFirst:
      // This one keeps the id as it was requested, so the source port and the stray value are what
      // set it apart.
      sendTo(strayPortSocket_, MakeStrayAnswer(*request, request->requestIdElement));
      break;
    case SnmpFault::Late: {
      std::lock_guard lock(mutex_);
      // Resends of the held query stay unanswered; the next query gets the old answer first.
      if (!heldAnswer_ || heldRequestId_ == request->requestId) {
        heldAnswer_ = answer;
        heldRequestId_ = request->requestId;
        return;
      }
      sendTo(socket_, *heldAnswer_);
      heldAnswer_.reset();
      break;
    }
    default:
      break;
  }
  sendTo(socket_, answer);
}

}  // namespace printer_sim

#include "platform/Reachability.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "IcmpEcho.h"
#include "SocketAddress.h"
#include "platform/Clock.h"

namespace platform {
namespace {

std::mutex seamMutex;
ReachabilityForTesting seam;

ReachabilityForTesting CurrentSeam() {
  std::lock_guard<std::mutex> lock(seamMutex);
  return seam;
}

// A printer always listens on its request port, so a host that accepts or refuses the connect is
// there; a time-out or an unreachable route is no answer.
bool AnswersTcpConnect(const Ipv4Address& address, uint64_t deadline) {
  int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return false;
  sockaddr_in target = detail::MakeSocketAddress(address, kReachabilityFallbackPort);
  int rc = connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target);
  int error = rc == 0 ? 0 : errno;
  if (error == EINPROGRESS || error == EINTR) {
    error = ETIMEDOUT;
    for (;;) {
      // Past the deadline the connect's outcome is still looked at once without waiting, so a
      // process paused after the connect does not miss an answer that has already come.
      uint64_t now = MonotonicMilliseconds();
      int wait = now >= deadline ? 0 : static_cast<int>(std::min<uint64_t>(deadline - now, 1u << 30));
      pollfd entry{descriptor, POLLOUT, 0};
      int ready = poll(&entry, 1, wait);
      if (ready < 0 && errno == EINTR) {
        if (wait == 0) break;
        continue;
      }
      if (ready > 0) {
        socklen_t length = sizeof error;
        getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length);
      }
      break;
    }
  }
  close(descriptor);
  return error == 0 || error == ECONNREFUSED;
}

}  // namespace

PingResult PingIpv4(const Ipv4Address& address, std::chrono::milliseconds budget) {
  ReachabilityForTesting settings = CurrentSeam();
  if (std::find(settings.unreachable.begin(), settings.unreachable.end(), address) != settings.unreachable.end()) {
    return {false, ReachabilityMethod::TestSeam};
  }
  const uint64_t deadline = MonotonicMilliseconds() + static_cast<uint64_t>(std::max<int64_t>(budget.count(), 0));

  if (settings.datagramIcmpAllowed) {
    auto outcome = detail::SendIcmpEcho(detail::IcmpSocketKind::Datagram, address, deadline);
    if (outcome != detail::EchoOutcome::SocketNotAllowed) {
      return {outcome == detail::EchoOutcome::Answered, ReachabilityMethod::DatagramIcmp};
    }
  }
  if (settings.rawIcmpAllowed) {
    auto outcome = detail::SendIcmpEcho(detail::IcmpSocketKind::Raw, address, deadline);
    if (outcome != detail::EchoOutcome::SocketNotAllowed) {
      return {outcome == detail::EchoOutcome::Answered, ReachabilityMethod::RawIcmp};
    }
  }
  return {AnswersTcpConnect(address, deadline), ReachabilityMethod::TcpConnect};
}

void SetReachabilityForTesting(ReachabilityForTesting settings) {
  std::lock_guard<std::mutex> lock(seamMutex);
  seam = std::move(settings);
}

void ResetReachabilityForTesting() { SetReachabilityForTesting({}); }

}  // namespace platform

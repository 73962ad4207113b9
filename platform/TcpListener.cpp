/*
 * Opens a listening IPv4 socket and hands out accepted clients as TcpConnection objects. Listen is
 * the way in and returns either a listener or an errno value; after that, Accept is called
 * repeatedly, each call waiting for at most one client. The listener owns its descriptor, with -1
 * marking one that was moved from, and accepted connections own theirs independently of it.
 */
#include "platform/TcpListener.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "SocketAddress.h"

namespace platform {

// With port 0 the kernel picks a free port, which Port then reports.
ListenResult TcpListener::Listen(const Ipv4Address& address, uint16_t port) {
  ListenResult result;
  int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) {
    result.error = errno;
    return result;
  }
  // Owns the descriptor from here on, so the failure return below closes it; errno is saved before
  // that close can change it.
  TcpListener listener(descriptor);
  int reuse = 1;
  // Must come before bind to have an effect. It lets a restarted program bind its port while old
  // connections still linger in TIME_WAIT.
  setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  sockaddr_in local = detail::MakeSocketAddress(address, port);
  if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) < 0 ||
      listen(descriptor, SOMAXCONN) < 0) {
    result.error = errno;
    return result;
  }
  result.listener.emplace(std::move(listener));
  return result;
}

TcpListener::TcpListener(TcpListener&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }

TcpListener& TcpListener::operator=(TcpListener&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

TcpListener::~TcpListener() {
  if (descriptor_ >= 0) close(descriptor_);
}

// TimedOut means no client this time and the listener is still usable; Failed reports an error.
AcceptResult TcpListener::Accept(std::chrono::milliseconds timeout) {
  pollfd entry{descriptor_, POLLIN, 0};
  int ready = poll(&entry, 1, static_cast<int>(timeout.count()));
  // Unlike TcpConnection::Receive, a signal ends the wait early and is reported as TimedOut, so a
  // caller cannot assume the full time has passed.
  if (ready < 0) return {errno == EINTR ? AcceptOutcome::TimedOut : AcceptOutcome::Failed, errno, std::nullopt};
  if (ready == 0) return {AcceptOutcome::TimedOut, 0, std::nullopt};
  // SOCK_CLOEXEC is given again because an accepted socket does not inherit it from the listener.
  int accepted = accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
  if (accepted < 0) {
    // A client that gave up between poll and accept is no failure of the listener.
    if (errno == EINTR || errno == ECONNABORTED || errno == EAGAIN) return {AcceptOutcome::TimedOut, 0, std::nullopt};
    return {AcceptOutcome::Failed, errno, std::nullopt};
  }
  AcceptResult result{AcceptOutcome::Accepted, 0, std::nullopt};
  result.connection.emplace(accepted);
  return result;
}

// Asks the kernel instead of remembering the argument of Listen, so it also knows a port chosen by
// the kernel. Returns 0 on failure.
uint16_t TcpListener::Port() const {
  sockaddr_in local{};
  socklen_t length = sizeof local;
  if (getsockname(descriptor_, reinterpret_cast<sockaddr*>(&local), &length) < 0) return 0;
  return ntohs(local.sin_port);
}

}  // namespace platform

/*
 * Owns a connected TCP socket and sends, receives and shuts down on it; ConnectTcp creates one by
 * trying a list of addresses in turn. The descriptor belongs to exactly one object, and -1 marks
 * an object that has been moved from. Interrupted system calls are resumed here, so callers see
 * results and not signals. Errors come back as errno values.
 */
#include "platform/TcpConnection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "SocketAddress.h"
#include "platform/Clock.h"

namespace platform {

TcpConnection::TcpConnection(TcpConnection&& other) noexcept : descriptor_(other.descriptor_) {
  other.descriptor_ = -1;
}

TcpConnection& TcpConnection::operator=(TcpConnection&& other) noexcept {
  // Without this test, assigning an object to itself would close its own socket.
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

TcpConnection::~TcpConnection() {
  if (descriptor_ >= 0) close(descriptor_);
}

// Repeats until the kernel has taken every byte, as one send may accept only a part. On failure
// some bytes may already be on their way, and the result does not tell how many.
SendResult TcpConnection::SendAll(std::span<const uint8_t> bytes) {
  size_t offset = 0;
  while (offset < bytes.size()) {
    // MSG_NOSIGNAL turns writing to a closed peer into an EPIPE error; otherwise SIGPIPE would end
    // the process by default.
    ssize_t sent = send(descriptor_, bytes.data() + offset, bytes.size() - offset, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return {false, errno};
    }
    offset += static_cast<size_t>(sent);
  }
  return {true, 0};
}

// Delivers what one recv yields, which may be less than the buffer holds; callers needing a fixed
// amount must loop. A timeout of zero or less only looks at what is already there.
ReceiveResult TcpConnection::Receive(std::span<uint8_t> buffer, std::chrono::milliseconds timeout) {
  // A signal must not cut the wait short, so the remaining time is measured against a deadline.
  const uint64_t deadline = MonotonicMilliseconds() + static_cast<uint64_t>(std::max<int64_t>(timeout.count(), 0));
  for (;;) {
    uint64_t now = MonotonicMilliseconds();
    // The cap keeps the remaining time within the int that poll takes.
    int wait = now >= deadline ? 0 : static_cast<int>(std::min<uint64_t>(deadline - now, 1u << 30));
    pollfd entry{descriptor_, POLLIN, 0};
    int ready = poll(&entry, 1, wait);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return {ReceiveOutcome::Failed, 0, errno};
    }
    if (ready == 0) return {ReceiveOutcome::TimedOut, 0, 0};
    // Answered before recv, whose 0 for an empty buffer would look like the peer closing.
    if (buffer.empty()) return {ReceiveOutcome::Received, 0, 0};
    ssize_t received = recv(descriptor_, buffer.data(), buffer.size(), 0);
    if (received < 0) {
      if (errno == EINTR) continue;
      return {ReceiveOutcome::Failed, 0, errno};
    }
    if (received == 0) return {ReceiveOutcome::Closed, 0, 0};
    return {ReceiveOutcome::Received, static_cast<size_t>(received), 0};
  }
}

// The peer sees the end of the stream, while Receive can still collect its answer.
void TcpConnection::ShutdownSending() { shutdown(descriptor_, SHUT_WR); }

// Ends both directions but leaves the descriptor open; the destructor closes it.
void TcpConnection::Shutdown() { shutdown(descriptor_, SHUT_RDWR); }

void TcpConnection::SetNoDelay(bool enabled) {
  int value = enabled ? 1 : 0;
  setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &value, sizeof value);
}

// Returns the first connection that succeeds. If none does, the outcome and error are those of the
// last address tried, and an empty list returns the result as it was constructed.
ConnectResult ConnectTcp(std::span<const Ipv4Address> addresses, uint16_t port) {
  ConnectResult result;
  for (const Ipv4Address& address : addresses) {
    int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
      result.outcome = ConnectOutcome::Failed;
      result.lastError = errno;
      continue;
    }
    // Takes ownership at once, so a failed attempt closes its socket when the iteration ends.
    TcpConnection connection(descriptor);
    sockaddr_in target = detail::MakeSocketAddress(address, port);
    int rc = connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    if (rc < 0 && errno == EINTR) {
      // The connect goes on in the background; wait for its outcome.
      pollfd entry{descriptor, POLLOUT, 0};
      while (poll(&entry, 1, -1) < 0 && errno == EINTR) {
      }
      int error = 0;
      socklen_t length = sizeof error;
      getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length);
      rc = error == 0 ? 0 : -1;
      // Puts the fetched error where an uninterrupted connect would have left it, so that both
      // cases share the code below.
      errno = error;
    }
    if (rc == 0) {
      result.outcome = ConnectOutcome::Connected;
      result.lastError = 0;
      result.connection.emplace(std::move(connection));
      return result;
    }
    result.lastError = errno;
    result.outcome = errno == ECONNREFUSED ? ConnectOutcome::Refused : ConnectOutcome::Failed;
  }
  return result;
}

}  // namespace platform

/*
 * Talks to a printer over a blocking TCP socket: connect, send, receive and close. Connecting
 * first needs an answer to a ping, and receiving relies on poll timeouts to decide when a reply
 * has ended. The caller owns the socket handle and passes it through the calls in that order,
 * closing it at the end. Results are status codes, with the received byte count returned through
 * the length argument.
 */
#include "access/PrinterSockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <limits>

#include "access/PrinterAddress.h"
#include "platform/Clock.h"
#include "platform/Reachability.h"

namespace printeraccess {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kEchoTimeout{1000};
// The first byte of a reply may take long: the printer answers when it has finished its work.
constexpr int kFirstByteWaits = 6;
// Six waits of 500,000 ms add up to 3,000,000 ms, or 50 minutes, before scaling.
constexpr milliseconds kFirstByteWait{500'000};
// Once a reply has started, its rest follows at once; this much silence ends it.
constexpr milliseconds kReplyPause{500};

enum class Readable { Yes, TimedOut, Failed };

// The timeout is capped at the largest int because poll takes an int. An interrupted poll starts
// again with the full timeout, so signals can lengthen the wait.
Readable WaitReadable(SocketHandle socket, milliseconds timeout) {
  pollfd entry{socket, POLLIN, 0};
  const auto limit = std::min<std::chrono::milliseconds::rep>(timeout.count(), std::numeric_limits<int>::max());
  for (;;) {
    const int ready = ::poll(&entry, 1, static_cast<int>(limit));
    if (ready > 0) return Readable::Yes;  // data, the peer's close or an error: recv tells which
    if (ready == 0) return Readable::TimedOut;
    if (errno != EINTR) return Readable::Failed;
  }
}

ssize_t ReceiveSome(SocketHandle socket, uint8_t* into, size_t size) {
  for (;;) {
    const ssize_t n = ::recv(socket, into, size, 0);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

bool PingHost(const platform::Ipv4Address& address) {
  return platform::PingIpv4(address, platform::ScaledTimeout(kEchoTimeout)).answered;
}

// The ping comes first so that a silent host is reported without waiting for a TCP connect to time
// out. In that case the handle is not touched. After a failed connect it still holds the open
// socket, which the caller must release with CloseSocketHandle.
int32_t ConnectTcpPort(SocketHandle& socket, const platform::Ipv4Address& address, uint16_t port) {
  if (!PingHost(address)) return kConnectNoEcho;
  socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (socket < 0) {
    socket = kNoSocket;
    return kConnectFailed;
  }
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  // The octets are copied as they stand, already in network order; only the port needs htons.
  std::memcpy(&peer.sin_addr, address.octets.data(), 4);
  int connected = 0;
  do {
    connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
  } while (connected != 0 && errno == EINTR);
  return connected == 0 ? kSocketOk : kConnectFailed;
}

int32_t ConnectPrinterPort(SocketHandle& socket, std::u16string_view printerNameOrAddress, uint16_t port) {
  const auto address = ResolvePrinterAddress(printerNameOrAddress);
  if (!address) return kConnectNoEcho;  // no address answers
  return ConnectTcpPort(socket, *address, port);
}

int32_t SendSocketBytes(SocketHandle socket, const void* bytes, size_t length) {
  if (socket == kNoSocket || (bytes == nullptr && length != 0)) return kSendFailed;
  const auto* next = static_cast<const uint8_t*>(bytes);
  size_t sent = 0;
  while (sent < length) {
    // MSG_NOSIGNAL makes a closed peer show up as an error here instead of raising SIGPIPE, which
    // would by default end the process.
    const ssize_t n = ::send(socket, next + sent, length - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    // Tells the caller whether the peer may hold part of the data: kSendFailed means no byte was
    // accepted, kSendIncomplete that some were.
    if (n <= 0) return sent == 0 ? kSendFailed : kSendIncomplete;
    sent += static_cast<size_t>(n);
  }
  return kSocketOk;
}

// On entry length is the buffer's capacity, on return the number of bytes stored. If 100 are asked
// for and 40 arrive before the pause runs out, length becomes 40 and the result is
// kReceiveOtherLength; only a full buffer gives kSocketOk.
int32_t ReceiveSocketData(SocketHandle socket, void* buffer, int32_t& length) {
  if (socket == kNoSocket || length <= 0 || buffer == nullptr) {
    length = 0;
    return kReceiveNothing;
  }
  auto* into = static_cast<uint8_t*>(buffer);
  const size_t asked = static_cast<size_t>(length);
  size_t received = 0;

  // The first byte.
  for (int wait = 0; wait < kFirstByteWaits && received == 0; ++wait) {
    const Readable readable = WaitReadable(socket, platform::ScaledTimeout(kFirstByteWait));
    // Only a timeout uses up one of the waits and tries again; a failed poll ends the loop at
    // once.
    if (readable == Readable::TimedOut) continue;
    if (readable == Readable::Failed) break;
    const ssize_t n = ReceiveSome(socket, into, asked);
    if (n <= 0) break;  // closed before any byte, or failed: nothing more can come
    received = static_cast<size_t>(n);
  }
  if (received == 0) {
    length = 0;
    return kReceiveNothing;
  }

  // The rest of a reply that came in several segments.
  while (received < asked) {
    // Silence, a close and an error all end the reply here, and the bytes already received are
    // kept. The pause starts afresh after each segment, so a long reply may take longer in total.
    if (WaitReadable(socket, platform::ScaledTimeout(kReplyPause)) != Readable::Yes) break;
    const ssize_t n = ReceiveSome(socket, into + received, asked - received);
    if (n <= 0) break;
    received += static_cast<size_t>(n);
  }
  length = static_cast<int32_t>(received);
  return received == asked ? kSocketOk : kReceiveOtherLength;
}

// Resetting the handle makes a second call harmless and keeps a reused descriptor number from
// being closed by mistake.
int32_t CloseSocketHandle(SocketHandle& socket) {
  if (socket != kNoSocket) ::close(socket);
  socket = kNoSocket;
  return kSocketOk;
}

}  // namespace printeraccess

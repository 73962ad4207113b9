// A connected TCP socket: connect to a printer, send whole requests, read replies with a
// time-out. The socket is closed when the object goes away.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Ipv4Address.h"

namespace platform {

enum class ReceiveOutcome {
  Received,  // count bytes were placed at the start of the buffer
  Closed,    // the peer ended the connection; nothing more will come
  TimedOut,  // nothing arrived within the time-out
  Failed,    // the socket reported an error (see error)
};

struct ReceiveResult {
  ReceiveOutcome outcome = ReceiveOutcome::Failed;
  size_t count = 0;
  int error = 0;  // errno of a failure
};

struct SendResult {
  bool sent = false;  // every byte was handed to the kernel
  int error = 0;      // errno of a failure
};

class TcpConnection {
 public:
  explicit TcpConnection(int ownedDescriptor) noexcept : descriptor_(ownedDescriptor) {}
  TcpConnection(TcpConnection&& other) noexcept;
  TcpConnection& operator=(TcpConnection&& other) noexcept;
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;
  ~TcpConnection();

  // Sends until every byte is out; a peer that has gone away is an error, never a signal.
  SendResult SendAll(std::span<const uint8_t> bytes);

  // Waits at most timeout for data, then reads up to buffer.size() bytes. The time-out is used as
  // given: callers pass transport time-outs through ScaledTimeout.
  ReceiveResult Receive(std::span<uint8_t> buffer, std::chrono::milliseconds timeout);

  // Ends the sending direction: the peer reads the end of the data after the last byte sent.
  void ShutdownSending();
  // Ends both directions at once.
  void Shutdown();

  // Sends small writes at once instead of gathering them into larger segments.
  void SetNoDelay(bool enabled);

 private:
  int descriptor_ = -1;
};

enum class ConnectOutcome {
  Connected,
  Refused,  // the last address tried refused the connection (no listener on the port)
  Failed,   // any other failure, or no address to try
};

struct ConnectResult {
  ConnectOutcome outcome = ConnectOutcome::Failed;
  int lastError = 0;  // errno of the last failed attempt
  std::optional<TcpConnection> connection;
};

// Tries each address once, in order, each with a socket of its own, and keeps the first that
// accepts. A connect waits as long as the kernel keeps trying.
ConnectResult ConnectTcp(std::span<const Ipv4Address> addresses, uint16_t port);

}  // namespace platform

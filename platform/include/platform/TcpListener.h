// A listening TCP socket on one local address and port (the printer simulator's ports).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/Ipv4Address.h"
#include "platform/TcpConnection.h"

namespace platform {

struct ListenResult;

enum class AcceptOutcome { Accepted, TimedOut, Failed };

struct AcceptResult {
  AcceptOutcome outcome = AcceptOutcome::Failed;
  int error = 0;
  std::optional<TcpConnection> connection;
};

class TcpListener {
 public:
  // Binds with SO_REUSEADDR so that a restarted listener is not held off by connections of an
  // earlier one that are still closing.
  static ListenResult Listen(const Ipv4Address& address, uint16_t port);

  TcpListener(TcpListener&& other) noexcept;
  TcpListener& operator=(TcpListener&& other) noexcept;
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;
  ~TcpListener();

  // Waits at most timeout for the next connection.
  AcceptResult Accept(std::chrono::milliseconds timeout);

  uint16_t Port() const;

 private:
  explicit TcpListener(int ownedDescriptor) noexcept : descriptor_(ownedDescriptor) {}
  int descriptor_ = -1;
};

struct ListenResult {
  int error = 0;  // errno when the address could not be bound or listened on
  std::optional<TcpListener> listener;
};

}  // namespace platform

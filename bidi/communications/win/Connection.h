// A TCP connection to a printer: connects to the first resolved IPv4 address that accepts, sends
// whole requests, and receives within the 10-second read time-out (scaled for tests), which begins
// anew only as the reply makes progress (ReadProgressDeadline.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "communications/ReadProgressDeadline.h"
#include "platform/TcpConnection.h"

namespace ZubBidi::communications::win {

class Connection {
 public:
  // Resolves `address` (Error 1011 with the resolution detail when it does not resolve) and
  // connects to `port`: refused by the last address tried → Error 1002; any other failure → -1.
  Connection(std::u16string address, uint16_t port);

  // Every byte goes out; failure → Error 1011 "Connection::Send".
  void Send(std::span<const uint8_t> bytes);

  // Up to buffer.size() bytes; 0 when the printer has closed the connection. The time-out ran out
  // → TimeoutException "network timeout"; a socket error → std::runtime_error
  // "Connection::Recieve".
  size_t Receive(std::span<uint8_t> buffer);

 private:
  std::u16string address_;
  platform::TcpConnection socket_;
  ReadProgressDeadline deadline_;
};

}  // namespace ZubBidi::communications::win

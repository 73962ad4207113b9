// The byte channel of a network printer: one TCP connection to the printer's address and a port
// the caller chooses (the request port or the control port).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "communications/Stream.h"
#include "communications/win/Connection.h"

namespace ZubBidi::communications::win {

class NetworkStream : public Stream {
 public:
  // Connects at once; throws as Connection does, and then no stream exists. Only the low 16 bits
  // of `port` are used.
  NetworkStream(std::u16string address, int32_t port);

  // Sends every byte; true, or Error 1011 "Connection::Send". A negative size is refused with
  // false before anything is sent.
  bool Write(const void* data, int32_t size) override;

  // Fills the buffer from its start (at most 2^31 - 1 bytes a call); sets *ok and returns the
  // count, 0 once the printer has closed the connection.
  size_t Read(std::vector<uint8_t>& buffer, bool* ok) override;

 private:
  std::unique_ptr<Connection> connection_;
};

}  // namespace ZubBidi::communications::win

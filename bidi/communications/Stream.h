// One open byte channel to a printer: writes a request, reads reply bytes. Owned through a unique
// owner; the destructor closes the channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZubBidi::communications {

class Stream {
 public:
  virtual ~Stream() = default;

  // Sends the bytes as one request. False (or an exception) on failure.
  virtual bool Write(const void* data, int32_t size) = 0;

  // Fills `buffer` from its start with up to buffer.size() bytes, sets *ok to true on success and
  // returns the count; 0 means the peer has no more data. Transport failures are thrown
  // (TimeoutException, ZubBidi::Error, or the transport's own exceptions).
  virtual size_t Read(std::vector<uint8_t>& buffer, bool* ok) = 0;

 protected:
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
};

}  // namespace ZubBidi::communications

/*
 * Adapts Connection to the Stream interface, checking sizes and leaving failures to travel on as
 * exceptions.
 */
#include "communications/win/NetworkStream.h"

#include <algorithm>
#include <climits>
#include <span>
#include <utility>

namespace ZubBidi::communications::win {

// The cast keeps the low 16 bits, so 74636 (65536 + 9100) connects to port 9100.
NetworkStream::NetworkStream(std::u16string address, int32_t port)
    : connection_(std::make_unique<Connection>(std::move(address), static_cast<uint16_t>(port))) {}

bool NetworkStream::Write(const void* data, int32_t size) {
  // A null pointer is accepted with size 0, which passes on an empty span.
  if (size < 0 || (data == nullptr && size != 0)) return false;
  connection_->Send(std::span<const uint8_t>(static_cast<const uint8_t*>(data), static_cast<size_t>(size)));
  return true;
}

size_t NetworkStream::Read(std::vector<uint8_t>& buffer, bool* ok) {
  // The request count is a 32-bit number, as the socket interface takes it.
  size_t wanted = std::min<size_t>(buffer.size(), INT32_MAX);
  size_t count = connection_->Receive(std::span<uint8_t>(buffer.data(), wanted));
  // Reached only when Receive returns; after an exception *ok keeps its earlier value.
  if (ok != nullptr) *ok = true;
  return count;
}

}  // namespace ZubBidi::communications::win

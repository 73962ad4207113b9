/*
 * Serves bytes and blocks from a fixed buffer that is refilled from the file once it is used up.
 * ReadByte and Take share the position and fill count, so calls can be mixed freely and continue
 * where the last one stopped.
 */
#include "ReadBuffer.h"

#include <algorithm>
#include <cstring>

namespace printfile {

// Overwrites the buffer, so it may be called only when position_ has reached fill_.
bool ReadBuffer::Refill() {
  // A fill shorter than the buffer was the end of the file; no further read is made.
  if (fill_ < kSize) return false;
  fill_ = file_.Read(data_.data(), kSize);
  position_ = 0;
  return fill_ > 0;
}

bool ReadBuffer::ReadByte(uint8_t& byte) {
  if (position_ >= fill_ && !Refill()) return false;
  byte = data_[static_cast<size_t>(position_++)];
  return true;
}

size_t ReadBuffer::Take(uint8_t* destination, size_t count) {
  size_t copied = 0;
  while (copied < count) {
    if (position_ >= fill_ && !Refill()) break;
    const size_t chunk = std::min<uint64_t>(count - copied, fill_ - position_);
    // A null destination steps over the bytes without copying, which SkipBufferedBytes relies on.
    if (destination != nullptr) std::memcpy(destination + copied, data_.data() + position_, chunk);
    position_ += chunk;
    copied += chunk;
  }
  return copied;
}

int ReadBufferedBytes(uint8_t* destination, uint64_t count, ReadBuffer& file) {
  while (count > 0) {
    const size_t chunk = static_cast<size_t>(std::min<uint64_t>(count, ReadBuffer::kSize));
    if (file.Take(destination, chunk) != chunk) return 0;
    if (destination != nullptr) destination += chunk;
    count -= chunk;
  }
  return 1;
}

int SkipBufferedBytes(int64_t count, ReadBuffer& file, ErrorText& error) {
  // Zero and negative counts read nothing and succeed.
  if (count <= 0) return 0;
  if (ReadBufferedBytes(nullptr, static_cast<uint64_t>(count), file) == 0) {
    error.Write("incomplete undefine command");
    return -95;
  }
  return 0;
}

}  // namespace printfile

/*
 * Reads and writes big-endian numbers in the used part of a fixed buffer. Each access by position
 * is checked against the used size, not the capacity, so SetSize has to come before the setters
 * can store anything.
 */
#include "ByteBuffer.h"

#include <cstring>

namespace printfile {

uint8_t ByteBuffer::GetU8(int64_t position) const { return Inside(position, 1) ? data_[position] : 0; }

uint16_t ByteBuffer::GetBE16(int64_t position) const {
  if (!Inside(position, 2)) return 0;
  return static_cast<uint16_t>((data_[position] << 8) | data_[position + 1]);
}

uint32_t ByteBuffer::GetBE32(int64_t position) const {
  if (!Inside(position, 4)) return 0;
  const uint8_t* p = data_.get() + position;
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void ByteBuffer::SetU8(int64_t position, uint8_t value) {
  if (Inside(position, 1)) data_[position] = value;
}

void ByteBuffer::SetBE16(int64_t position, uint16_t value) {
  // The full width is checked first, so a value straddling the end is dropped whole instead of
  // half written.
  if (!Inside(position, 2)) return;
  data_[position] = static_cast<uint8_t>(value >> 8);
  data_[position + 1] = static_cast<uint8_t>(value);
}

void ByteBuffer::SetBE32(int64_t position, uint32_t value) {
  if (!Inside(position, 4)) return;
  for (int i = 0; i < 4; ++i) data_[position + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// An outside index gives byte 0, not null, so a caller cannot detect it from the result.
uint8_t* ByteBuffer::Ptr(int64_t index) { return Inside(index, 1) ? data_.get() + index : data_.get(); }

const uint8_t* ByteBuffer::Ptr(int64_t index) const { return Inside(index, 1) ? data_.get() + index : data_.get(); }

void ByteBuffer::CopyFrom(const ByteBuffer& other) {
  // Copies the bytes beyond the used size too, so a later growth of either buffer exposes the same
  // contents.
  std::memcpy(data_.get(), other.data_.get(), kCapacity);
  size_ = other.size_;
}

}  // namespace printfile

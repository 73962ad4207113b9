// One fixed 64 KiB buffer of the print-data editor. Reads outside the used size give 0 and writes
// there do nothing, so a short record never reads or writes out of bounds.
#pragma once

#include <cstdint>
#include <memory>

namespace printfile {

class ByteBuffer {
 public:
  static constexpr uint64_t kCapacity = 65536;

  ByteBuffer() : data_(new uint8_t[kCapacity]()) {}

  uint64_t Size() const { return size_; }
  uint64_t Capacity() const { return kCapacity; }
  // Sets the used size, at most the capacity.
  void SetSize(uint64_t size) { size_ = size < kCapacity ? size : kCapacity; }

  uint8_t GetU8(int64_t position) const;
  uint16_t GetBE16(int64_t position) const;
  uint32_t GetBE32(int64_t position) const;
  void SetU8(int64_t position, uint8_t value);
  void SetBE16(int64_t position, uint16_t value);
  void SetBE32(int64_t position, uint32_t value);

  // The address of byte `index`, or of byte 0 when the index is outside the used size.
  uint8_t* Ptr(int64_t index);
  const uint8_t* Ptr(int64_t index) const;
  // The whole capacity, for reading into it.
  uint8_t* Data() { return data_.get(); }
  const uint8_t* Data() const { return data_.get(); }
  void CopyFrom(const ByteBuffer& other);

 private:
  bool Inside(int64_t position, int64_t bytes) const {
    return position >= 0 && static_cast<uint64_t>(position) + static_cast<uint64_t>(bytes) <= size_;
  }

  std::unique_ptr<uint8_t[]> data_;
  uint64_t size_ = 0;
};

}  // namespace printfile

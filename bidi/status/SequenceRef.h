// SequenceRef: the read-only, bounds-checked view through which every reply decoder reads a
// record, and the big-endian readers on it. A sub-view at an offset past the end throws; a field
// whose bytes run past the end reads as 0, as a shorter text or as a zero-filled array.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ByteOrder.h"
#include "status/WireValues.h"

namespace ZubBidi {

class SequenceRef {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  SequenceRef() = default;
  SequenceRef(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  const uint8_t* data() const { return data_; }
  const uint8_t* begin() const { return data_; }
  const uint8_t* end() const { return data_ + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // The bytes from pos on, at most count of them. pos == size() gives an empty view.
  SequenceRef substr(std::size_t pos, std::size_t count = npos) const {
    if (pos > size_) throw std::out_of_range("SequenceRef::substr");
    return SequenceRef(data_ + pos, std::min(count, size_ - pos));
  }

 private:
  const uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

inline SequenceRef ViewOf(const std::vector<uint8_t>& bytes) {
  return SequenceRef(bytes.data(), bytes.size());
}

inline uint8_t ReadByteOrZero(SequenceRef v) { return v.empty() ? 0 : v.data()[0]; }

inline std::optional<uint8_t> TryReadByteAt(SequenceRef v, std::size_t index) {
  if (index >= v.size()) return std::nullopt;
  return v.data()[index];
}

inline std::optional<uint16_t> TryReadBe16(SequenceRef v) {
  if (v.size() < 2) return std::nullopt;
  return platform::LoadBe16(v.data());
}

inline uint16_t ReadBe16OrZero(SequenceRef v) { return v.size() < 2 ? 0 : platform::LoadBe16(v.data()); }
inline uint32_t ReadBe32OrZero(SequenceRef v) { return v.size() < 4 ? 0 : platform::LoadBe32(v.data()); }
inline uint64_t ReadBe64OrZero(SequenceRef v) { return v.size() < 8 ? 0 : platform::LoadBe64(v.data()); }

// Word i is the big-endian word at byte 2i, for as many whole words as the view holds (at most
// 20); the rest stay 0.
inline ErrorWords ReadErrorWords(SequenceRef v) {
  ErrorWords w;
  const std::size_t n = std::min(ErrorWords::kCount, v.size() / 2);
  for (std::size_t i = 0; i < n; ++i) w.words[i] = platform::LoadBe16(v.data() + 2 * i);
  return w;
}

// The first four bytes in their order; bytes the view does not hold stay 0.
inline Ipv4Address ReadIpv4Address(SequenceRef v) {
  Ipv4Address a;
  std::copy_n(v.data(), std::min(a.bytes.size(), v.size()), a.bytes.begin());
  return a;
}

// The bytes up to the first 0x00, unchanged; the whole view when it holds none.
inline std::string TextUpToNul(SequenceRef v) {
  if (v.empty()) return {};
  const void* nul = std::memchr(v.data(), 0, v.size());
  const std::size_t n =
      nul ? static_cast<std::size_t>(static_cast<const uint8_t*>(nul) - v.data()) : v.size();
  return std::string(reinterpret_cast<const char*>(v.data()), n);
}

// major = byte 0, minor = byte 1, build = the big-endian word at byte 2 (0 when the view ends
// before it). Fewer than 2 bytes throw std::out_of_range "SequenceRef::substr".
inline Version ReadVersion(SequenceRef v) {
  const SequenceRef rest = v.substr(2);
  return Version{v.data()[0], v.data()[1], TryReadBe16(rest).value_or(0)};
}

}  // namespace ZubBidi

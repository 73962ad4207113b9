// Writes big-endian numbers and texts at fixed offsets of a zero-filled record: the status
// records of every model family are built with it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace printer_sim {

class RecordWriter {
 public:
  explicit RecordWriter(size_t size) : bytes_(size, 0) {}

  void Be(size_t at, uint64_t value, size_t width) {
    for (size_t i = width; i-- > 0; value >>= 8) bytes_.at(at + i) = static_cast<uint8_t>(value);
  }
  void U8(size_t at, uint8_t value) { bytes_.at(at) = value; }
  // At most `width` bytes of the text; the rest of the window stays NUL.
  void Text(size_t at, size_t width, std::string_view text) {
    std::copy_n(text.begin(), std::min(width, text.size()), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  template <size_t N>
  void Raw(size_t at, const std::array<uint8_t, N>& bytes) {
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace printer_sim

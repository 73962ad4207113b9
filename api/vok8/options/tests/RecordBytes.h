// Expected bytes of a fixed-layout record, written at literal offsets, and their comparison with
// the record a test made.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vok8family_test {

// Expected bytes, written at literal offsets.
class Bytes {
 public:
  explicit Bytes(size_t size) : bytes_(size, 0) {}
  Bytes& I32(size_t offset, int32_t value) {
    std::memcpy(bytes_.data() + offset, &value, 4);
    return *this;
  }
  Bytes& U16(size_t offset, uint16_t value) {
    std::memcpy(bytes_.data() + offset, &value, 2);
    return *this;
  }
  Bytes& Text(size_t offset, const std::string& text) {
    std::memcpy(bytes_.data() + offset, text.data(), text.size());
    return *this;
  }
  Bytes& Block(size_t offset, const std::vector<uint8_t>& block) {
    std::memcpy(bytes_.data() + offset, block.data(), block.size());
    return *this;
  }
  const std::vector<uint8_t>& Get() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

template <class T>
std::vector<uint8_t> BytesOf(const T& value) {
  const auto* p = reinterpret_cast<const uint8_t*>(&value);
  return {p, p + sizeof value};
}

// The first offset at which two byte strings differ, for a readable failure.
inline ::testing::AssertionResult SameBytes(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected) {
  if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure() << "first difference at byte " << i << ": " << int(actual[i])
                                           << " instead of " << int(expected[i]);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vok8family_test

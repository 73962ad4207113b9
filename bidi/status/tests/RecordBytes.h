// Builds record bytes for the decoder tests by writing values at literal offsets, so the fixtures
// do not share the decoders' own field tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "status/SequenceRef.h"

namespace testing_records {

class RecordBytes {
 public:
  explicit RecordBytes(std::size_t size) : bytes_(size, 0) {}

  RecordBytes& U8(std::size_t at, uint8_t v) {
    bytes_.at(at) = v;
    return *this;
  }
  RecordBytes& U16(std::size_t at, uint16_t v) { return Be(at, v, 2); }
  RecordBytes& U32(std::size_t at, uint32_t v) { return Be(at, v, 4); }
  RecordBytes& U64(std::size_t at, uint64_t v) { return Be(at, v, 8); }
  RecordBytes& Bytes(std::size_t at, std::initializer_list<uint8_t> v) {
    for (uint8_t b : v) bytes_.at(at++) = b;
    return *this;
  }
  RecordBytes& Text(std::size_t at, std::string_view text) {
    for (char c : text) bytes_.at(at++) = static_cast<uint8_t>(c);
    return *this;
  }

  // The first n bytes, as a printer that sends a shorter record would.
  std::vector<uint8_t> Prefix(std::size_t n) const {
    return std::vector<uint8_t>(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(n));
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  ZubBidi::SequenceRef view() const { return ZubBidi::ViewOf(bytes_); }

 private:
  RecordBytes& Be(std::size_t at, uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i, v >>= 8)
      bytes_.at(at + static_cast<std::size_t>(i)) = static_cast<uint8_t>(v);
    return *this;
  }

  std::vector<uint8_t> bytes_;
};

// A file of the tests' golden texts, below this tests folder.
inline std::string ReadGolden(const std::string& name) {
  const char* root = std::getenv("DUVIDU_SOURCE_DIR");
  const std::string path = std::string(root ? root : ".") + "/bidi/status/tests/golden/" + name;
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot open " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testing_records

/*
 * Turns hex text into bytes and back, joins byte strings, and reads big-endian numbers from them.
 * The functions keep no state; the word sum is built on the 32-bit load.
 */
#include "Bytes.h"

#include <cstdio>
#include <stdexcept>

namespace imgproc::test {

std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> out;
  size_t i = 0;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ' || c == '\n' || c == '\t') {
      ++i;
      continue;
    }
    // Both digits of a byte must be adjacent: "2 3" throws, as does a single digit at the end.
    if (i + 1 >= text.size() || digit(c) < 0 || digit(text[i + 1]) < 0)
      throw std::invalid_argument("bad hex");
    uint8_t byte = static_cast<uint8_t>(digit(c) * 16 + digit(text[i + 1]));
    i += 2;
    size_t count = 1;
    if (i < text.size() && text[i] == '*') {
      ++i;
      // The count replaces the default of one, so "00*29" gives 29 bytes in all.
      count = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        count = count * 10 + static_cast<size_t>(text[i++] - '0');
    }
    out.insert(out.end(), count, byte);
  }
  return out;
}

std::string ToHex(const std::vector<uint8_t>& bytes) {
  std::string out;
  // Room for a space, two digits and the terminator.
  char buf[4];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, i == 0 ? "%02X" : " %02X", bytes[i]);
    out += buf;
  }
  return out;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

uint32_t LoadBe32(const uint8_t* p) {
  // Widened before shifting, since a high byte shifted by 24 would overflow a signed int.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint16_t LoadBe16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

uint32_t ReferenceWordSum(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> padded = bytes;
  // Zeros fill up the last word: 5 bytes become 8, while 8 stay 8. The sum wraps at 32 bits.
  padded.resize((padded.size() + 3) / 4 * 4, 0);
  uint32_t sum = 0;
  for (size_t i = 0; i < padded.size(); i += 4) sum += LoadBe32(&padded[i]);
  return sum;
}

}  // namespace imgproc::test

/*
 * Appends the Base64 text of a byte span to a string, growing it once and then filling the new
 * space through a pointer.
 */
#include "Base64.h"

namespace zubbidi_bindings {

void AppendBase64(std::string& out, std::span<const uint8_t> bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::size_t start = out.size();
  // Rounds up to whole groups of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, and an
  // empty span gives 0.
  out.resize(start + (bytes.size() + 2) / 3 * 4);
  char* write = out.data() + start;
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    *write++ = kAlphabet[group >> 18];
    *write++ = kAlphabet[(group >> 12) & 63];
    *write++ = kAlphabet[(group >> 6) & 63];
    *write++ = kAlphabet[group & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left == 0) return;
  uint32_t group = uint32_t{bytes[i]} << 16;
  if (left == 2) group |= uint32_t{bytes[i + 1]} << 8;
  *write++ = kAlphabet[group >> 18];
  *write++ = kAlphabet[(group >> 12) & 63];
  *write++ = left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
  *write = '=';
}

}  // namespace zubbidi_bindings

/*
 * Escapes text and prints integers by appending to the caller's string. Two tables worked out at
 * compile time drive the text side: one holds each byte's escape, the other is derived from it and
 * holds each byte's written length, so writing and counting follow the same rule. Quoting into a
 * new string uses both, counting first and then writing into storage reserved once.
 */
#include "JsonWriting.h"

#include <array>
#include <charconv>

namespace zubbidi_bindings {
namespace {

// The escape of each byte, or 0 when the byte is written as it is; for \u00xx the marker 'u'.
constexpr std::array<char, 256> MakeEscapeTable() {
  std::array<char, 256> table{};
  // Marks all control bytes first; the short escapes below then overwrite five of these marks, so
  // the order matters.
  for (int byte = 0; byte < 0x20; ++byte) table[byte] = 'u';
  table['\b'] = 'b';
  table['\t'] = 't';
  table['\n'] = 'n';
  table['\f'] = 'f';
  table['\r'] = 'r';
  table['"'] = '"';
  table['\\'] = '\\';
  return table;
}

constexpr std::array<char, 256> kEscape = MakeEscapeTable();

constexpr std::array<uint8_t, 256> MakeLengthTable() {
  std::array<uint8_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    // Six bytes are the backslash, the 'u', "00" and two hex digits.
    table[byte] = kEscape[byte] == 0 ? 1 : kEscape[byte] == 'u' ? 6 : 2;
  }
  return table;
}

constexpr std::array<uint8_t, 256> kLength = MakeLengthTable();

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  // The first byte not yet copied. Runs without escapes are appended whole: for a"b the quote at
  // index 1 flushes a, moves this to 2, and the last append adds b.
  std::size_t plainStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A plain char may be signed, and bytes from 0x80 would then give a negative index.
    const auto byte = static_cast<unsigned char>(text[i]);
    const char escape = kEscape[byte];
    if (escape == 0) continue;
    out.append(text, plainStart, i - plainStart);
    plainStart = i + 1;
    out.push_back('\\');
    out.push_back(escape);
    if (escape == 'u') {
      out.append("00");
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    }
  }
  out.append(text, plainStart, text.size() - plainStart);
  out.push_back('"');
}

std::size_t JsonStringLength(std::string_view text) {
  std::size_t length = 2;
  for (const char c : text) length += kLength[static_cast<unsigned char>(c)];
  return length;
}

std::string QuoteJsonString(std::string_view text) {
  std::string out;
  out.reserve(JsonStringLength(text));
  AppendJsonString(out, text);
  return out;
}

void AppendDecimal(std::string& out, int64_t value) {
  // The longest value, the most negative one, takes 20 characters, so the conversion cannot run
  // out of room.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

std::size_t DecimalLength(int64_t value) {
  // Counted on the magnitude as unsigned, so the most negative value needs no special case.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // Starts with one digit and any sign: -120 starts at 2, is divided twice, and gives 4.
  std::size_t length = value < 0 ? 2 : 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++length;
  }
  return length;
}

}  // namespace zubbidi_bindings

/*
 * Turns typed printer-data values into text and back. Encoding joins the type and the base64 of
 * the bytes; decoding first splits off the type, then decodes the rest, and a failure in either
 * step gives an empty result.
 */
#include "PrinterDataText.h"

#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
  size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    // Missing bytes count as zero bits: 01 02 forms the group 0x010200, whose sextets 0, 16 and 8
    // give "AQI", and "=" stands for the absent third byte.
    uint32_t group = uint32_t{bytes[i]} << 16;
    if (left > 1) group |= uint32_t{bytes[i + 1]} << 8;
    if (left > 2) group |= bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding is recognised in the last group alone. An "=" elsewhere reaches SextetOf, which
    // returns -1, so "AA==AAAA" is refused.
    const size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    if (padding == 1 && text[i + 2] == '=') return std::nullopt;
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      int sextet = k >= 4 - padding ? 0 : SextetOf(text[i + k]);
      if (sextet < 0) return std::nullopt;
      group = group << 6 | static_cast<uint32_t>(sextet);
    }
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
  }
  return bytes;
}

std::string EncodePrinterDataText(const PrinterDataValue& value) {
  return "t" + std::to_string(value.type) + "-" + EncodeBase64(value.bytes);
}

std::optional<PrinterDataTextHead> SplitPrinterDataText(std::string_view text) {
  if (text.size() < 3 || text[0] != 't') return std::nullopt;
  // Base64 has no "-" in this alphabet, so the first dash ends the type.
  size_t dash = text.find('-');
  if (dash == std::string_view::npos || dash == 1) return std::nullopt;
  PrinterDataTextHead head;
  auto [end, error] = std::from_chars(text.data() + 1, text.data() + dash, head.type);
  // The number must fill the whole space before the dash and fit 32 bits: "t4x-" and
  // "t4294967296-" both fail.
  if (error != std::errc() || end != text.data() + dash) return std::nullopt;
  head.rest = text.substr(dash + 1);
  return head;
}

std::optional<PrinterDataValue> DecodePrinterDataText(std::string_view text) {
  auto head = SplitPrinterDataText(text);
  if (!head) return std::nullopt;
  auto bytes = DecodeBase64(head->rest);
  if (!bytes) return std::nullopt;
  return PrinterDataValue{head->type, std::move(*bytes)};
}

}  // namespace platform

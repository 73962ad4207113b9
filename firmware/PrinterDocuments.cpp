/*
 * Reads firmware versions from JSON documents and turns their text into 32-bit numbers. A missing
 * field is no error and gives kNotReported, while broken JSON, a value that is not a string or a
 * malformed version gives kUnreadableDocument. Both public functions parse the document first and
 * then go through ReadField.
 */
#include "firmware/PrinterDocuments.h"

#include <nlohmann/json.hpp>

#include <string>

namespace firmware {
namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Expects a character that passed IsHexDigit; whatever is not a digit or a to f is taken as A to
// F.
uint32_t HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  return static_cast<uint32_t>(c - 'A' + 10);
}

// The text without its two dots (index 5, then index 2) as one eight-digit hexadecimal number.
bool ParseVersionText(const std::string& text, uint32_t& value) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return false;
  std::string digits = text;
  // The later dot goes first, since removing index 2 would move it to index 4. "01.02.0003"
  // becomes 0x01020003.
  digits.erase(5, 1);
  digits.erase(2, 1);
  uint32_t result = 0;
  for (const char c : digits) {
    if (!IsHexDigit(c)) return false;
    result = (result << 4) | HexValue(c);
  }
  value = result;
  return true;
}

int32_t ReadField(const nlohmann::json& object, std::string_view key, uint32_t& value) {
  const auto member = object.find(std::string(key));
  if (member == object.end()) {
    value = kNotReported;
    return 0;
  }
  if (!member->is_string()) return kUnreadableDocument;
  return ParseVersionText(member->get<std::string>(), value) ? 0 : kUnreadableDocument;
}

bool ParseObject(std::string_view document, nlohmann::json& object) {
  // The last argument turns exceptions off; a syntax error yields a discarded value, tested below.
  object = nlohmann::json::parse(document.begin(), document.end(), nullptr, false);
  return !object.is_discarded() && object.is_object();
}

}  // namespace

int32_t ReadVersionField(std::string_view document, std::string_view key, uint32_t& value) {
  nlohmann::json object;
  if (!ParseObject(document, object)) return kUnreadableDocument;
  return ReadField(object, key, value);
}

int32_t ReadFirmwareVersions(std::string_view document, std::array<uint32_t, 9>& versions) {
  nlohmann::json object;
  if (!ParseObject(document, object)) return kUnreadableDocument;
  // Collected in a local array, so the caller's versions stay untouched if any field fails.
  std::array<uint32_t, 9> read{};
  for (size_t i = 0; i < kFetchedVersionKeys.size(); ++i) {
    if (const int32_t result = ReadField(object, kFetchedVersionKeys[i], read[i]); result != 0) return result;
  }
  versions = read;
  return 0;
}

}  // namespace firmware

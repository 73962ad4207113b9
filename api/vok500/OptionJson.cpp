/*
 * Turns JSON text into an option record and back, driven by the field table: each entry gives a
 * key, an offset, a size and a kind, and the record's bytes are copied by these. Reading starts
 * from the default record, adjusts it for the print method, then overwrites it member by member;
 * wide text is first converted to UTF-8. Writing builds an object from the table and dumps it. A
 * wrong JSON type throws OptionJsonError, while text that does not parse yields a discarded value
 * that the callers test first.
 */
#include "OptionJson.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "OptionRecord.h"
#include "platform/TextConversion.h"

namespace vok500 {
namespace {

using nlohmann::json;

// With exceptions off, a syntax error gives a discarded value instead of a throw.
json ParseLeniently(std::string_view utf8) { return json::parse(utf8.begin(), utf8.end(), nullptr, false); }

// A float beyond the 32-bit range of the field's kind becomes the nearest value of that range.
// An unsigned field also takes negative values down to the signed minimum, wrapping as a negative
// integer does.
uint32_t FloatBits(double value, FieldKind kind) {
  const double truncated = std::trunc(value);
  const double lowest = std::numeric_limits<int32_t>::min();
  const double highest = kind == FieldKind::kSigned ? std::numeric_limits<int32_t>::max()
                                                    : std::numeric_limits<uint32_t>::max();
  const double held = truncated < lowest ? lowest : truncated > highest ? highest : truncated;
  // The step through int64_t matters, since converting a negative double straight to unsigned is
  // undefined: -1.5 is truncated to -1 and ends as 0xFFFFFFFF.
  return static_cast<uint32_t>(static_cast<int64_t>(held));
}

// A number or boolean as the 32 bits a field takes its low bytes from.
uint32_t NumberBits(const json& value, FieldKind kind, std::string_view key) {
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  // Tested before is_number_integer, which is true for unsigned numbers too. Integers wrap where
  // floats are held: 4294967297 gives 1.
  if (value.is_number_unsigned()) return static_cast<uint32_t>(value.get<uint64_t>());
  if (value.is_number_integer()) return static_cast<uint32_t>(value.get<int64_t>());
  if (value.is_number_float()) return FloatBits(value.get<double>(), kind);
  throw OptionJsonError(std::string(key) + ": type must be number, but is " + value.type_name());
}

void ApplyMember(PrintOption& record, const OptionField& field, const json& value) {
  auto* bytes = reinterpret_cast<unsigned char*>(&record) + field.offset;
  if (field.kind == FieldKind::kText) {
    if (!value.is_string()) {
      throw OptionJsonError(std::string(field.name) + ": type must be string, but is " + value.type_name());
    }
    Utf8ToAnsi(value.get_ref<const std::string&>(), reinterpret_cast<char*>(bytes), field.size);
    return;
  }
  // Just the low field.size bytes are stored, so 300 in a one-byte field becomes 44.
  const uint32_t bits = NumberBits(value, field.kind, field.name);
  // The record is little-endian, as is every host this library is built for.
  std::memcpy(bytes, &bits, field.size);
}

json FieldValue(const PrintOption& record, const OptionField& field) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record) + field.offset;
  if (field.kind == FieldKind::kText) {
    const auto* text = reinterpret_cast<const char*>(bytes);
    // A text that fills its field has no terminator, so the length is bounded by the size.
    return std::string(text, ::strnlen(text, field.size));
  }
  uint32_t bits = 0;
  std::memcpy(&bits, bytes, field.size);
  switch (field.kind) {
    case FieldKind::kBool:
      return bits != 0;
    case FieldKind::kSigned:
      return static_cast<int32_t>(bits);
    default:
      return bits;
  }
}

}  // namespace

PrintOption OptionRecordFromJson(std::string_view utf8) {
  PrintOption record = DefaultPrintOption();
  const json document = ParseLeniently(utf8);
  if (document.is_discarded()) return record;
  if (!document.is_object()) throw OptionJsonError(std::string("cannot use at() with ") + document.type_name());
  const auto method = document.find("byPrintMethod");
  if (method == document.end()) throw OptionJsonError("key 'byPrintMethod' not found");
  // Runs before the members are applied, so that a byMinWhite or byChoke in the text wins over
  // these bases.
  if (NumberBits(*method, FieldKind::kUnsigned, "byPrintMethod") != 0) {
    record.byMinWhite = 0;
    record.byChoke = 3;
  }
  for (const auto& [key, value] : document.items()) {
    if (const OptionField* field = FindOptionField(key)) ApplyMember(record, *field, value);
  }
  return record;
}

PrintOption ParseOptionJson(const char16_t* text) { return OptionRecordFromJson(WideTextToUtf8(text)); }

std::string OptionRecordToJson(const PrintOption& record) {
  json document = json::object();
  for (const OptionField& field : kOptionFields) document[std::string(field.name)] = FieldValue(record, field);
  // The replace handler keeps dump from throwing on bytes that are not UTF-8.
  return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

int32_t WriteOptionJson(const PrintOption& record, char16_t* buffer, size_t size) {
  const std::u16string text = platform::Utf8ToUtf16Lossy(OptionRecordToJson(record));
  if (buffer == nullptr) return kOptionJsonBufferTooSmall;
  // Filling first clears a buffer that is too small and also supplies the terminator: ten
  // characters need a size of 11.
  std::fill(buffer, buffer + size, u'\0');
  if (text.size() + 1 > size) return kOptionJsonBufferTooSmall;
  std::copy(text.begin(), text.end(), buffer);
  return 0;
}

int32_t CountUnknownOptionKeys(std::string_view utf8) {
  const json document = ParseLeniently(utf8);
  if (document.is_discarded()) return -1;
  if (document.is_null()) return 0;
  if (document.is_array()) {
    return static_cast<int32_t>(std::min<size_t>(document.size(), std::numeric_limits<int32_t>::max()));
  }
  if (!document.is_object()) return 1;
  int32_t unknown = 0;
  for (const auto& member : document.items()) {
    if (FindOptionField(member.key()) == nullptr) ++unknown;
  }
  return unknown;
}

void Utf8ToAnsi(std::string_view utf8, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return;
  std::memset(buffer, 0, size);
  // One byte is held back for the terminator that the fill has already written.
  const size_t length = platform::Utf8SafePrefixLength(utf8, size - 1);
  std::memcpy(buffer, utf8.data(), length);
}

std::string WideTextToUtf8(const char16_t* text) {
  return text != nullptr ? platform::Utf16ToUtf8Lossy(text) : std::string();
}

}  // namespace vok500

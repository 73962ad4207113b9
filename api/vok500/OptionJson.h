// The JSON form of the option record: an object whose keys are the record's field names. Texts
// that are not JSON stand for the default record; texts that are JSON but cannot become a record
// throw OptionJsonError, which every export turns into VOK500_E_OPTION_JSON.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Vok500Api.h"

namespace vok500 {

inline constexpr int32_t kOptionJsonUnusable = VOK500_E_OPTION_JSON;
// WriteOptionJson: the text and its terminator do not fit into the caller's buffer.
inline constexpr int32_t kOptionJsonBufferTooSmall = VOK500_E_OPTION_JSON_TOO_LONG;
// The longest text a record writes, in UTF-16 characters without the terminator: every number at
// its widest, every flag false and the three text fields full of control characters, which JSON
// writes as six-character escapes. Without such characters a text stays below 1520 characters.
inline constexpr size_t kLongestOptionJson = 4743;

class OptionJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The default record with the members of the text applied in ascending key order (a repeated key
// counts with its last value; unknown keys are ignored; no range checks). A text that is not JSON
// gives the default record. Print methods other than 0 start from minimum whiteness 0 and choke
// 3, which members of the text may change. Numbers and booleans are stored in the field's width
// (floats truncated toward zero, beyond the 32-bit range the nearest 32-bit value); strings are
// cut at a character boundary to fit their field with its terminator.
// Throws OptionJsonError for JSON that is not an object, an object without "byPrintMethod", or a
// known key whose value has the wrong JSON type.
PrintOption OptionRecordFromJson(std::string_view utf8);
// The same for a wide text (null: the empty text); ill-formed UTF-16 becomes U+FFFD.
PrintOption ParseOptionJson(const char16_t* text);

// All 43 fields, compact, keys in ascending byte order, non-ASCII written as UTF-8; bytes of the
// text fields that are not UTF-8 become U+FFFD.
std::string OptionRecordToJson(const PrintOption& record);
// The record's JSON text as wide characters into `buffer`, the rest of the buffer zero-filled: 0;
// kOptionJsonBufferTooSmall (and the whole buffer zero-filled) when the text and its terminator
// need more than `size` characters.
int32_t WriteOptionJson(const PrintOption& record, char16_t* buffer, size_t size);

// -1 when the text is not JSON, else the number of its top-level entries that are not a field
// name: members of an object with another name, every element of an array, 1 for a string, number
// or boolean, 0 for null.
int32_t CountUnknownOptionKeys(std::string_view utf8);

// Copies UTF-8 text into a byte field of `size` bytes: cut at a character boundary to at most
// size - 1 bytes, NUL-terminated, the rest zero-filled.
void Utf8ToAnsi(std::string_view utf8, char* buffer, size_t size);

// The UTF-8 form of a wide text (null: empty); ill-formed UTF-16 becomes U+FFFD.
std::string WideTextToUtf8(const char16_t* text);

// Runs `body` on the record of a wide JSON text; VOK500_E_OPTION_JSON when the text cannot
// become one.
template <class Body>
int32_t WithOptionJson(const char16_t* text, Body&& body) {
  PrintOption record;
  try {
    record = ParseOptionJson(text);
  } catch (const OptionJsonError&) {
    return kOptionJsonUnusable;
  }
  return body(record);
}

}  // namespace vok500

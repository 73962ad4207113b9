// The Vok pro status record as the three status text files show it: field tables (name, offset,
// kind, element size and count) and the writer that turns a record into one line per field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace printerquery {

// The status record as the text files read it: 700 bytes, big-endian values.
inline constexpr size_t kStatusRecordLength = 700;
// The ink-cartridge version table that UnpackIndexedBytes fills.
inline constexpr size_t kInkVersionTableLength = 10;

enum class FieldKind {
  Dec,   // unsigned 1- or 2-byte value; a 4-byte value is signed
  Hex,   // two, four or eight upper-case digits by size
  Ver,   // major.minor.build of a 4-byte version
  Ip,    // dotted four bytes
  Time,  // seconds since 2000-01-01 00:00:00 UTC, shown in local time
  Text,  // the bytes up to a zero byte, in double quotes
  Ink,   // 16-bit level; 0xFFFF is unknown
  SignedBe,  // signed 1-, 2- or 4-byte value, in decimal
  WordPair,  // two 16-bit words of a 4-byte value, four upper-case hex digits each: "0102.0A0B"
};

// How a table treats fields its formatter does not list. By default a kind the formatter does
// not know writes nothing and a size its kind does not list is written in the kind's form as far
// as it goes (a pair of words always needs 4 bytes); a table may ask instead that an unknown kind
// write "-" and an unlisted size write nothing.
struct FieldTableRules {
  bool markUnknownKinds = false;
  bool skipUnlistedSizes = false;
};

struct StatusField {
  const char* name;
  size_t offset;
  FieldKind kind;
  size_t size;
  size_t count;
};

extern const std::span<const StatusField> kStatusFileFields;    // 11 lines
extern const std::span<const StatusField> kSettingsFileFields;  // 21 lines
extern const std::span<const StatusField> kCounterFileFields;   // 33 lines
extern const std::span<const StatusField> kInkVersionFields;    // 6 lines

inline constexpr int32_t kFieldOutputNotOpened = -1;
inline constexpr int32_t kFieldBeyondRecord = -2;

// Appends the lines of `fields` for `record` to `text`: the name in double quotes, one value per
// element each after a comma, "\n". 0, or kFieldBeyondRecord at the first field that reaches
// past the record (the lines before it are appended).
int32_t FormatStatusFields(std::string& text, std::span<const uint8_t> record, std::span<const StatusField> fields,
                           const FieldTableRules& rules = {});

// FormatStatusFields into the file at `path` ("wb", or "ab+" when appending; an empty path is
// the standard output): 0, kFieldOutputNotOpened, or kFieldBeyondRecord after writing the lines
// before that field. A short write counts as a file that could not be written.
int32_t WriteStatusFieldsCsv(std::u16string_view path, bool append, std::span<const uint8_t> record,
                             std::span<const StatusField> fields, const FieldTableRules& rules = {});

// Clears the 10-byte destination, then stores each (index, value) byte pair of `bytes` whose index
// is below 10; a last odd byte is ignored.
void UnpackIndexedBytes(uint8_t (&destination)[kInkVersionTableLength], std::span<const uint8_t> bytes);

}  // namespace printerquery

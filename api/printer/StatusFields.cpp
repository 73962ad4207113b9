/*
 * Turns binary records into CSV lines by means of field tables. WriteStatusFieldsCsv opens the
 * output and has FormatStatusFields build the whole text, one line per field: the quoted label,
 * then each element with a leading comma. FieldTableRules decides what happens to unknown kinds
 * and unusual sizes. UnpackIndexedBytes works apart from this and spreads index and value pairs
 * into a table.
 */
#include "printerquery/StatusFields.h"

#include <time.h>

#include <cinttypes>

#include "printerquery/OutputFile.h"

namespace printerquery {
namespace {

// Seconds from 1970-01-01 to 2000-01-01, both UTC: the printer counts from the later.
constexpr int64_t kPrinterEpoch = 946684800;

// Big-endian, so 01 02 gives 258. With more than 4 bytes the earlier ones are shifted out and the
// last 4 remain.
uint32_t ReadBe(const uint8_t* bytes, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value = value << 8 | bytes[i];
  return value;
}

void AppendFormatted(std::string& text, const char* format, auto... values) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, format, values...);
  // snprintf returns the length the full text would have had, which can exceed the buffer, so the
  // copy is capped at the 63 characters really stored.
  if (length > 0) text.append(buffer, static_cast<size_t>(length) < sizeof buffer ? length : sizeof buffer - 1);
}

void AppendTime(std::string& text, uint32_t printerSeconds) {
  // Added in 64 bits, since the sum can pass the 32-bit range. The result is shown in the local
  // time zone of the process, so 0 prints as midnight of 01/01/2000 only where local time equals
  // UTC.
  const time_t seconds = static_cast<time_t>(kPrinterEpoch + int64_t{printerSeconds});
  struct tm local {};
  char buffer[32];
  if (localtime_r(&seconds, &local) == nullptr || strftime(buffer, sizeof buffer, ",%d/%m/%Y %H:%M:%S", &local) == 0) {
    text += ",-";
    return;
  }
  text += buffer;
}

// Sign-extends a big-endian value of 1 to 4 bytes.
int32_t ReadSignedBe(const uint8_t* bytes, size_t size) {
  const uint32_t value = ReadBe(bytes, size);
  // Moves the value's sign bit to bit 31 and back: FF FE with size 2 becomes FFFE0000 and then -2.
  // A size of 0 would shift by 32, which is undefined, so the caller checks the size first.
  const unsigned unused = 32 - 8 * static_cast<unsigned>(size);
  return static_cast<int32_t>(value << unused) >> unused;
}

// A table can carry a number outside the enumeration. Such a value matches no case and reaches the
// final return, so a new kind must be added here as well or it is treated as unknown.
bool IsKnownKind(FieldKind kind) {
  switch (kind) {
    case FieldKind::Dec:
    case FieldKind::Hex:
    case FieldKind::Ver:
    case FieldKind::Ip:
    case FieldKind::Time:
    case FieldKind::Text:
    case FieldKind::Ink:
    case FieldKind::SignedBe:
    case FieldKind::WordPair:
      return true;
  }
  return false;
}

bool IsListedSize(FieldKind kind, size_t size) {
  switch (kind) {
    case FieldKind::Dec:
    case FieldKind::Hex:
    case FieldKind::SignedBe:
      return size == 1 || size == 2 || size == 4;
    case FieldKind::Ver:
    case FieldKind::Ip:
    case FieldKind::Time:
    case FieldKind::WordPair:
      return size == 4;
    case FieldKind::Ink:
      return size == 2;
    case FieldKind::Text:
      return true;
  }
  return false;
}

void AppendElement(std::string& text, const uint8_t* bytes, FieldKind kind, size_t size) {
  switch (kind) {
    case FieldKind::Dec: {
      const uint32_t value = ReadBe(bytes, size);
      // Four-byte values are printed as signed and shorter ones as unsigned: FF FF FF FF gives -1,
      // FF FF gives 65535.
      if (size == 4) {
        AppendFormatted(text, ",%" PRId32, static_cast<int32_t>(value));
      } else {
        AppendFormatted(text, ",%" PRIu32, value);
      }
      return;
    }
    case FieldKind::Hex:
      AppendFormatted(text, size == 1 ? ",%02" PRIX32 : size == 2 ? ",%04" PRIX32 : ",%08" PRIX32, ReadBe(bytes, size));
      return;
    case FieldKind::Ver:
      // The first byte has no leading zero, the rest are padded: 05 00 01 2A prints as 5.00.012A.
      AppendFormatted(text, ",%x.%02X.%04X", unsigned{bytes[0]}, unsigned{bytes[1]}, unsigned{ReadBe(bytes + 2, 2)});
      return;
    case FieldKind::Ip:
      AppendFormatted(text, ",%u.%u.%u.%u", unsigned{bytes[0]}, unsigned{bytes[1]}, unsigned{bytes[2]},
                      unsigned{bytes[3]});
      return;
    case FieldKind::Time:
      AppendTime(text, ReadBe(bytes, 4));
      return;
    case FieldKind::Text: {
      size_t length = 0;
      while (length < size && bytes[length] != 0) ++length;
      text += ",\"";
      text.append(reinterpret_cast<const char*>(bytes), length);
      text += '"';
      return;
    }
    case FieldKind::Ink: {
      const uint32_t level = ReadBe(bytes, 2);
      // FFFF stands for no level and is printed as a dash, which keeps the column in place.
      if (level == 0xFFFF) {
        text += ",-";
      } else {
        AppendFormatted(text, ",%" PRIu32, level);
      }
      return;
    }
    case FieldKind::SignedBe:
      if (size >= 1 && size <= 4) AppendFormatted(text, ",%" PRId32, ReadSignedBe(bytes, size));
      return;
    case FieldKind::WordPair:
      if (size == 4) AppendFormatted(text, ",%04" PRIX32 ".%04" PRIX32, ReadBe(bytes, 2), ReadBe(bytes + 2, 2));
      return;
  }
}

void AppendElementByRules(std::string& text, const uint8_t* bytes, const StatusField& field,
                          const FieldTableRules& rules) {
  // The kind is tested before the size, because IsListedSize is false for unknown kinds too and
  // would drop the dash that markUnknownKinds asks for.
  if (!IsKnownKind(field.kind)) {
    if (rules.markUnknownKinds) text += ",-";
    return;
  }
  // A skipped element adds no comma either, so the line gets fewer columns.
  if (rules.skipUnlistedSizes && !IsListedSize(field.kind, field.size)) return;
  AppendElement(text, bytes, field.kind, field.size);
}

// The whole field lies inside the record; checked without overflow.
bool FitsInRecord(const StatusField& field, size_t recordLength) {
  // Tested first so that the subtraction below cannot wrap. Dividing the remaining room avoids a
  // multiplication that could overflow: in 700 bytes, offset 208 with size 2 leaves room for 246
  // elements, and 20 fit.
  if (field.offset > recordLength) return false;
  if (field.count == 0) return true;
  return field.size != 0 && field.count <= (recordLength - field.offset) / field.size;
}

}  // namespace

int32_t FormatStatusFields(std::string& text, std::span<const uint8_t> record, std::span<const StatusField> fields,
                           const FieldTableRules& rules) {
  for (const StatusField& field : fields) {
    // Stops at the first field that does not fit; the lines of the fields before it stay in the
    // text.
    if (!FitsInRecord(field, record.size())) return kFieldBeyondRecord;
    text += '"';
    text += field.name;
    text += '"';
    for (size_t i = 0; i < field.count; ++i)
      AppendElementByRules(text, record.data() + field.offset + i * field.size, field, rules);
    text += '\n';
  }
  return 0;
}

int32_t WriteStatusFieldsCsv(std::u16string_view path, bool append, std::span<const uint8_t> record,
                             std::span<const StatusField> fields, const FieldTableRules& rules) {
  OutputFile output(path, append ? OutputFile::Mode::kAppend : OutputFile::Mode::kReplace);
  if (!output.IsOpen()) return kFieldOutputNotOpened;
  std::string text;
  const int32_t formatted = FormatStatusFields(text, record, fields, rules);
  // The text is written even if formatting stopped early, so the file then holds the lines up to
  // the bad field. An output failure takes precedence over the formatting code.
  const bool written = output.Write(text);
  if (!output.Close() || !written) return kFieldOutputNotOpened;
  return formatted;
}

// The bytes are pairs of index and value: 01 05 00 07 sets entry 1 to 5 and entry 0 to 7. Entries
// not named become 0, a repeated index keeps its last value, and an index beyond the table or an
// odd last byte is ignored.
void UnpackIndexedBytes(uint8_t (&destination)[kInkVersionTableLength], std::span<const uint8_t> bytes) {
  for (uint8_t& byte : destination) byte = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    if (bytes[i] < kInkVersionTableLength) destination[bytes[i]] = bytes[i + 1];
  }
}

}  // namespace printerquery

// Arbitrary status records and ink-version bytes through the three status texts, into memory: the
// first 700 bytes of the input are the record (zero-filled when shorter), the rest the
// (index, value) pairs of the ink-cartridge versions. The record also goes through a table of the
// signed and word-pair kinds, and through the Vok2 tables at its own length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "printerquery/StatusFields.h"

namespace {

// The kinds the Vok pro tables do not use, every size up to five and a kind no formatter knows,
// under the rules that mark and skip what is not listed.
const printerquery::StatusField kOtherKindFields[] = {
    {"S1", 0, printerquery::FieldKind::SignedBe, 1, 8},  {"S2", 8, printerquery::FieldKind::SignedBe, 2, 8},
    {"S3", 24, printerquery::FieldKind::SignedBe, 3, 4}, {"S4", 36, printerquery::FieldKind::SignedBe, 4, 8},
    {"W4", 68, printerquery::FieldKind::WordPair, 4, 8}, {"W2", 100, printerquery::FieldKind::WordPair, 2, 4},
    {"W5", 108, printerquery::FieldKind::WordPair, 5, 4}, {"X", 128, static_cast<printerquery::FieldKind>(99), 4, 4},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace printerquery;
  uint8_t record[kStatusRecordLength] = {};
  const size_t recordBytes = std::min(size, kStatusRecordLength);
  std::copy_n(data, recordBytes, record);
  uint8_t inkVersions[kInkVersionTableLength];
  UnpackIndexedBytes(inkVersions, std::span(data + recordBytes, size - recordBytes));

  std::string text;
  for (const auto fields : {kStatusFileFields, kSettingsFileFields, kCounterFileFields}) {
    if (FormatStatusFields(text, record, fields) != 0) __builtin_trap();
  }
  if (FormatStatusFields(text, inkVersions, kInkVersionFields) != 0) __builtin_trap();
  for (const FieldTableRules rules : {FieldTableRules{}, FieldTableRules{true, true}}) {
    if (FormatStatusFields(text, record, kOtherKindFields, rules) != 0) __builtin_trap();
  }
  // A record that ends before a field is refused there, never read past.
  std::string cut;
  FormatStatusFields(cut, std::span(data, recordBytes), kCounterFileFields);
  // The Vok2 tables (the first three less their last rows) fit its 696-byte record; a record it
  // reads through the communication library keeps any length it arrived with.
  constexpr size_t kVok2RecordLength = 696;
  const std::span<const StatusField> vok2Tables[] = {kStatusFileFields.first(10), kSettingsFileFields.first(20),
                                                      kCounterFileFields};
  for (const auto fields : vok2Tables) {
    if (FormatStatusFields(text, std::span(record, kVok2RecordLength), fields) != 0) __builtin_trap();
    std::string any;
    const int32_t result = FormatStatusFields(any, std::span(data, size), fields);
    if (result != 0 && result != kFieldBeyondRecord) __builtin_trap();
  }
  return 0;
}

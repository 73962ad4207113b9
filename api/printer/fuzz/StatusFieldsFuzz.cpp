// Arbitrary status records and ink-version bytes through the three status texts, into memory: the
// first 700 bytes of the input are the record (zero-filled when shorter), the rest the
// (index, value) pairs of the ink-cartridge versions.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "printerquery/StatusFields.h"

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
  // A record that ends before a field is refused there, never read past.
  std::string cut;
  FormatStatusFields(cut, std::span(data, recordBytes), kCounterFileFields);
  return 0;
}

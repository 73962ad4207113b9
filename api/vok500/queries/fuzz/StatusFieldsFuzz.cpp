// Arbitrary bytes through the Vok500 status texts, into memory: the first 704 bytes of the input
// are the record (zero-filled when shorter), the rest the ink-version bytes. The whole input also
// goes through every table at the length it has, as a record read through the communication
// library keeps the length it arrived with: a table stops at the first line past its end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "Vok500StatusQuery.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace printerquery;
  uint8_t record[vok500::kStatusRecordLength] = {};
  const size_t recordBytes = std::min(size, vok500::kStatusRecordLength);
  std::copy_n(data, recordBytes, record);
  const std::span<const uint8_t> inkVersions(data + recordBytes, size - recordBytes);
  const std::span<const StatusField> recordTables[] = {vok500::kStatusFileFields, vok500::kSettingsFileFields,
                                                        vok500::kCounterFileFields};

  std::string text;
  for (const auto fields : recordTables) {
    if (FormatStatusFields(text, record, fields, vok500::kStatusFieldRules) != 0) __builtin_trap();
  }
  const int32_t ink = FormatStatusFields(text, inkVersions, vok500::kInkVersionFields, vok500::kStatusFieldRules);
  if ((ink == 0) != (inkVersions.size() >= 5)) __builtin_trap();
  for (const auto fields : recordTables) {
    std::string any;
    const int32_t result = FormatStatusFields(any, std::span(data, size), fields, vok500::kStatusFieldRules);
    if (result != 0 && result != kFieldBeyondRecord) __builtin_trap();
  }
  return 0;
}

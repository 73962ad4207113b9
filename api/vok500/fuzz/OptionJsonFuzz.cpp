// Fuzz target of the JSON option form: any text is read into a record (or refused with
// OptionJsonError, the one exception the reading may throw) and its keys counted; a record that
// was read writes a text that reads back into a record writing the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "OptionJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (vok500::CountUnknownOptionKeys(text) < -1) std::abort();
  PrintOption record;
  try {
    record = vok500::OptionRecordFromJson(text);
  } catch (const vok500::OptionJsonError&) {
    return 0;
  }
  const std::string written = vok500::OptionRecordToJson(record);
  if (vok500::CountUnknownOptionKeys(written) != 0) std::abort();
  if (vok500::OptionRecordToJson(vok500::OptionRecordFromJson(written)) != written) std::abort();
  return 0;
}

// Arbitrary bytes as the printer's documents: the firmware-version reader, each version field,
// and the identifiers and status readers the model check uses.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "firmware/PrinterDocuments.h"
#include "maintenance/PrinterDocuments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::array<uint32_t, 9> versions{};
  const int32_t all = firmware::ReadFirmwareVersions(text, versions);
  for (size_t i = 0; i < firmware::kFetchedVersionKeys.size(); ++i) {
    uint32_t value = 0;
    const int32_t one = firmware::ReadVersionField(text, firmware::kFetchedVersionKeys[i], value);
    // The whole read succeeds exactly when every field does, with the same values.
    if (all == 0 && (one != 0 || value != versions[i])) __builtin_trap();
  }
  std::u16string code, serial, mac;
  (void)maintenance::ReadIdentifiersDocument(text, code, serial, mac);
  uint8_t equipment = 0;
  (void)maintenance::ReadOptionalEquipment(text, equipment);
  return 0;
}

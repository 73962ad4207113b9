// The readers of the maintenance operations on any bytes: the first byte picks the schedule,
// identifiers or status reader, or the three block readers on the rest as a block of that size.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maintenance/PrinterDocuments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0: {
      maintenance::CirculationSchedule schedule;
      if (maintenance::ReadScheduleDocument(text, schedule) == 0 && schedule.count > 8) __builtin_trap();
      break;
    }
    case 1: {
      std::u16string code, serial, mac;
      maintenance::ReadIdentifiersDocument(text, code, serial, mac);
      break;
    }
    case 2: {
      uint8_t equipment = 0;
      maintenance::ReadOptionalEquipment(text, equipment);
      break;
    }
    default: {
      // A block of exactly the remaining bytes, in a heap block of its own so a read past it shows.
      const std::vector<uint8_t> block(data + 1, data + size);
      const maintenance::BlockBytes bytes{block.empty() ? nullptr : block.data(), block.size()};
      uint32_t address = 0, mask = 0, gateway = 0;
      int16_t first = 0, second = 0;
      uint8_t colour = 0, white = 0;
      maintenance::ReadStoredIpv4(bytes, address, mask, gateway);
      maintenance::ReadCurrentAlignment(bytes, first, second);
      maintenance::ReadHeadSettingState(bytes, colour, white);
      break;
    }
  }
  return 0;
}

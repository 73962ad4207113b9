/*
 * Splits raw status words into named booleans and writes them as JSON objects. Each FromBits tests
 * single bits through Bit and fills its struct by position, so the order of its initializers must
 * follow the member order in the header. The to_json functions read only those booleans; raw bits
 * that set no flag do not reach the document.
 */
#include "status/StatusFlags.h"

#include <nlohmann/json.hpp>

namespace ZubBidi {

namespace {

// Takes 64 bits so that one helper serves the 8, 32 and 64-bit words; narrower values are widened
// with zeros. The index must stay below 64, as a larger shift is undefined.
constexpr bool Bit(uint64_t raw, unsigned i) { return (raw >> i) & 1u; }

}  // namespace

PrinterStatusFlags PrinterStatusFlags::FromBits(uint32_t raw) {
  // Reordering the struct's bool members would still compile but swap flags silently. For example,
  // 0x0C sets bits 2 and 3, giving ready and printing.
  return {Bit(raw, 0), Bit(raw, 1), Bit(raw, 2), Bit(raw, 3), Bit(raw, 4), Bit(raw, 5), Bit(raw, 6)};
}

PlatenStatus PlatenStatus::FromBits(uint32_t raw) {
  // The first member is computed from the whole word, so bit i fills member i + 1: 0x05 gives
  // operating and loading, and 0 gives stopping alone.
  return {raw == 0, Bit(raw, 0), Bit(raw, 1), Bit(raw, 2), Bit(raw, 3), Bit(raw, 4)};
}

PlatenStatusForVok8 PlatenStatusForVok8::FromBits(uint8_t raw) {
  // The bits are not contiguous: 0x84 sets bits 2 and 7, giving loading and
  // stopping_at_unload_position, while 0x01 leaves all four flags false.
  return {Bit(raw, 1), Bit(raw, 2), Bit(raw, 3), Bit(raw, 7)};
}

MaintainingStatus MaintainingStatus::FromBits(uint64_t raw) {
  // Bits add up, so several activities can be true together: 0x12 gives under_maintenance,
  // white_ink_circulation and subtank_refill. A word of 0x40 gives under_maintenance alone.
  return {raw != 0, Bit(raw, 0), Bit(raw, 1), Bit(raw, 2), Bit(raw, 3), Bit(raw, 4), Bit(raw, 5)};
}

void to_json(nlohmann::json& j, const PrinterStatusFlags& f) {
  // The order of the pairs does not matter, since the library's default object type sorts its
  // keys.
  j = nlohmann::json{
      {"initialized", f.initialized},
      {"standby", f.standby},
      {"ready", f.ready},
      {"printing", f.printing},
      {"menu_active", f.menu_active},
      {"error", f.error},
      {"platen_operation_completed", f.platen_operation_completed},
  };
}

void to_json(nlohmann::json& j, const PlatenStatus& f) {
  j = nlohmann::json{
      {"stopping", f.stopping}, {"operating", f.operating}, {"line_feeding", f.line_feeding},
      {"loading", f.loading},   {"unloading", f.unloading}, {"settling", f.settling},
  };
}

void to_json(nlohmann::json& j, const PlatenStatusForVok8& f) {
  j = nlohmann::json{
      {"line_feeding", f.line_feeding},
      {"loading", f.loading},
      {"unloading", f.unloading},
      {"stopping_at_unload_position", f.stopping_at_unload_position},
  };
}

void to_json(nlohmann::json& j, const MaintainingStatus& f) {
  j = nlohmann::json{
      {"under_maintenance", f.under_maintenance},         {"auto_cleaning", f.auto_cleaning},
      {"white_ink_circulation", f.white_ink_circulation}, {"white_tank_agitation", f.white_tank_agitation},
      {"closure_cleaning", f.closure_cleaning},           {"subtank_refill", f.subtank_refill},
      {"white_ink_refill", f.white_ink_refill},
  };
}

}  // namespace ZubBidi

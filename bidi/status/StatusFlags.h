// The printer's states that status records carry as bit sets, split into booleans (flag i is bit
// i of the raw number). Each set is written as a JSON object of one boolean per flag.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace ZubBidi {

// Bits 0 to 6 of the status word; higher bits are ignored.
struct PrinterStatusFlags {
  bool initialized = false;
  bool standby = false;
  bool ready = false;
  bool printing = false;
  bool menu_active = false;
  bool error = false;
  bool platen_operation_completed = false;

  static PrinterStatusFlags FromBits(uint32_t raw);
  friend bool operator==(const PrinterStatusFlags&, const PrinterStatusFlags&) = default;
};

// The platen word of the models without a model suffix. stopping looks at the whole word: a word
// with only bits 5 and up set has every flag false.
struct PlatenStatus {
  bool stopping = false;
  bool operating = false;
  bool line_feeding = false;
  bool loading = false;
  bool unloading = false;
  bool settling = false;

  static PlatenStatus FromBits(uint32_t raw);
  friend bool operator==(const PlatenStatus&, const PlatenStatus&) = default;
};

// The low byte of the platen word of the Vok8 families; bits 0, 4, 5 and 6 are ignored.
struct PlatenStatusForVok8 {
  bool line_feeding = false;
  bool loading = false;
  bool unloading = false;
  bool stopping_at_unload_position = false;

  static PlatenStatusForVok8 FromBits(uint8_t raw);
  friend bool operator==(const PlatenStatusForVok8&, const PlatenStatusForVok8&) = default;
};

// The 64-bit maintenance word of the live documents. under_maintenance looks at the whole word,
// also at bits that no activity flag reads.
struct MaintainingStatus {
  bool under_maintenance = false;
  bool auto_cleaning = false;
  bool white_ink_circulation = false;
  bool white_tank_agitation = false;
  bool closure_cleaning = false;
  bool subtank_refill = false;
  bool white_ink_refill = false;

  static MaintainingStatus FromBits(uint64_t raw);
  friend bool operator==(const MaintainingStatus&, const MaintainingStatus&) = default;
};

void to_json(nlohmann::json& j, const PrinterStatusFlags& f);
void to_json(nlohmann::json& j, const PlatenStatus& f);
void to_json(nlohmann::json& j, const PlatenStatusForVok8& f);
void to_json(nlohmann::json& j, const MaintainingStatus& f);

}  // namespace ZubBidi

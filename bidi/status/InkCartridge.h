// The ink containers of the six ink positions: whether one is fitted, its state, its kind and the
// amount left. The same 20-byte entry appears in the ink-cartridge reply and in the live status
// record of the base models.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "status/SequenceRef.h"

namespace ZubBidi {

// Codes outside the named ones are kept and written as an empty text.
enum class InkCartridgeState : int32_t {
  Normal = 0,
  MaintenanceSolutionPouch = 1,
  FilterPouch = 2,
  Error = 3,
  BulkPouchLifeIsOver = 4,
};

enum class InkCartridgeCapacity : uint32_t {
  Pouch200cc = 1,
  Pouch500cc = 2,
  Pouch700cc = 3,
  Bulk10l = 4,
  Bulk60l = 5,
  Bottle2l = 6,
  Bottle20l = 7,
  Pouch350cc = 8,
};

struct InkCartridge {
  bool exists = false;
  InkCartridgeState status = InkCartridgeState::Normal;
  InkCartridgeCapacity capacity{};
  uint64_t remain = 0;

  friend bool operator==(const InkCartridge&, const InkCartridge&) = default;
};

struct InkCartridgeStatus {
  InkCartridge cyan;
  InkCartridge magenta;
  InkCartridge yellow;
  InkCartridge black;
  InkCartridge white12;
  InkCartridge white34;

  friend bool operator==(const InkCartridgeStatus&, const InkCartridgeStatus&) = default;
};

// Bytes of an entry at or past end read as 0: a field is taken only when all of its bytes lie
// before end.
InkCartridge DecodeInkCartridge(const uint8_t* entry, const uint8_t* end);

// Six consecutive entries in the printer's order (black, yellow, cyan, magenta, white12,
// white34), entry i from byte 20i of the view; entries the view does not reach read as 0.
InkCartridgeStatus DecodeInkCartridgeEntries(SequenceRef entries);

// The ink-cartridge reply: a 4-byte result code, then the six entries. Neither the result code
// nor the length is judged here; the fetches refuse a payload under kInkCartridgeReplyLength.
inline constexpr std::size_t kInkCartridgeReplyLength = 124;
InkCartridgeStatus DecodeInkCartridgeStatus(SequenceRef payload);

void InkCartridgeStateToJson(nlohmann::json& j, InkCartridgeState v);
void InkCartridgeCapacityToJson(nlohmann::json& j, InkCartridgeCapacity v);
void InkCartridgeToJson(nlohmann::json& j, const InkCartridge& c);
void InkCartridgeStatusToJson(nlohmann::json& j, const InkCartridgeStatus& s);

void to_json(nlohmann::json& j, InkCartridgeState v);
void to_json(nlohmann::json& j, InkCartridgeCapacity v);
void to_json(nlohmann::json& j, const InkCartridge& c);
void to_json(nlohmann::json& j, const InkCartridgeStatus& s);

}  // namespace ZubBidi

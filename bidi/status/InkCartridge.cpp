/*
 * Decodes 20-byte big-endian cartridge entries into structs and writes them as nested JSON
 * objects. A whole reply goes through DecodeInkCartridgeStatus, which skips the result code and
 * passes the rest to DecodeInkCartridgeEntries, and that cuts out each position for
 * DecodeInkCartridge. Short input is not an error at any of these steps: what is not there decodes
 * as 0. On the way out, the to_json overloads call each other through nlohmann, from the status
 * down to the code texts.
 */
#include "status/InkCartridge.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace ZubBidi {

namespace {

// Three 4-byte fields and one 8-byte field: 4 + 4 + 4 + 8.
constexpr std::size_t kEntryLength = 20;
constexpr std::size_t kEntriesOffset = 4;

const char* Text(InkCartridgeState v) {
  switch (v) {
    case InkCartridgeState::Normal:
      return "normal";
    case InkCartridgeState::MaintenanceSolutionPouch:
      return "maintenance_solution_pouch";
    case InkCartridgeState::FilterPouch:
      return "filter_pouch";
    case InkCartridgeState::Error:
      return "error";
    case InkCartridgeState::BulkPouchLifeIsOver:
      return "bulk_pouch_life_is_over";
  }
  // Reached by codes that no case names, since the decoder casts the raw number without a check.
  return "";
}

const char* Text(InkCartridgeCapacity v) {
  switch (v) {
    case InkCartridgeCapacity::Pouch200cc:
      return "pouch_200cc";
    case InkCartridgeCapacity::Pouch500cc:
      return "pouch_500cc";
    case InkCartridgeCapacity::Pouch700cc:
      return "pouch_700cc";
    case InkCartridgeCapacity::Bulk10l:
      return "bulk_10l";
    case InkCartridgeCapacity::Bulk60l:
      return "bulk_60l";
    case InkCartridgeCapacity::Bottle2l:
      return "bottle_2l";
    case InkCartridgeCapacity::Bottle20l:
      return "bottle_20l";
    case InkCartridgeCapacity::Pouch350cc:
      return "pouch_350cc";
  }
  // Capacity 0 has no name, so an entry that was not reported ends here too.
  return "";
}

// The entry at byte offset of the view; an offset past the end gives an entry with no bytes.
InkCartridge EntryAt(SequenceRef view, std::size_t offset) {
  // Clamping to the end avoids forming a pointer beyond the view, which would be undefined even if
  // it were never read.
  const uint8_t* entry = offset < view.size() ? view.begin() + offset : view.end();
  return DecodeInkCartridge(entry, view.end());
}

}  // namespace

InkCartridge DecodeInkCartridge(const uint8_t* entry, const uint8_t* end) {
  const SequenceRef bytes(entry, entry < end ? static_cast<std::size_t>(end - entry) : 0);
  // A field whose bytes run past the end reads as 0 through the OrZero readers.
  const auto field = [&bytes](std::size_t offset) { return bytes.substr(std::min(offset, bytes.size())); };
  InkCartridge c;
  // Presence is a whole 32-bit word, and any non-zero value counts as fitted.
  c.exists = ReadBe32OrZero(field(0)) != 0;
  c.status = static_cast<InkCartridgeState>(ReadBe32OrZero(field(4)));
  c.capacity = static_cast<InkCartridgeCapacity>(ReadBe32OrZero(field(8)));
  // An entry cut to 14 bytes keeps the three fields before this one, which end at byte 12, while
  // this one reads as 0.
  c.remain = ReadBe64OrZero(field(12));
  return c;
}

InkCartridgeStatus DecodeInkCartridgeEntries(SequenceRef entries) {
  InkCartridgeStatus s;
  // The wire order differs from the member order of the struct, so the entries are assigned by
  // name.
  s.black = EntryAt(entries, 0 * kEntryLength);
  s.yellow = EntryAt(entries, 1 * kEntryLength);
  s.cyan = EntryAt(entries, 2 * kEntryLength);
  s.magenta = EntryAt(entries, 3 * kEntryLength);
  s.white12 = EntryAt(entries, 4 * kEntryLength);
  s.white34 = EntryAt(entries, 5 * kEntryLength);
  return s;
}

InkCartridgeStatus DecodeInkCartridgeStatus(SequenceRef payload) {
  if (payload.size() <= kEntriesOffset) return {};
  // Yellow is entry 1, so its remaining amount starts at payload byte 4 + 20 + 12 = 36.
  return DecodeInkCartridgeEntries(payload.substr(kEntriesOffset));
}

void InkCartridgeStateToJson(nlohmann::json& j, InkCartridgeState v) { j = Text(v); }

void InkCartridgeCapacityToJson(nlohmann::json& j, InkCartridgeCapacity v) { j = Text(v); }

void InkCartridgeToJson(nlohmann::json& j, const InkCartridge& c) {
  // The two codes become texts through the to_json overloads below; without those nlohmann would
  // write enumerations as numbers.
  j = nlohmann::json{
      {"exists", c.exists}, {"status", c.status}, {"capacity", c.capacity}, {"remain", c.remain}};
}

void InkCartridgeStatusToJson(nlohmann::json& j, const InkCartridgeStatus& s) {
  j = nlohmann::json{{"cyan", s.cyan},   {"magenta", s.magenta}, {"yellow", s.yellow},
                     {"black", s.black}, {"white12", s.white12}, {"white34", s.white34}};
}

void to_json(nlohmann::json& j, InkCartridgeState v) { InkCartridgeStateToJson(j, v); }
void to_json(nlohmann::json& j, InkCartridgeCapacity v) { InkCartridgeCapacityToJson(j, v); }
void to_json(nlohmann::json& j, const InkCartridge& c) { InkCartridgeToJson(j, c); }
void to_json(nlohmann::json& j, const InkCartridgeStatus& s) { InkCartridgeStatusToJson(j, s); }

}  // namespace ZubBidi

#include "printer_sim/TimetableHandlers.h"

#include <algorithm>
#include <chrono>

namespace printer_sim {
namespace {

constexpr uint16_t kUpdateClock = 0x80;
constexpr uint16_t kUpdateCirculation = 0x82;
constexpr uint16_t kUpdateHumidify = 0x99;
constexpr uint16_t kUpdateExtension = 0x9B;

constexpr uint8_t kUnset = 0xFF;
constexpr size_t kWeekdays = 7;
constexpr size_t kHumidifyEntrySize = 8;
constexpr size_t kHumidifyReplySize = 64;

// The setting an update stored, or what a printer fresh from the factory holds.
std::vector<uint8_t> Stored(const PrinterState& state, uint16_t updateCode, std::vector<uint8_t> factory) {
  auto found = state.storedSettings.find(updateCode);
  return found == state.storedSettings.end() ? factory : found->second;
}

std::vector<uint8_t> ResultThen(const PrinterState& state, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> reply(4 + body.size());
  platform::StoreBe32(reply.data(), static_cast<uint32_t>(state.resultCode));
  std::copy(body.begin(), body.end(), reply.begin() + 4);
  return reply;
}

// Seconds since 2000 as the host last set them, and a zero offset from UTC.
std::vector<uint8_t> FetchClock(const SimCommand&, PrinterState& state) {
  std::vector<uint8_t> clock = Stored(state, kUpdateClock, std::vector<uint8_t>(8, 0));
  clock.resize(8, 0);
  return ResultThen(state, clock);
}

// The count and the entries, as the update sent them.
std::vector<uint8_t> FetchCirculation(const SimCommand&, PrinterState& state) {
  return ResultThen(state, Stored(state, kUpdateCirculation, {1, 0, 0, 0, 1, 0, kUnset, kUnset}));
}

// The printer keeps one period per weekday: a day the last update did not name has no times; an
// update of the empty form clears the whole week, which the printer reports with day 255 first.
std::vector<uint8_t> FetchHumidify(const SimCommand&, PrinterState& state) {
  const std::vector<uint8_t> stored = Stored(state, kUpdateHumidify, {1, 0, 0, 0, 0, 0, 0, 0, 1, kUnset});
  std::vector<uint8_t> reply(kHumidifyReplySize, 0);
  platform::StoreBe32(reply.data(), static_cast<uint32_t>(state.resultCode));
  bool cleared = true;
  for (size_t day = 0; day < kWeekdays; ++day) {
    uint8_t* slot = reply.data() + 8 + kHumidifyEntrySize * day;
    slot[0] = 1;
    slot[1] = static_cast<uint8_t>(day);
    std::fill(slot + 2, slot + 6, kUnset);
  }
  for (size_t offset = 8; offset + kHumidifyEntrySize <= stored.size(); offset += kHumidifyEntrySize) {
    const uint8_t day = stored[offset + 1];
    if (day >= kWeekdays) continue;
    cleared = false;
    std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(offset + 2), 4,
                reply.begin() + static_cast<std::ptrdiff_t>(8 + 2 + kHumidifyEntrySize * day));
  }
  if (cleared) reply[9] = kUnset;
  return reply;
}

std::vector<uint8_t> FetchExtension(const SimCommand&, PrinterState& state) {
  std::vector<uint8_t> level = Stored(state, kUpdateExtension, {1});
  level.resize(4, 0);
  return ResultThen(state, level);
}

// Index in the maintenance block of the adjustment time each update sets.
constexpr size_t kCarriageSpeedAdjustmentWord = 14;  // bytes 408 to 411
constexpr size_t kVRatingSettingWord = 15;           // bytes 412 to 415
constexpr size_t kFiringAdjustmentWord = 16;         // bytes 416 to 419
constexpr size_t kWhiteColorAlignmentWord = 18;      // bytes 424 to 427

CommandHandler StampsAdjustment(size_t word) {
  return [word](const SimCommand& command, PrinterState& state) {
    state.storedSettings[command.code] = command.data;
    state.status.maintenanceWords.at(word) = PrinterClockNow(state);
    return MakeResultBlock(state);
  };
}

// A V-rating update also lands in the head block: byte 432 for the colour head (type 0), 433
// for the white head (type 1).
constexpr int32_t kHeadBlock = 0x8016;
constexpr size_t kColourVRatingByte = 432;

std::vector<uint8_t> UpdateVRating(const SimCommand& command, PrinterState& state) {
  std::vector<uint8_t> reply = StampsAdjustment(kVRatingSettingWord)(command, state);
  if (command.data.size() < 8) return reply;
  const uint32_t type = ReadBe32(command.data.data());
  auto block = state.eepromBlocks.find(kHeadBlock);
  if (type <= 1 && block != state.eepromBlocks.end() && block->second.data.size() > kColourVRatingByte + type)
    block->second.data[kColourVRatingByte + type] = command.data[7];
  return reply;
}

}  // namespace

uint32_t PrinterClockNow(const PrinterState& state) {
  if (auto set = state.storedSettings.find(kUpdateClock); set != state.storedSettings.end() && set->second.size() >= 4)
    return ReadBe32(set->second.data());
  namespace chr = std::chrono;
  const chr::sys_seconds epoch2000 = chr::sys_days{chr::year{2000} / 1 / 1};
  return static_cast<uint32_t>((chr::floor<chr::seconds>(chr::system_clock::now()) - epoch2000).count());
}

void RegisterAdjustmentHandlers(CommandHandlers& handlers) {
  handlers.Register(0x2E, StampsAdjustment(kFiringAdjustmentWord));  // firing adjustment, and its reset
  handlers.Register(0x30, StampsAdjustment(kFiringAdjustmentWord));  // the same per print head
  handlers.Register(0x35, StampsAdjustment(kCarriageSpeedAdjustmentWord));
  handlers.Register(0x48, UpdateVRating);  // V rating
  handlers.Register(0x31, StampsAdjustment(kVRatingSettingWord));  // V rating per print head
  handlers.Register(0x74, StampsAdjustment(kVRatingSettingWord));  // V rating adjustment, and its reset
  handlers.Register(0x3F, StampsAdjustment(kWhiteColorAlignmentWord));
}

void RegisterTimetableHandlers(CommandHandlers& handlers) {
  handlers.Register(0x81, FetchClock);
  handlers.Register(0x83, FetchCirculation);
  handlers.Register(0x9A, FetchHumidify);
  handlers.Register(0x9C, FetchExtension);
}

}  // namespace printer_sim

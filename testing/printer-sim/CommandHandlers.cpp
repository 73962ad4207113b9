/*
 * Turns a command code into a reply, reading and changing the PrinterState as the command asks.
 * The constructor fills a table from code to handler, and Handle picks the result code for one
 * command before HandleWithResult looks for a preset reply, then a handler, then falls back to
 * keeping the payload. The handlers here put the current result code in front of their reply, so a
 * code queued for one command shows up without any handler knowing about the queue. Nothing here
 * takes a lock, so the caller must keep other threads away from the state.
 */
#include "printer_sim/CommandHandlers.h"
#include "printer_sim/TimetableHandlers.h"

#include <algorithm>

#include "printer_sim/StatusReplies.h"
#include "printer_sim/BlockHandlers.h"
#include "printer_sim/Vok8StatusReplies.h"
#include "printer_sim/Vok500StatusReplies.h"

namespace printer_sim {
namespace {

constexpr size_t kResultBlockSize = 16;
constexpr uint8_t kFirmwareVersionSubCode = 5;
constexpr size_t kFirmwareVersionEntrySize = 16;
constexpr size_t kIpv4AddressPayloadSize = 12;
constexpr int32_t kNetworkBlock = 0x8011;
constexpr size_t kStoredIpv4Offset = 84;  // address, mask and gateway at 84, 88 and 92

// The result code takes the first four bytes, so each body is sized four short of the full reply:
// a 12-byte body makes a 16-byte reply.
std::vector<uint8_t> WithResult(const PrinterState& state, std::vector<uint8_t> body) {
  std::vector<uint8_t> reply(4 + body.size());
  platform::StoreBe32(reply.data(), static_cast<uint32_t>(state.resultCode));
  std::copy(body.begin(), body.end(), reply.begin() + 4);
  return reply;
}

// A word that doesn't fit entirely in the data reads as 0, so short payloads need no check in the
// handlers. A 4-byte polyester payload, for example, sets the expiration time and makes the
// printer time 0.
uint32_t Be32At(const std::vector<uint8_t>& data, size_t offset) {
  return data.size() >= offset + 4 ? ReadBe32(&data[offset]) : 0;
}

std::vector<uint8_t> UpdateHostname(const SimCommand& command, PrinterState& state) {
  // Cleared first so that a shorter name leaves no tail of the previous one. A name longer than
  // the field is cut to its size.
  state.hostname.fill(0);
  std::copy_n(command.data.begin(), std::min(command.data.size(), state.hostname.size()), state.hostname.begin());
  return MakeResultBlock(state);
}

std::vector<uint8_t> FetchHostname(const SimCommand&, PrinterState& state) {
  return WithResult(state, {state.hostname.begin(), state.hostname.end()});
}

std::vector<uint8_t> UpdateIpAddressConfiguration(const SimCommand& command, PrinterState& state) {
  state.ipAddressConfiguration = Be32At(command.data, 0);
  return MakeResultBlock(state);
}

std::vector<uint8_t> FetchIpAddressConfiguration(const SimCommand&, PrinterState& state) {
  std::vector<uint8_t> body;
  PutBe32(body, state.ipAddressConfiguration);
  return WithResult(state, body);
}

// The address, mask and gateway take effect at once, so the status record reports them; a payload
// cut short is kept but changes nothing.
std::vector<uint8_t> UpdateIpv4Address(const SimCommand& command, PrinterState& state) {
  // Has to be done here, because HandleWithResult keeps payloads only for codes without a handler.
  state.storedSettings[command.code] = command.data;
  if (command.data.size() >= kIpv4AddressPayloadSize) {
    const auto* bytes = command.data.data();
    std::copy_n(bytes, 4, state.status.ipAddress.begin());
    std::copy_n(bytes + 4, 4, state.status.subnetMask.begin());
    std::copy_n(bytes + 8, 4, state.status.defaultGateway.begin());
    // The printer also keeps them in its network block, where the maintenance programs read them.
    if (auto block = state.eepromBlocks.find(kNetworkBlock);
        block != state.eepromBlocks.end() && block->second.data.size() >= kStoredIpv4Offset + kIpv4AddressPayloadSize) {
      std::copy_n(bytes, kIpv4AddressPayloadSize, block->second.data.begin() + kStoredIpv4Offset);
    }
  }
  return MakeResultBlock(state);
}

std::vector<uint8_t> UpdatePolyesterExpiration(const SimCommand& command, PrinterState& state) {
  state.polyesterExpirationTime = static_cast<int32_t>(Be32At(command.data, 0));
  state.polyesterPrinterTime = static_cast<int32_t>(Be32At(command.data, 4));
  return MakeResultBlock(state);
}

std::vector<uint8_t> FetchPolyesterExpiration(const SimCommand&, PrinterState& state) {
  std::vector<uint8_t> body;
  PutBe32(body, static_cast<uint32_t>(state.polyesterExpirationTime));
  PutBe32(body, static_cast<uint32_t>(state.polyesterPrinterTime));
  body.push_back(state.polyesterDisabled ? 1 : 0);
  // Nine bytes are filled so far; three zeros pad the body to 12.
  body.resize(12, 0);
  return WithResult(state, body);
}

std::vector<uint8_t> StartPrint(const SimCommand&, PrinterState& state) {
  // Raised before it is written, so the reply carries the number of the print just started, and it
  // counts whatever the result code is.
  ++state.printsStarted;
  std::vector<uint8_t> body;
  PutBe32(body, state.printsStarted);
  body.resize(12, 0);
  return WithResult(state, body);
}

// Per part: its identifier, two bytes the printer leaves 0, the version and eight more zero bytes.
std::vector<uint8_t> EncodeFirmwareVersions(const PrinterState& state) {
  std::vector<uint8_t> entries;
  for (const SimFirmwareVersion& part : state.firmwareVersions) {
    PutBe16(entries, part.partId);
    PutBe16(entries, 0);
    PutBe32(entries, part.version);
    // Eight bytes are written by now, and this adds the other eight. Two parts give 32 bytes, or
    // 36 with the result code in front.
    entries.resize(entries.size() + kFirmwareVersionEntrySize - 8, 0);
  }
  return entries;
}

// 0x1B: the system status (32 bytes) or the firmware versions (result code and 16-byte entries).
std::vector<uint8_t> StatusOrFirmware(const SimCommand& command, PrinterState& state) {
  // Only the first payload byte selects the answer; an empty payload or another value gives the
  // system status.
  if (!command.data.empty() && command.data[0] == kFirmwareVersionSubCode)
    return WithResult(state, EncodeFirmwareVersions(state));
  std::vector<uint8_t> body(28, 0);
  body[0] = static_cast<uint8_t>(state.model);  // machine type
  // Equipment set explicitly wins, even when it is 0; otherwise only the ProRoll model reports 1.
  body[1] = state.optionalEquipment.value_or(state.model == PrinterModel::ProRoll ? 1 : 0);
  return WithResult(state, body);
}

// Each record form becomes a function of its own with the common handler signature, so it can be
// registered like the others.
template <StatusRecordForm Form>
std::vector<uint8_t> FetchStatusRecord(const SimCommand&, PrinterState& state) {
  return EncodeBaseStatusRecord(state, Form);
}

std::vector<uint8_t> FetchIdentifiers(const SimCommand&, PrinterState& state) { return EncodeIdentifiers(state); }
std::vector<uint8_t> FetchInkVersions(const SimCommand&, PrinterState& state) { return EncodeInkVersions(state); }
std::vector<uint8_t> FetchInkCartridges(const SimCommand&, PrinterState& state) { return EncodeInkCartridges(state); }

}  // namespace

std::vector<uint8_t> MakeResultBlock(const PrinterState& state) {
  std::vector<uint8_t> block(kResultBlockSize, 0);
  platform::StoreBe32(block.data(), static_cast<uint32_t>(state.resultCode));
  return block;
}

// Registering a code twice keeps the later handler, so the order of these calls matters wherever
// two groups use the same code.
CommandHandlers::CommandHandlers() {
  RegisterTimetableHandlers(*this);
  RegisterAdjustmentHandlers(*this);
  Register(0x1B, StatusOrFirmware);
  Register(0x41, UpdateIpv4Address);
  Register(0x4A, UpdateHostname);
  Register(0x4B, FetchHostname);
  Register(0x4C, UpdateIpAddressConfiguration);
  Register(0x4D, FetchIpAddressConfiguration);
  Register(0x6C, FetchIdentifiers);
  Register(0x87, FetchStatusRecord<StatusRecordForm::Realtime>);
  Register(0x89, StartPrint);
  Register(0x8E, FetchInkCartridges);
  Register(0x8F, FetchStatusRecord<StatusRecordForm::Ex>);
  Register(0x91, UpdatePolyesterExpiration);
  Register(0x92, FetchPolyesterExpiration);
  Register(0x98, FetchStatusRecord<StatusRecordForm::Live>);
  Register(0xA8, FetchInkVersions);
  RegisterBlockHandlers(*this);
  RegisterVok8StatusHandlers(*this);
  RegisterVok500StatusHandlers(*this);
}

void CommandHandlers::Register(uint16_t requestCode, CommandHandler handler) {
  handlers_[requestCode] = std::move(handler);
}

// A queued result code serves one command and the usual one then returns. With 0 as usual and -7
// queued, the next command answers -7 and the one after it 0. Command 0x16 neither uses nor
// removes a queued code. A preset reply does use one up, although its bytes don't show it.
std::vector<uint8_t> CommandHandlers::Handle(const SimCommand& command, PrinterState& state) const {
  if (command.code != 0x16 && !state.nextResultCodes.empty()) {
    const int32_t usual = state.resultCode;
    state.resultCode = state.nextResultCodes.front();
    state.nextResultCodes.pop_front();
    std::vector<uint8_t> reply = HandleWithResult(command, state);
    // Overwrites whatever the handler may have done to resultCode during the call.
    state.resultCode = usual;
    return reply;
  }
  return HandleWithResult(command, state);
}

std::vector<uint8_t> CommandHandlers::HandleWithResult(const SimCommand& command, PrinterState& state) const {
  // A preset goes out as it stands and the handler doesn't run, so an update with a preset reply
  // changes no setting.
  if (auto preset = state.presetReplies.find(command.code); preset != state.presetReplies.end()) return preset->second;
  if (auto handler = handlers_.find(command.code); handler != handlers_.end()) return handler->second(command, state);
  // The opening command carries no setting; every other command without a handler is an update
  // (or a fetch whose record a test presets), so its payload is kept.
  if (command.code != 0x16) state.storedSettings[command.code] = command.data;
  return MakeResultBlock(state);
}

}  // namespace printer_sim

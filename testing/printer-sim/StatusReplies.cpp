/*
 * Encodes a PrinterState into the fixed-layout status replies a host fetches. The base record
 * grows in steps, the longer forms keeping the bytes of the shorter ones: a core, then platen and
 * jobs, then either a short tail or the live block. StatusControlPayload picks the encoder for a
 * control request code and hands codes it does not know to the Vok 8 lookup. WriteStatusHead also
 * starts the Vok 500 and Vok 8 records, so moving a field in it changes those too.
 */
#include "printer_sim/StatusReplies.h"
#include "printer_sim/Vok500StatusReplies.h"
#include "printer_sim/Vok8StatusReplies.h"

#include <algorithm>
#include <string_view>

namespace printer_sim {
namespace {

constexpr size_t kRealtimeLength = 428;
constexpr size_t kExLength = 696;
constexpr size_t kVokProTailLength = 12;
constexpr size_t kLiveLength = 864;
constexpr size_t kIdentifiersLength = 46;
constexpr size_t kInkCartridgeEntryLength = 20;

// Control request codes of the status replies.
constexpr uint16_t kControlRealtime = 7;
constexpr uint16_t kControlInkCartridges = 9;
constexpr uint16_t kControlRealtimeEx = 10;
constexpr uint16_t kControlLive = 12;
constexpr uint16_t kControlInkVersions = 25;
constexpr uint16_t kControlVok500Status = 0x21;
constexpr uint16_t kControlVok500StatusReply = 0x13A;
constexpr uint16_t kControlReplyCodeOffset = 0x100;

// Takes 20 bytes, 4 + 4 + 4 + 8, which kInkCartridgeEntryLength must match, since both callers
// step by it.
void WriteCartridge(RecordWriter& w, size_t at, const SimInkCartridge& c) {
  w.Be(at, c.presence, 4);
  w.Be(at + 4, c.state, 4);
  w.Be(at + 8, c.capacity, 4);
  w.Be(at + 12, c.remain, 8);
}

// Bytes 0 to 427: the head and the maintenance block.
void WriteCore(RecordWriter& w, const PrinterState& state) {
  const BaseStatus& s = state.status;
  WriteStatusHead(w, state);
  for (size_t i = 0; i < s.maintenanceWords.size(); ++i) w.Be(352 + 4 * i, s.maintenanceWords[i], 4);
}

// Bytes 428 to 695: platen and jobs.
void WriteJobBlock(RecordWriter& w, const BaseStatus& s) {
  w.Be(428, s.platenStatusBits, 4);
  w.Text(432, 128, s.currentJobName);
  w.Be(560, s.currentJobId, 4);
  w.Text(564, 128, s.reservedJobName);
  w.Be(692, s.reservedJobId, 4);
}

// Bytes 696 to 863: maintenance activity, cartridges, identifiers and climate.
void WriteLiveBlock(RecordWriter& w, const PrinterState& state) {
  const BaseStatus& s = state.status;
  w.Be(696, s.maintainingBits, 8);
  // The bytes from 704 to 823 hold six entries; the text at 824 would overwrite a seventh.
  for (size_t i = 0; i < s.inkCartridges.size(); ++i)
    WriteCartridge(w, 704 + kInkCartridgeEntryLength * i, s.inkCartridges[i]);
  w.Text(824, 20, state.digits18Code);
  w.Text(844, 12, state.serialNumber);
  w.Be(856, static_cast<uint32_t>(s.temperature), 4);
  w.Be(860, static_cast<uint32_t>(s.humidity), 4);
}

// Bytes 696 to 707 of a Vok pro printer's extended record.
void WriteVokProTail(RecordWriter& w, const BaseStatus& s) {
  w.U8(697, s.rollAttaching);
  w.U8(698, s.endStatus);
}

}  // namespace

void WriteStatusHead(RecordWriter& w, const PrinterState& state) {
  const BaseStatus& s = state.status;
  // Only the low byte of the result code goes out here, while the identifier and cartridge replies
  // carry all four.
  w.U8(0, static_cast<uint8_t>(state.resultCode));
  w.Be(4, s.printerStatusBits, 4);
  // Blocks lie 40 bytes apart, room for 20 words each: word 3 of block 2 goes to 8 + 80 + 6 = 94.
  // Six blocks reach the panel settings at 248.
  for (size_t block = 0; block < s.errorWords.size(); ++block) {
    for (size_t i = 0; i < s.errorWords[block].size(); ++i)
      w.Be(8 + 40 * block + 2 * i, s.errorWords[block][i], 2);
  }
  w.Raw(248, s.panelSettings);
  w.Raw(264, state.hostname);
  w.Raw(296, s.ipAddress);
  w.Raw(300, s.subnetMask);
  w.Raw(304, s.defaultGateway);
  w.Be(308, s.totalPrints, 4);
  for (size_t i = 0; i < s.versions.size(); ++i) {
    w.U8(312 + 4 * i, s.versions[i].major);
    w.U8(313 + 4 * i, s.versions[i].minor);
    w.Be(314 + 4 * i, s.versions[i].build, 2);
  }
  for (size_t i = 0; i < s.inkLevels.size(); ++i) w.Be(340 + 2 * i, static_cast<uint16_t>(s.inkLevels[i]), 2);
}

// Gives 428 bytes for Realtime, 696 or 708 for Ex, and 864 for Live. The tail and the live block
// both start at 696, so the tail flag counts only in the Ex form.
std::vector<uint8_t> EncodeBaseStatusRecord(const PrinterState& state, StatusRecordForm form) {
  const bool vokProTail = form == StatusRecordForm::Ex && state.status.vokProTail;
  RecordWriter w(form == StatusRecordForm::Realtime ? kRealtimeLength
                 : form == StatusRecordForm::Ex     ? kExLength + (vokProTail ? kVokProTailLength : 0)
                                                    : kLiveLength);
  WriteCore(w, state);
  if (form != StatusRecordForm::Realtime) WriteJobBlock(w, state.status);
  if (vokProTail) WriteVokProTail(w, state.status);
  if (form == StatusRecordForm::Live) WriteLiveBlock(w, state);
  return w.Take();
}

// Both texts have 18-byte fields here, though the live block gives the serial number 12; 4 + 18 +
// 18 + 6 makes the 46 bytes.
std::vector<uint8_t> EncodeIdentifiers(const PrinterState& state) {
  RecordWriter w(kIdentifiersLength);
  w.Be(0, static_cast<uint32_t>(state.resultCode), 4);
  w.Text(4, 18, state.digits18Code);
  w.Text(22, 18, state.serialNumber);
  w.Raw(40, state.macAddress);
  return w.Take();
}

// The result code's low byte is followed by three zero bytes, then the versions: twelve of them
// make a 16-byte reply.
std::vector<uint8_t> EncodeInkVersions(const PrinterState& state) {
  std::vector<uint8_t> reply(4 + state.inkVersions.size(), 0);
  reply[0] = static_cast<uint8_t>(state.resultCode);
  std::copy(state.inkVersions.begin(), state.inkVersions.end(), reply.begin() + 4);
  return reply;
}

std::vector<uint8_t> EncodeInkCartridges(const PrinterState& state) {
  RecordWriter w(4 + kInkCartridgeEntryLength * state.status.inkCartridges.size());
  w.Be(0, static_cast<uint32_t>(state.resultCode), 4);
  for (size_t i = 0; i < state.status.inkCartridges.size(); ++i) {
    WriteCartridge(w, 4 + kInkCartridgeEntryLength * i, state.status.inkCartridges[i]);
  }
  return w.Take();
}

std::optional<std::vector<uint8_t>> StatusControlPayload(uint16_t code, const PrinterState& state) {
  switch (code) {
    case kControlRealtime:
      return EncodeBaseStatusRecord(state, StatusRecordForm::Realtime);
    case kControlInkCartridges:
      return EncodeInkCartridges(state);
    case kControlRealtimeEx:
      return EncodeBaseStatusRecord(state, StatusRecordForm::Ex);
    case kControlLive:
      return EncodeBaseStatusRecord(state, StatusRecordForm::Live);
    case kControlInkVersions:
      return EncodeInkVersions(state);
    case kControlVok500Status:
      // Code 0x21 belongs to one model; for the others the empty optional says there is no
      // payload.
      if (state.model != PrinterModel::Vok500) return std::nullopt;
      return EncodeVok500StatusRecord(state);
    default:
      return Vok8StatusControlPayload(code, state);
  }
}

// A reply code is the request code plus 0x100, so 7 is answered with 0x107. The Vok 500 status
// breaks the pattern: 0x21 gives 0x13A, not 0x121.
uint16_t StatusControlReplyCode(uint16_t code, PrinterModel model) {
  if (code == kControlVok500Status && model == PrinterModel::Vok500) return kControlVok500StatusReply;
  return static_cast<uint16_t>(code + kControlReplyCodeOffset);
}

}  // namespace printer_sim

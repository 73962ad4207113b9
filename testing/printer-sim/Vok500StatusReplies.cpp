#include "printer_sim/Vok500StatusReplies.h"

#include "printer_sim/RecordWriter.h"

namespace printer_sim {
namespace {

void WriteVersion(RecordWriter& w, size_t at, const SimVersion& version) {
  w.U8(at, version.major);
  w.U8(at + 1, version.minor);
  w.Be(at + 2, version.build, 2);
}

}  // namespace

std::vector<uint8_t> EncodeVok500StatusRecord(const PrinterState& state) {
  const BaseStatus& s = state.status;
  const Vok500Status& v = state.vok500;
  RecordWriter w(kVok500StatusRecordLength);
  w.U8(0, static_cast<uint8_t>(state.resultCode));
  w.Be(4, s.printerStatusBits, 4);
  for (size_t block = 0; block < s.errorWords.size(); ++block) {
    for (size_t i = 0; i < s.errorWords[block].size(); ++i) w.Be(8 + 40 * block + 2 * i, s.errorWords[block][i], 2);
  }
  w.Raw(248, s.panelSettings);
  w.Raw(264, state.hostname);
  w.Raw(296, s.ipAddress);
  w.Raw(300, s.subnetMask);
  w.Raw(304, s.defaultGateway);
  w.Be(308, s.totalPrints, 4);
  // Main board, then (after the common FPGA words at 316) LCD, head, message, font and test print
  // data as in the other records, then carriage and platen.
  WriteVersion(w, 312, s.versions[0]);
  w.Be(316, v.commonFpgaWords[0], 2);
  w.Be(318, v.commonFpgaWords[1], 2);
  for (size_t i = 2; i < s.versions.size(); ++i) WriteVersion(w, 312 + 4 * i, s.versions[i]);
  WriteVersion(w, 340, v.carriageVersion);
  WriteVersion(w, 344, v.platenVersion);
  for (size_t i = 0; i < 5; ++i) w.Be(348 + 2 * i, static_cast<uint16_t>(s.inkLevels[i]), 2);
  w.Be(358, static_cast<uint16_t>(v.cleaningSolution), 2);
  for (size_t i = 0; i < s.maintenanceWords.size(); ++i) w.Be(360 + 4 * i, s.maintenanceWords[i], 4);
  w.Be(436, s.platenStatusBits, 4);
  w.Text(440, 128, s.currentJobName);
  w.Be(568, s.currentJobId, 4);
  return w.Take();
}

void RegisterVok500StatusHandlers(CommandHandlers& handlers) {
  handlers.Register(0xAC, [](const SimCommand&, PrinterState& state) { return EncodeVok500StatusRecord(state); });
}

}  // namespace printer_sim

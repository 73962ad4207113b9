#include "printer_sim/Vok500StatusReplies.h"

#include "printer_sim/RecordWriter.h"
#include "printer_sim/StatusReplies.h"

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
  // Bytes 0 to 339 as every record has them; then the common FPGA words in place of the
  // maintenance version, and the carriage and platen versions, the five inks and the cleaning
  // solution over what the head puts from 340 on.
  WriteStatusHead(w, state);
  w.Be(316, v.commonFpgaWords[0], 2);
  w.Be(318, v.commonFpgaWords[1], 2);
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

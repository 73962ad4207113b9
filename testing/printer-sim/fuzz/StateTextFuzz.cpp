// Arbitrary bytes as the JSON text of the simulator's --state option, applied to a fresh printer
// state: accepted, or refused with a reason and the state left exactly as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "printer_sim/StateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  printer_sim::PrinterState state;
  const printer_sim::PrinterState before = state;
  std::string error;
  if (printer_sim::ApplyStateText(text, state, error)) return 0;
  if (error.empty()) __builtin_trap();
  // Refused: nothing of the text may have reached the state.
  if (state.serialNumber != before.serialNumber || state.hostname != before.hostname ||
      state.eepromBlocks.size() != before.eepromBlocks.size() || state.printerLog.size() != before.printerLog.size() ||
      state.presetReplies.size() != before.presetReplies.size()) {
    __builtin_trap();
  }
  return 0;
}

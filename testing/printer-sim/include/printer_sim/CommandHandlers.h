// One handler per request command code: it reads the command, updates the printer state and
// returns the data of its reply command. Codes without a handler of their own are answered with a
// result block, and the payload of an update is kept as the setting of its code.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "printer_sim/PrinterState.h"
#include "printer_sim/Wire.h"

namespace printer_sim {

using CommandHandler = std::function<std::vector<uint8_t>(const SimCommand& command, PrinterState& state)>;

// Result code in bytes 0-3, the rest zero; 16 bytes, the longest minimum any update reads.
std::vector<uint8_t> MakeResultBlock(const PrinterState& state);

class CommandHandlers {
 public:
  // The handlers of the commands whose replies carry state.
  CommandHandlers();

  void Register(uint16_t requestCode, CommandHandler handler);

  // The reply data for a command; preset replies of the state come first.
  std::vector<uint8_t> Handle(const SimCommand& command, PrinterState& state) const;

 private:
  std::vector<uint8_t> HandleWithResult(const SimCommand& command, PrinterState& state) const;

  std::map<uint16_t, CommandHandler> handlers_;
};

}  // namespace printer_sim

// What the simulated printer remembers: its model, identifiers, settings, counters and a log of
// what it received, so that a value set through one command can be read back through another.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printer_sim/Wire.h"

namespace printer_sim {

enum class PrinterModel { Base, Vok8, Vok8sp, Vok8spEnhance, Vok500, ProRoll };

// Model names as the program takes them on its command line ("base", "vok8", "vok8sp",
// "vok8sp-enhance", "vok500", "proroll").
std::optional<PrinterModel> ParsePrinterModel(std::string_view name);
std::string_view PrinterModelName(PrinterModel model);

struct ReceivedCommand {
  uint32_t transactionId = 0;
  SimCommand command;
};

struct PrinterState {
  PrinterModel model = PrinterModel::Base;

  // Identifiers.
  std::string serialNumber = "SIM0000001";

  // Settings.
  std::array<uint8_t, 32> hostname{'P', 'R', 'N', 'S', 'I', 'M'};
  uint32_t ipAddressConfiguration = 0;
  int32_t polyesterExpirationTime = 0;  // seconds since 2000-01-01 UTC
  int32_t polyesterPrinterTime = 0;
  bool polyesterDisabled = false;
  // Payload of the last update command of each request code (adjustments, schedules, ...).
  std::map<uint16_t, std::vector<uint8_t>> storedSettings;

  // Result code the printer puts into every result block it sends.
  int32_t resultCode = 0;

  // Reply data that tests set per request code; it replaces what the command's handler would
  // send (status records, identifiers, schedules until they have handlers of their own).
  std::map<uint16_t, std::vector<uint8_t>> presetReplies;
  // Payloads of the control-port replies per request code; absent codes get four zero bytes.
  std::map<uint16_t, std::vector<uint8_t>> controlPayloads;

  // Counters.
  std::map<uint16_t, uint64_t> commandCounts;
  uint64_t requestJobs = 0;
  uint64_t controlPackets = 0;
  uint32_t printsStarted = 0;

  // Log of every command received on the request port, in order.
  std::vector<ReceivedCommand> commandLog;
  std::vector<uint16_t> controlLog;
  // The bytes of every finished connection of the raw-job port, one job each, as received.
  std::vector<std::vector<uint8_t>> rawJobs;
};

}  // namespace printer_sim

#include "PrintOnSimulatedPrinter.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/VokProState.h"
#include "zubbidi.h"

namespace {

constexpr uint16_t kRawJobPort = 9100;

// Objects one member per line, indented; arrays (the status has many, mostly of zeros) and their
// contents on one line each.
void WriteReadable(const nlohmann::json& value, int depth, std::string& out) {
  if (!value.is_object() || value.empty()) {
    out += value.dump();
    return;
  }
  const std::string inner(static_cast<size_t>(depth + 1) * 2, ' ');
  out += "{\n";
  bool first = true;
  for (const auto& [name, member] : value.items()) {
    if (!first) out += ",\n";
    first = false;
    out += inner + nlohmann::json(name).dump() + ": ";
    WriteReadable(member, depth + 1, out);
  }
  out += "\n" + std::string(static_cast<size_t>(depth) * 2, ' ') + "}";
}

bool FetchStatus(const std::string& address, std::string& json, std::string& error) {
  zubbidi_error_tag status{};
  zubbidi_printer_tag* printer = zubbidi_open_network_printer(address.c_str(), &status);
  char* text = printer != nullptr ? zubbidi_fetch_status(printer, &status) : nullptr;
  zubbidi_close_printer(printer);
  if (text == nullptr) {
    error = "status query failed with code " + std::to_string(status.code) +
            (status.message != nullptr ? std::string(": ") + status.message : std::string());
    return false;
  }
  const std::string compact = text;
  zubbidi_free_string(text);
  // The library hands out compact JSON; with its objects indented it reads better on a terminal.
  json.clear();
  WriteReadable(nlohmann::json::parse(compact), 0, json);
  return true;
}

}  // namespace

bool PrintOnSimulatedPrinter(const PrintJob& print, PrintOutcome& outcome, std::string& error,
                             const WhilePrinterRuns& afterJob) {
  try {
    // The spooler reads printers.conf from DUVIDU_CONFIG_DIR, which this object points at a
    // folder of its own and removes again; set before the simulator's threads start.
    platform::TestConfigDirectory config;

    // An address of this process's own in 127.0.0.0/8, so several demos or tests can run at once.
    printer_sim::PrinterSimulator simulator({.address = platform::UniqueLoopbackAddress(), .rawJobPort = kRawJobPort});
    simulator.Update(printer_sim::ShapeAsVokPro);
    if (!simulator.Start(error)) return false;
    outcome.printerAddress = simulator.Address().ToText();
    outcome.portName = "socket://" + outcome.printerAddress + ":" + std::to_string(kRawJobPort);
    config.WriteFile("printers.conf", std::string("[") + kDemoPrinterName + "]\ndriver = Quorvel Vok pro\nport = " +
                                          outcome.portName + "\n");

    if (!print(error)) return false;
    // The printer reads a job before it ends the connection, and the spooler waits for that end.
    const printer_sim::PrinterState state = simulator.Snapshot();
    if (state.printedJobs.empty()) {
      error = "the printer received no job";
      return false;
    }
    outcome.printerView = state.printedJobs.back().reading;
    if (!FetchStatus(outcome.printerAddress, outcome.statusJson, error)) return false;
    if (afterJob && !afterJob(outcome)) {
      error = "the printer's status text could not be read";
      return false;
    }
    return true;
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
}

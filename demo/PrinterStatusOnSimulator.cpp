/*
 * Runs one status query from start to finish against a simulated printer that lives only as long
 * as the call.
 */
#include "PrinterStatusOnSimulator.h"

#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"
#include "zubbidi.h"

bool FetchStatusFromSimulatedPrinter(std::string& address, std::string& json, std::string& error) {
  // An address of this process's own in 127.0.0.0/8, so several demos or tests can run at once.
  printer_sim::PrinterSimulator simulator({.address = platform::UniqueLoopbackAddress()});
  if (!simulator.Start(error)) return false;
  address = simulator.Address().ToText();

  zubbidi_error_tag status{};
  zubbidi_printer_tag* printer = zubbidi_open_network_printer(address.c_str(), &status);
  char* text = printer != nullptr ? zubbidi_fetch_status(printer, &status) : nullptr;
  zubbidi_close_printer(printer);
  simulator.Stop();
  // By now the printer handle is closed and the simulator stopped on both paths; on failure
  // address is already set, while json keeps its old value.
  if (text == nullptr) {
    error = "status query failed with code " + std::to_string(status.code) +
            (status.message != nullptr ? std::string(": ") + status.message : std::string());
    return false;
  }
  json = text;
  zubbidi_free_string(text);
  return true;
}

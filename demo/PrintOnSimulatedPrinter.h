// The demo's printer: a simulated printer started in this process on a loopback address with a
// raw-job port, known to the local spooler by name through a printers.conf of a temporary
// configuration folder. The caller prints to it by that name (the demo through the API library);
// the printer's reading of the job it received and its status afterwards come back.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "printer_sim/JobStreamReader.h"

inline constexpr const char* kDemoPrinterName = "Duvidu Demo Printer";

struct PrintOutcome {
  std::string printerAddress;                // the simulator's address
  std::string portName;                      // the printer's port in printers.conf
  printer_sim::JobStreamReading printerView;  // what the printer read in the job it received
  std::string statusJson;                    // the status the printer reports after the job (objects
                                             // indented, each array on one line)
};

// Called with the outcome after the job while the printer still runs; false fails the print.
using WhilePrinterRuns = std::function<bool(const PrintOutcome& outcome)>;

// Prints the job on the spooler printer kDemoPrinterName; false, with the reason in `error`, when
// it could not.
using PrintJob = std::function<bool(std::string& error)>;

// Starts a simulated Vok pro printer, has `print` print on it, and asks it for its status through
// the communication library's C interface; then calls `afterJob` when given. On failure returns
// false with the reason in `error`.
bool PrintOnSimulatedPrinter(const PrintJob& print, PrintOutcome& outcome, std::string& error,
                             const WhilePrinterRuns& afterJob = nullptr);

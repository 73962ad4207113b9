// The demo's printer: a simulated printer started in this process on a loopback address, asked
// for its status through the communication library's C interface.
#pragma once

#include <string>

// Starts the simulator, fetches the printer's status as JSON text through libzubbidi.so and stops
// the simulator. On failure returns false with the reason in `error`.
bool FetchStatusFromSimulatedPrinter(std::string& address, std::string& json, std::string& error);

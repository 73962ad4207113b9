// The print-history column texts and ink amounts the models' logs share.
#pragma once

#include <string>

#include "printerlog/LogEntries.h"

namespace printerlog {

inline const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// "Vok-222", "Vok-211" or "unknown" for the machine byte.
const char* MachineText(uint8_t machine);
// "DTF Cut Sheet", "DTF Cut Sheet*", "DTF-Roll", "DTF-Roll*" or "DTG" by the cut-sheet and roll
// kinds.
const char* MethodText(const JobEntry& job);
// "Color Only", "White Only", "Color+White" or "unknown".
const char* SelectInkText(uint8_t select);
// "0x%02X%02X%02X" of the transparent colour when it is on, else "OFF".
std::string TransColorText(const JobEntry& job);

// Millilitres: the stored amount / 100 when there is one, else an estimate from the dot counts
// (0 without dots).
double ColourInk(const JobEntry& job);
double WhiteInk(const JobEntry& job);

}  // namespace printerlog

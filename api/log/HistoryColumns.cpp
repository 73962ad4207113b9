/*
 * Turns the raw fields of a job into the texts and millilitre amounts of the print-history
 * columns. The functions keep no state, and a profile's history line combines their results. Ink
 * comes from the stored amount if it isn't 0, otherwise from the dot counts.
 */
#include "HistoryColumns.h"

#include <cstdio>

namespace printerlog {

const char* MachineText(uint8_t machine) { return machine == 2 ? "Vok-222" : machine == 1 ? "Vok-211" : "unknown"; }

// Cut sheet wins when both modes are set. Values other than 1 and 2 fall through, at last to
// "DTG".
const char* MethodText(const JobEntry& job) {
  if (job.cutSheetMode == 2) return "DTF Cut Sheet";
  if (job.cutSheetMode == 1) return "DTF Cut Sheet*";
  if (job.rollMode == 2) return "DTF-Roll";
  if (job.rollMode == 1) return "DTF-Roll*";
  return "DTG";
}

const char* SelectInkText(uint8_t select) {
  return select == 0 ? "Color Only" : select == 1 ? "White Only" : select == 2 ? "Color+White" : "unknown";
}

std::string TransColorText(const JobEntry& job) {
  if (!job.transColorOn) return "OFF";
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X%02X%02X", job.transColor[0], job.transColor[1], job.transColor[2]);
  return text;
}

// The dot sums are counted in 64 bits, so four large counts never wrap to a small amount.
double ColourInk(const JobEntry& job) {
  // The stored amount is in hundredths: 250 gives 2.5.
  if (job.colourInk != 0) return job.colourInk / 100.0;
  uint64_t dots = 0;
  for (uint32_t count : job.colourDots) dots += count;
  if (dots == 0) return 0;
  // 100 million dots give 1.6 + 0.06 = 1.66 at 1200, and 3.86 at any other resolution.
  return static_cast<double>(dots) * (job.resolution == 1200 ? 1.6e-8 : 3.8e-8) + 0.06;
}

double WhiteInk(const JobEntry& job) {
  if (job.whiteInk != 0) return job.whiteInk / 100.0;
  uint64_t dots = 0;
  for (uint32_t count : job.whiteDots) dots += count;
  if (dots == 0) return 0;
  // 100 million dots give 2 / 0.95 + 0.2, about 2.31, at any resolution.
  return static_cast<double>(dots) * 2e-8 / 0.95 + 0.2;
}

}  // namespace printerlog

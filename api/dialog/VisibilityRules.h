// The visibility rules of the print-settings dialogs: bits 0-3 of a rule are the inks a control
// is shown for (black only, colour only, white only, colour and white) and bits 29-31 restrict it
// to DTG, DTF-Roll or DTF Cut Sheet (none of them: every method).
#pragma once

#include <cstdint>

namespace optiondialog {

inline constexpr uint32_t kShowBlackOnly = 1u << 0;
inline constexpr uint32_t kShowColourOnly = 1u << 1;
inline constexpr uint32_t kShowWhiteOnly = 1u << 2;
inline constexpr uint32_t kShowColourAndWhite = 1u << 3;
inline constexpr uint32_t kShowDtg = 1u << 29;
inline constexpr uint32_t kShowRoll = 1u << 30;
inline constexpr uint32_t kShowCutSheet = 1u << 31;

// The rule's verdict for a record's byInk (0 colour, 1 white, 2 colour and white, 3 black) and
// byPrintMethod (0 DTG, 1 DTF-Roll, 2 DTF Cut Sheet).
bool IsShown(uint32_t rule, uint8_t ink, uint8_t method);

}  // namespace optiondialog

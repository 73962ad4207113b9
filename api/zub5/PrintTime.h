// The print-time figure of a Zub-5 record: a small whole number from the machine, the resolution,
// the inks, the white highlight and the multiple-pass and pause choices.
#pragma once

#include <cstdint>

namespace zub5 {

// Machine mode 0 to 2, resolution 0 (600 dpi) or 1 (1200 dpi), ink 0 colour, 1 white, 2 both,
// highlight 0 to 10. A white time outside its table (machine, resolution or highlight out of
// range) counts as 0.
int32_t CalcPrintTime(uint8_t machineMode, uint8_t resolution, uint8_t ink, uint8_t highlight, bool multiple,
                      bool pause);

}  // namespace zub5

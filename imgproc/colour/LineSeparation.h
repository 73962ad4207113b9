// Separation of one line of RGB pixels into ink amounts (0..4080) through the colour table, or
// into K alone from the luminance for monochrome jobs. Pixel i of the RGB line (3 bytes, R G B)
// goes to position start + i of the line planes (0 K, 1 Y, 2 C, 3 M, 4 W), which the pipeline
// has cleared. The table is only read, so the three separation threads share it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "colour/ColourTable.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {

// Planes 0..3 from a four-ink table. 0, -715 without such a table, -228 when the line record
// has fewer than four planes or is narrower than start + count.
int SeparateLineFourInks(const ColourTable* table, const uint8_t* rgb, size_t count, size_t start,
                         PlaneLine& planes);

// Planes 0..4 from a white table; (254, 254, 254) is the fixed "white only" colour. 0, -719
// without such a table, -228 for a line record that cannot hold the pixels.
int SeparateLineWithWhite(const ColourTable* table, const uint8_t* rgb, size_t count, size_t start,
                          PlaneLine& planes);

// Plane 0 from the luminance after the table's improvement and level curves, planes 1..3 zero,
// plane 4 untouched. 0, -719 without a table, -228 as above.
int SeparateLineGrey(const ColourTable* table, const uint8_t* rgb, size_t count, size_t start,
                     PlaneLine& planes);

// The separation the holder's flags call for: four inks or white, and for monochrome jobs the
// grey separation on top (a white table keeps its W).
int SeparateLineWithHolder(const ColourTableHolder& holder, const uint8_t* rgb, size_t count, size_t start,
                           PlaneLine& planes);

}  // namespace imgproc

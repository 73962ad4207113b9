// The Zub-5 platens as the image-processing library's job descriptor and the driver's platen
// table file name them, in hundredths of an inch, indexed by the option record's byPlatenSize.
#pragma once

#include <array>
#include <cstdint>

namespace zub5 {

struct Platen {
  const char* name;
  int32_t width, height, xOffset, yOffset;
};

// The third platen's name has blanks here; the settings dialog shows it as "7x8".
inline constexpr std::array<Platen, 4> kPlatens = {{
    {"14x16", 1400, 1600, 0, 0},
    {"10x12", 1000, 1200, 200, 200},
    {"7 x 8", 700, 800, 350, 300},
    {"16x18", 1600, 1800, -100, -100},
}};

// The highest platen index a platen count allows: the fourth platen only where four are offered.
inline constexpr uint8_t HighestPlatenIndex(int32_t platenCount) { return platenCount == 4 ? 3 : 2; }

}  // namespace zub5

// The print-time figure over each machine and resolution and every branch of inks, multiple
// passes and the pause.
#include <gtest/gtest.h>

#include <vector>

#include "PrintTime.h"

namespace {

struct TimeCase {
  uint8_t machine, resolution, ink, highlight;
  bool multiple, pause;
  int32_t expected;
};

TEST(Zub5CalcPrintTime, Table) {
  const std::vector<TimeCase> cases = {
      // Colour only: 1 or 2 by resolution, doubled by multiple passes; the white table is not read.
      {0, 0, 0, 10, false, false, 1},
      {1, 1, 0, 0, false, true, 2},
      {2, 0, 0, 99, true, false, 2},
      {2, 1, 0, 5, true, true, 4},
      // White only: the table value alone.
      {0, 0, 1, 10, true, true, 1},
      {0, 1, 1, 3, false, false, 2},
      {1, 0, 1, 10, false, false, 6},
      {1, 1, 1, 2, true, false, 4},
      {2, 0, 1, 4, false, false, 2},
      {2, 1, 1, 6, false, true, 4},
      // Colour and white: the sum with a pause, else the larger of the two.
      {1, 1, 2, 8, false, true, 10},
      {1, 1, 2, 8, false, false, 8},
      {1, 0, 2, 1, true, false, 2},
      {1, 0, 2, 1, true, true, 3},
      {0, 1, 2, 0, true, false, 4},
      {2, 1, 2, 10, true, true, 8},
      // Outside the white table.
      {1, 1, 1, 11, false, false, 0},
      {3, 0, 2, 5, false, false, 1},
      {0, 2, 1, 5, false, false, 0},
  };
  for (const TimeCase& c : cases) {
    EXPECT_EQ(zub5::CalcPrintTime(c.machine, c.resolution, c.ink, c.highlight, c.multiple, c.pause),
              c.expected)
        << int(c.machine) << " " << int(c.resolution) << " " << int(c.ink) << " " << int(c.highlight) << " "
        << c.multiple << c.pause;
  }
}

}  // namespace

/*
 * Computes a relative print time by combining a colour time, worked out from resolution and
 * passes, with a white time looked up in a table.
 */
#include "PrintTime.h"

#include <algorithm>
#include <array>

namespace zub5 {
namespace {

// The white-ink time by machine, resolution (600, 1200 dpi) and highlight 0 to 10.
constexpr std::array<std::array<std::array<int32_t, 11>, 2>, 3> kWhiteTime = {{
    {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}}},  // Zub-541
    {{{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}, {2, 2, 4, 4, 4, 4, 6, 6, 8, 8, 8}}},  // Zub-561
    {{{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3}, {2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4}}},  // Zub-581
}};

int32_t WhiteTime(uint8_t machineMode, uint8_t resolution, uint8_t highlight) {
  // The arguments index the table directly, so each is checked against its dimension first.
  if (machineMode >= kWhiteTime.size() || resolution >= kWhiteTime[0].size() ||
      highlight >= kWhiteTime[0][0].size()) {
    return 0;
  }
  return kWhiteTime[machineMode][resolution][highlight];
}

}  // namespace

int32_t CalcPrintTime(uint8_t machineMode, uint8_t resolution, uint8_t ink, uint8_t highlight, bool multiple,
                      bool pause) {
  // Gives 1, 2 or 4: 1200 dpi and multiple passes each double it.
  const int32_t colourTime = (resolution == 1 ? 2 : 1) * (multiple ? 2 : 1);
  if (ink == 0) return colourTime;
  const int32_t whiteTime = WhiteTime(machineMode, resolution, highlight);
  if (ink == 1) return whiteTime;
  // With a pause the two times add up, otherwise the longer one counts: machine 1 at 1200 dpi,
  // highlight 10 and a single pass has white 8 and colour 2, giving 10 or 8.
  return pause ? whiteTime + colourTime : std::max(whiteTime, colourTime);
}

}  // namespace zub5

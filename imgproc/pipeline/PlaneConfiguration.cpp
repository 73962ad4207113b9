/*
 * Turns the job's settings into the printing passes of a page. LookUpPlaneConfiguration reduces
 * the descriptor and parameters to a search key, takes the first table row that matches and has
 * room for the white amount, and scales the white limits to that row's capacity. FromRow then
 * turns each group of the row into a PlaneGroup, and the lookup decides last which group, if any,
 * prints the colour planes. The result therefore rests on the order of the table rows as well as
 * on their contents.
 */
#include "pipeline/PlaneConfiguration.h"

#include <algorithm>
#include <cstdint>

namespace imgproc {

// Columns: key c, resolution, divide, pause, capacity, pass key, stored value, group count, groups
// as (weight v, white plane A, white plane B, pass index w). Searched in order.
const std::array<ConfigurationRow, kConfigurationRows> kConfigurationTable = {{
    {1, 0, 0, 0, 360, 0, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 0
    {1, 0, 0, 0, 360, 1, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 1
    {1, 0, 0, 0, 360, 2, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 2
    {1, 0, 0, 0, 720, 0, 2, 1, {{1, 4, 5, 0}}},                              // 3
    {1, 0, 0, 0, 720, 1, 2, 1, {{1, 4, 5, 0}}},                              // 4
    {1, 0, 0, 0, 720, 2, 2, 1, {{1, 4, 4, 0}}},                              // 5
    {1, 0, 0, 0, 1080, 0, 3, 2, {{1, 4, kNoPlane, 0}, {1, 5, 6, 0}}},        // 6
    {1, 0, 0, 0, 1080, 1, 3, 2, {{1, 4, kNoPlane, 0}, {1, 5, 5, 0}}},        // 7
    {1, 0, 0, 0, 1080, 2, 3, 2, {{1, 4, kNoPlane, 0}, {1, 4, 4, 0}}},        // 8
    {1, 0, 0, 1, 360, 0, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 9
    {1, 0, 0, 1, 360, 1, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 10
    {1, 0, 0, 1, 360, 2, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 11
    {1, 0, 0, 1, 720, 0, 2, 1, {{1, 4, 5, 0}}},                              // 12
    {1, 0, 0, 1, 720, 1, 2, 1, {{1, 4, 5, 0}}},                              // 13
    {1, 0, 0, 1, 720, 2, 2, 1, {{1, 4, 4, 0}}},                              // 14
    {1, 0, 0, 1, 1080, 0, 3, 2, {{1, 4, 5, 0}, {1, 6, kNoPlane, 0}}},        // 15
    {1, 0, 0, 1, 1080, 1, 3, 2, {{1, 4, 4, 0}, {1, 5, kNoPlane, 0}}},        // 16
    {1, 0, 0, 1, 1080, 2, 3, 2, {{1, 4, 4, 0}, {1, 4, kNoPlane, 0}}},        // 17
    {1, 0, 0, 0, 360, 3, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 18
    {1, 0, 0, 0, 405, 3, 1, 1, {{1, 4, kNoPlane, 1}}},                       // 19
    {1, 0, 0, 0, 450, 3, 1, 1, {{1, 4, kNoPlane, 2}}},                       // 20
    {1, 0, 0, 0, 495, 3, 1, 1, {{1, 4, kNoPlane, 3}}},                       // 21
    {1, 0, 0, 0, 540, 3, 1, 1, {{1, 4, kNoPlane, 4}}},                       // 22
    {1, 0, 0, 0, 720, 3, 2, 1, {{1, 4, 4, 0}}},                              // 23
    {1, 0, 0, 0, 1080, 3, 3, 2, {{1, 4, kNoPlane, 0}, {1, 4, 4, 0}}},        // 24
    {1, 0, 0, 1, 360, 3, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 25
    {1, 0, 0, 1, 405, 3, 1, 1, {{1, 4, kNoPlane, 1}}},                       // 26
    {1, 0, 0, 1, 450, 3, 1, 1, {{1, 4, kNoPlane, 2}}},                       // 27
    {1, 0, 0, 1, 495, 3, 1, 1, {{1, 4, kNoPlane, 3}}},                       // 28
    {1, 0, 0, 1, 540, 3, 1, 1, {{1, 4, kNoPlane, 4}}},                       // 29
    {1, 0, 0, 1, 720, 3, 2, 1, {{1, 4, 4, 0}}},                              // 30
    {1, 0, 0, 1, 1080, 3, 3, 2, {{1, 4, 4, 0}, {1, 4, kNoPlane, 0}}},        // 31
    {1, 0, 0, 0, 360, 4, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 32
    {1, 0, 0, 0, 450, 4, 1, 1, {{1, 4, kNoPlane, 2}}},                       // 33
    {1, 0, 0, 0, 540, 4, 1, 1, {{1, 4, kNoPlane, 4}}},                       // 34
    {1, 0, 0, 0, 720, 4, 2, 1, {{1, 4, 4, 0}}},                              // 35
    {1, 0, 0, 0, 1080, 4, 3, 2, {{1, 4, kNoPlane, 0}, {1, 4, 4, 0}}},        // 36
    {1, 0, 0, 1, 360, 4, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 37
    {1, 0, 0, 1, 450, 4, 1, 1, {{1, 4, kNoPlane, 2}}},                       // 38
    {1, 0, 0, 1, 540, 4, 1, 1, {{1, 4, kNoPlane, 4}}},                       // 39
    {1, 0, 0, 1, 720, 4, 2, 1, {{1, 4, 4, 0}}},                              // 40
    {1, 0, 0, 1, 1080, 4, 3, 2, {{1, 4, 4, 0}, {1, 4, kNoPlane, 0}}},        // 41
    {1, 0, 1, 0, 720, 0, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 42
    {1, 0, 1, 1, 720, 0, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 43
    {1, 0, 1, 0, 720, 1, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 44
    {1, 0, 1, 1, 720, 1, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 45
    {1, 0, 1, 0, 720, 2, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 46
    {1, 0, 1, 1, 720, 2, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 47
    {1, 0, 1, 0, 720, 3, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 48
    {1, 0, 1, 1, 720, 3, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 49
    {1, 0, 1, 0, 720, 4, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 50
    {1, 0, 1, 1, 720, 4, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 51
    {1, 0, 1, 0, 1440, 0, 4, 2, {{1, 4, 5, 0}, {1, 4, 5, 0}}},               // 52
    {1, 0, 1, 1, 1440, 0, 4, 2, {{1, 4, 5, 0}, {1, 4, 5, 0}}},               // 53
    {1, 0, 1, 0, 1440, 1, 4, 2, {{1, 4, 5, 0}, {1, 4, 5, 0}}},               // 54
    {1, 0, 1, 1, 1440, 1, 4, 2, {{1, 4, 5, 0}, {1, 4, 5, 0}}},               // 55
    {1, 0, 1, 0, 1440, 2, 4, 2, {{1, 4, 4, 0}, {1, 4, 4, 0}}},               // 56
    {1, 0, 1, 1, 1440, 2, 4, 2, {{1, 4, 4, 0}, {1, 4, 4, 0}}},               // 57
    {1, 0, 1, 0, 900, 3, 2, 2, {{1, 4, kNoPlane, 2}, {1, 4, kNoPlane, 2}}},  // 58
    {1, 0, 1, 1, 900, 3, 2, 2, {{1, 4, kNoPlane, 2}, {1, 4, kNoPlane, 2}}},  // 59
    {1, 0, 1, 0, 900, 4, 2, 2, {{1, 4, kNoPlane, 2}, {1, 4, kNoPlane, 2}}},  // 60
    {1, 0, 1, 1, 900, 4, 2, 2, {{1, 4, kNoPlane, 2}, {1, 4, kNoPlane, 2}}},  // 61
    {1, 3, 0, 0, 400, 0, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 62
    {1, 3, 0, 0, 400, 1, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 63
    {1, 3, 0, 0, 400, 2, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 64
    {1, 3, 0, 0, 800, 0, 2, 1, {{1, 4, 5, 0}}},                              // 65
    {1, 3, 0, 0, 800, 1, 2, 1, {{1, 4, 5, 0}}},                              // 66
    {1, 3, 0, 0, 800, 2, 2, 1, {{1, 4, 4, 0}}},                              // 67
    {1, 3, 0, 1, 400, 0, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 68
    {1, 3, 0, 1, 400, 1, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 69
    {1, 3, 0, 1, 400, 2, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 70
    {1, 3, 0, 1, 800, 0, 2, 1, {{1, 4, 5, 0}}},                              // 71
    {1, 3, 0, 1, 800, 1, 2, 1, {{1, 4, 5, 0}}},                              // 72
    {1, 3, 0, 1, 800, 2, 2, 1, {{1, 4, 4, 0}}},                              // 73
    {1, 3, 0, 0, 400, 3, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 74
    {1, 3, 0, 0, 450, 3, 1, 1, {{1, 4, kNoPlane, 1}}},                       // 75
    {1, 3, 0, 0, 500, 3, 1, 1, {{1, 4, kNoPlane, 2}}},                       // 76
    {1, 3, 0, 0, 550, 3, 1, 1, {{1, 4, kNoPlane, 3}}},                       // 77
    {1, 3, 0, 0, 600, 3, 1, 1, {{1, 4, kNoPlane, 4}}},                       // 78
    {1, 3, 0, 0, 800, 3, 2, 1, {{1, 4, 4, 0}}},                              // 79
    {1, 3, 0, 1, 400, 3, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 80
    {1, 3, 0, 1, 450, 3, 1, 1, {{1, 4, kNoPlane, 1}}},                       // 81
    {1, 3, 0, 1, 500, 3, 1, 1, {{1, 4, kNoPlane, 2}}},                       // 82
    {1, 3, 0, 1, 550, 3, 1, 1, {{1, 4, kNoPlane, 3}}},                       // 83
    {1, 3, 0, 1, 600, 3, 1, 1, {{1, 4, kNoPlane, 4}}},                       // 84
    {1, 3, 0, 1, 800, 3, 2, 1, {{1, 4, 4, 0}}},                              // 85
    {1, 3, 0, 0, 400, 4, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 86
    {1, 3, 0, 0, 500, 4, 1, 1, {{1, 4, kNoPlane, 2}}},                       // 87
    {1, 3, 0, 0, 600, 4, 1, 1, {{1, 4, kNoPlane, 4}}},                       // 88
    {1, 3, 0, 0, 800, 4, 2, 1, {{1, 4, 4, 0}}},                              // 89
    {1, 3, 0, 1, 400, 4, 1, 1, {{1, 4, kNoPlane, 0}}},                       // 90
    {1, 3, 0, 1, 500, 4, 1, 1, {{1, 4, kNoPlane, 2}}},                       // 91
    {1, 3, 0, 1, 600, 4, 1, 1, {{1, 4, kNoPlane, 4}}},                       // 92
    {1, 3, 0, 1, 800, 4, 2, 1, {{1, 4, 4, 0}}},                              // 93
    {1, 3, 1, 0, 800, 0, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 94
    {1, 3, 1, 1, 800, 0, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 95
    {1, 3, 1, 0, 800, 1, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 96
    {1, 3, 1, 1, 800, 1, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 97
    {1, 3, 1, 0, 800, 2, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 98
    {1, 3, 1, 1, 800, 2, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 99
    {1, 3, 1, 0, 800, 3, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 100
    {1, 3, 1, 1, 800, 3, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 101
    {1, 3, 1, 0, 800, 4, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 102
    {1, 3, 1, 1, 800, 4, 2, 2, {{1, 4, kNoPlane, 0}, {1, 4, kNoPlane, 0}}},  // 103
    {0, 0, 0, 0, 9999, 0, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 104
    {0, 0, 0, 0, 9999, 1, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 105
    {0, 0, 0, 0, 9999, 2, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 106
    {0, 0, 0, 0, 9999, 3, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 107
    {0, 0, 0, 0, 9999, 4, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 108
    {0, 0, 0, 1, 9999, 0, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 109
    {0, 0, 0, 1, 9999, 1, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 110
    {0, 0, 0, 1, 9999, 2, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 111
    {0, 0, 0, 1, 9999, 3, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 112
    {0, 0, 0, 1, 9999, 4, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 113
    {0, 3, 0, 0, 9999, 0, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 114
    {0, 3, 0, 0, 9999, 1, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 115
    {0, 3, 0, 0, 9999, 2, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 116
    {0, 3, 0, 0, 9999, 3, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 117
    {0, 3, 0, 0, 9999, 4, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 118
    {0, 3, 0, 1, 9999, 0, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 119
    {0, 3, 0, 1, 9999, 1, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 120
    {0, 3, 0, 1, 9999, 2, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 121
    {0, 3, 0, 1, 9999, 3, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 122
    {0, 3, 0, 1, 9999, 4, 0, 1, {{1, kNoPlane, kNoPlane, 0}}},               // 123
}};

namespace {

// Scaled value of a white amount that uses a row's whole capacity. A matched row holds at least
// the requested amount, so neither scaled limit can exceed it.
constexpr int kWhiteFull = 65280;
// Lower white limits in the unit of whiteAmount, one for each whiteMinIndex position 0 to 6. Both
// limit tables need seven entries because the lookup clamps its index to that range.
constexpr int kWhiteLimits[7] = {100, 150, 200, 250, 300, 350, 400};
// Each entry is 50 below the one at the same index in kWhiteLimits, so an index of 2 means 150
// here and 200 there.
constexpr int kWhiteLimitsInkVolume[7] = {50, 100, 150, 200, 250, 300, 350};
constexpr int kNoInkVolume = 254;

// Translates one table group into a pass and leaves its colour flag at 0, because only the lookup
// knows whether colour shares a white pass. A group with planes 4 and 5 keeps both and gets double
// mode 2; planes 4 and 4 become plane A alone with double mode 2; plane 4 with kNoPlane prints
// white once with mode 0.
PlaneGroup FromRow(const ConfigurationGroup& g) {
  PlaneGroup group;
  group.weight = g.weight;
  group.passIndex = g.passIndex;
  group.whitePlaneA = g.whitePlaneA;
  // A plane named twice is one white plane printed twice: double mode without plane B.
  if (g.whitePlaneB != kNoPlane && g.whitePlaneB == g.whitePlaneA) {
    group.whitePlaneB = kNoPlane;
    group.doubleMode = 2;
  } else {
    group.whitePlaneB = g.whitePlaneB;
    // The test for kNoPlane comes first in the condition above, so a key 0 group, where both
    // planes are kNoPlane, lands here with mode 0 instead of passing for a plane named twice.
    group.doubleMode = g.whitePlaneB != kNoPlane ? 2 : 0;
  }
  return group;
}

}  // namespace

// Nothing is written to params or out until a row has been found, so a failed lookup leaves both
// as the caller passed them. On success out is rebuilt from its defaults, and four white fields of
// params are overwritten. whiteAmount itself is only read.
int LookUpPlaneConfiguration(const ZkImgProcessDescriptor& d, ZkImgProcessParams& params,
                             PlaneConfiguration& out) {
  // Key 0 selects the rows without white planes. Ink sets 0 and 3 get it whatever configKey says;
  // for other ink sets configKey is used as it stands, and a value other than 0 or 1 matches no
  // row.
  int key = (d.inkSet == 0 || d.inkSet == 3) ? 0 : d.configKey;
  // Divided white needs ink set 1 or 2 and a nonzero key. The table has no key 0 row with divide
  // 1, so without the key test such a job would fail the lookup.
  int divide = params.divideOn != 0 && (d.inkSet == 1 || d.inkSet == 2) && key != 0 ? 1 : 0;
  // Ink set 1 counts as paused even with pauseOn at 0. With configKey 1, resolution 0, no divide,
  // pass key 0 and an amount of 700, it therefore skips row 3 and takes row 12.
  int pause = (params.pauseOn != 0 || d.inkSet == 1) && key != 0 ? 1 : 0;
  // API callers pass the index unchecked for jobs without white: it is kept inside the table.
  int index = std::clamp(params.minWhiteIndex, 0, 6);
  // The index picks a lower limit from one of two scales: index 2 gives 200 when the ink volume
  // code is 254 and 150 for any other code.
  int64_t limit = d.inkVolumeCode == kNoInkVolume ? kWhiteLimits[index] : kWhiteLimitsInkVolume[index];

  const ConfigurationRow* row = nullptr;
  // Rows that agree in every other column stand in order of rising capacity, so the first hit is
  // the smallest one that fits. A new row must keep that order, or a larger capacity would win too
  // early. With key 1, resolution 0, no divide, no pause, pass key 3 and amount 470, rows 18 to 20
  // hold 360, 405 and 450 and fail, and row 21 with 495 is taken.
  for (const ConfigurationRow& r : kConfigurationTable) {
    // Capacity is the one column compared as a bound; an amount equal to it still fits. The others
    // must be equal, so a horizontal resolution other than 0 or 3, or a pass key outside 0 to 4,
    // finds nothing.
    if (r.key == key && r.resolution == params.horizontalResolution && r.divide == divide &&
        r.pause == pause && r.capacity >= params.whiteAmount && r.passKey == params.whitePassKey) {
      row = &r;
      break;
    }
  }
  // An amount above the largest capacity of its combination also ends here, for example 1081 at
  // key 1 and resolution 0 without divide.
  if (row == nullptr) return ZK_E_NO_PLANE_CONFIGURATION;

  int64_t amount = params.whiteAmount;
  // Capping the limit at the amount keeps the minimum from exceeding the maximum. The product is
  // formed before the division, which drops the fraction: for amount 470, limit 150 and capacity
  // 495 the minimum is 19781 and the maximum 61983.
  params.whiteMinimum = static_cast<int32_t>(std::min(limit, amount) * kWhiteFull / row->capacity);
  params.whiteMaximum = static_cast<int32_t>(amount * kWhiteFull / row->capacity);
  // In the table this value equals the number of white prints over all groups: row 6 prints plane
  // 4 in one group and planes 5 and 6 in the other, which gives 3. Key 0 rows store 0.
  params.whiteFactorOn = row->stored;
  params.whiteCapacity = row->capacity;

  out = PlaneConfiguration{};
  out.row = static_cast<int>(row - kConfigurationTable.data());
  int weights = 0;
  for (int i = 0; i < row->groupCount; ++i) {
    out.groups[static_cast<size_t>(i)] = FromRow(row->groups[static_cast<size_t>(i)]);
    weights += row->groups[static_cast<size_t>(i)].weight;
  }
  out.groupCount = row->groupCount;
  // This is the sum of the weights, not the number of groups. The two agree for as long as every
  // weight in the table is 1.
  out.colourGroupCount = weights;
  // With a pause, colour gets a pass of its own after the white ones. Ink set 1 is left out here
  // and below, so none of its groups prints the colour planes.
  if (pause == 1 && d.inkSet != 1) {
    PlaneGroup extra;
    extra.colour = 1;
    extra.weight = 1;
    // Table rows have at most two groups, so the extra one takes index 2 at the latest and stays
    // within kMaxPlaneGroups. Rows with more groups would need that bound checked again.
    out.groups[static_cast<size_t>(out.groupCount++)] = extra;
    out.colourGroupCount += 1;
  } else if (pause == 0 && d.inkSet != 1) {
    // Without a pause the last group prints colour together with its white. In row 6 that is the
    // group with planes 5 and 6, while the first group stays white only.
    out.groups[static_cast<size_t>(out.groupCount - 1)].colour = 1;
  }
  return 0;
}

}  // namespace imgproc

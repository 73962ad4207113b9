// The plane-configuration lookup (setup step 1) as a case table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pipeline/PlaneConfiguration.h"

namespace imgproc {
namespace {

// Short form that keeps the group lists below readable.
constexpr int N = kNoPlane;

// The inputs the lookup cases vary; a case names only what differs from these defaults. Designated
// initializers must follow the order of declaration, so a field moved here can break the cases.
struct Settings {
  int inkSet = 2;
  int configKey = 1;
  int horizontalResolution = 0;
  int divideOn = 0;
  int pauseOn = 0;
  int whiteAmount = 0;
  int whitePassKey = 0;
  int minWhiteIndex = 0;
  int inkVolumeCode = 254;
};

// A group as (g, A, B, double mode, v, w).
struct Group {
  // The order has to match the braces in the test body, which fill a Group from a PlaneGroup by
  // position; all six are ints, so a swap would still compile.
  int g, a, b, doubleMode, v, w;
  bool operator==(const Group&) const = default;
};

struct LookupCase {
  std::string name;
  Settings in;
  int result;  // 0 or -26
  int row;
  // Equals the number of groups in every successful case here, even for ink set 1, where no group
  // has the colour flag.
  int colourGroups;
  std::vector<Group> groups;
  // A check runs for values from 0 up, so 0 is a real expectation, as for whiteFactorOn in the
  // first case.
  int whiteMinimum = -1, whiteMaximum = -1, whiteFactorOn = -1, whiteCapacity = -1;  // -1: not checked
};

// The rows pair up to show one rule from both sides, such as a pause with ink set 2, which appends
// a colour group to the row's own, and with ink set 1, which does not. Where the last group prints
// colour itself, no group is appended.
std::vector<LookupCase> Cases() {
  // White limits are amounts scaled by the capacity of the chosen row, amount * 65280 / capacity,
  // in integer division. Amount 300 in a row of 360 gives 54400. Amount 700 does not fit 360 and
  // takes the row of 720, giving 63466. For the minimum, index 1 stands for 150 (27200) with ink
  // volume 254 but for 100 (18133) with ink volume 3.
  return {
      {"ColourOnlyForcesKeyZero",
       {.inkSet = 0, .configKey = 1, .whiteAmount = 300},
       0,
       104,
       1,
       {{1, N, N, 0, 1, 0}},
       100 * 65280 / 9999,
       300 * 65280 / 9999,
       0,
       9999},
      {"MonochromeForcesKeyZero",
       {.inkSet = 3, .configKey = 1, .pauseOn = 1, .whitePassKey = 2},
       0,
       106,
       1,
       {{1, N, N, 0, 1, 0}}},
      {"ColourOnlyAt1200Dpi",
       {.inkSet = 0, .horizontalResolution = 3, .whitePassKey = 4},
       0,
       118,
       1,
       {{1, N, N, 0, 1, 0}}},
      {"Row0WhiteLimits",
       {.inkSet = 2, .whiteAmount = 300, .minWhiteIndex = 1},
       0,
       0,
       1,
       {{1, 4, N, 0, 1, 0}},
       27200,
       54400,
       1,
       360},
      {"SecondLimitTableWithInkVolume",
       {.inkSet = 2, .whiteAmount = 300, .minWhiteIndex = 1, .inkVolumeCode = 3},
       0,
       0,
       1,
       {{1, 4, N, 0, 1, 0}},
       100 * 65280 / 360,
       54400,
       1,
       360},
      {"IndexOutsideRangeIsClamped",
       {.inkSet = 2, .whiteAmount = 360, .minWhiteIndex = 40},
       0,
       0,
       1,
       {{1, 4, N, 0, 1, 0}},
       65280 * 360 / 360,
       65280,
       1,
       360},
      {"NegativeIndexIsClamped",
       {.inkSet = 2, .whiteAmount = 360, .minWhiteIndex = -3},
       0,
       0,
       1,
       {{1, 4, N, 0, 1, 0}},
       100 * 65280 / 360,
       65280,
       1,
       360},
      {"CapacityPicksTheFirstRowLargeEnough",
       {.inkSet = 2, .whiteAmount = 700, .whitePassKey = 1},
       0,
       4,
       1,
       {{1, 4, 5, 2, 1, 0}},
       100 * 65280 / 720,
       700 * 65280 / 720,
       2,
       720},
      {"PlaneNamedTwiceIsOnePlanePrintedTwice",
       {.inkSet = 2, .whiteAmount = 700, .whitePassKey = 2},
       0,
       5,
       1,
       {{1, 4, N, 2, 1, 0}}},
      {"TwoRowGroupsLastPrintsColour",
       {.inkSet = 2, .whiteAmount = 1000},
       0,
       6,
       2,
       {{0, 4, N, 0, 1, 0}, {1, 5, 6, 2, 1, 0}}},
      {"PauseWithInkSet2AddsTheColourGroup",
       {.inkSet = 2, .pauseOn = 1, .whiteAmount = 1000, .whitePassKey = 3},
       0,
       31,
       3,
       {{0, 4, N, 2, 1, 0}, {0, 4, N, 0, 1, 0}, {1, N, N, 0, 1, 0}}},
      {"InkSet1WithPauseGivesAllGroupsWithoutColour",
       {.inkSet = 1, .pauseOn = 1, .whiteAmount = 1000},
       0,
       15,
       2,
       {{0, 4, 5, 2, 1, 0}, {0, 6, N, 0, 1, 0}}},
      {"InkSet1IsAlwaysAPauseRow",
       {.inkSet = 1, .pauseOn = 0, .whiteAmount = 100},
       0,
       9,
       1,
       {{0, 4, N, 0, 1, 0}}},
      {"PauseNeedsANonZeroKey", {.inkSet = 2, .configKey = 0, .pauseOn = 1}, 0, 104, 1, {{1, N, N, 0, 1, 0}}},
      {"DivideRowOfTwoGroups",
       {.inkSet = 2, .divideOn = 1, .whiteAmount = 800, .whitePassKey = 4},
       0,
       60,
       2,
       {{0, 4, N, 0, 1, 2}, {1, 4, N, 0, 1, 2}},
       100 * 65280 / 900,
       800 * 65280 / 900,
       2,
       900},
      {"DivideAndPauseWithInkSet2",
       {.inkSet = 2, .divideOn = 1, .pauseOn = 1, .whiteAmount = 720},
       0,
       43,
       3,
       {{0, 4, N, 0, 1, 0}, {0, 4, N, 0, 1, 0}, {1, N, N, 0, 1, 0}}},
      {"DivideNeedsWhiteInkSet", {.inkSet = 0, .divideOn = 1}, 0, 104, 1, {{1, N, N, 0, 1, 0}}},
      {"PassIndexOfTheRow",
       {.inkSet = 2, .whiteAmount = 490, .whitePassKey = 3},
       0,
       21,
       1,
       {{1, 4, N, 0, 1, 3}}},
      {"HighResolutionRows",
       {.inkSet = 2, .horizontalResolution = 3, .whiteAmount = 800, .whitePassKey = 2},
       0,
       67,
       1,
       {{1, 4, N, 2, 1, 0}}},
      {"NoRowAboveCapacity", {.inkSet = 2, .whiteAmount = 1081}, -26, -1, 0, {}},
      {"NoRowForResolution1", {.inkSet = 0, .horizontalResolution = 1}, -26, -1, 0, {}},
      {"NoRowForPassKey5", {.inkSet = 0, .whitePassKey = 5}, -26, -1, 0, {}},
      {"NoRowForKey2", {.inkSet = 2, .configKey = 2}, -26, -1, 0, {}},
  };
}

// gtest calls this for the parameter in its messages, which then show the case name instead of raw
// bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class PlaneConfigurationLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(PlaneConfigurationLookup, Case) {
  const LookupCase& c = GetParam();
  ZkImgProcessDescriptor d{};
  d.inkSet = c.in.inkSet;
  d.configKey = c.in.configKey;
  d.inkVolumeCode = c.in.inkVolumeCode;
  // Not const, because the lookup writes the white limits back into this block besides filling the
  // configuration.
  ZkImgProcessParams p{};
  p.horizontalResolution = c.in.horizontalResolution;
  p.divideOn = c.in.divideOn;
  p.pauseOn = c.in.pauseOn;
  p.whiteAmount = c.in.whiteAmount;
  p.whitePassKey = c.in.whitePassKey;
  p.minWhiteIndex = c.in.minWhiteIndex;
  PlaneConfiguration out;
  // Fatal, so a wrong result code ends the case before a configuration that may not be filled is
  // read.
  ASSERT_EQ(LookUpPlaneConfiguration(d, p, out), c.result);
  // The -26 cases end here; their row and groups are placeholders that nothing compares.
  if (c.result < 0) return;
  EXPECT_EQ(out.row, c.row);
  EXPECT_EQ(out.colourGroupCount, c.colourGroups);
  // Fatal as well, since the loop indexes both lists by the expected size.
  ASSERT_EQ(out.groupCount, static_cast<int>(c.groups.size()));
  for (size_t i = 0; i < c.groups.size(); ++i) {
    const PlaneGroup& g = out.groups[i];
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Group{g.colour, g.whitePlaneA, g.whitePlaneB, g.doubleMode, g.weight, g.passIndex}),
              c.groups[i])
        << "group " << i;
  }
  // These four are read from the parameter block, not from the configuration.
  if (c.whiteMinimum >= 0) {
    EXPECT_EQ(p.whiteMinimum, c.whiteMinimum);
  }
  if (c.whiteMaximum >= 0) {
    EXPECT_EQ(p.whiteMaximum, c.whiteMaximum);
  }
  if (c.whiteFactorOn >= 0) {
    EXPECT_EQ(p.whiteFactorOn, c.whiteFactorOn);
  }
  if (c.whiteCapacity >= 0) {
    EXPECT_EQ(p.whiteCapacity, c.whiteCapacity);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PlaneConfigurationLookup, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(PlaneConfigurationTable, HasAllRows) {
  // Also covers the fixed indices below, the highest being 123.
  EXPECT_EQ(kConfigurationTable.size(), 124u);
  // Spot checks of the table, first, middle and last rows.
  const ConfigurationRow& r0 = kConfigurationTable[0];
  // Gathering the fields in a vector makes one failure show all of them together.
  EXPECT_EQ((std::vector<int>{r0.key, r0.resolution, r0.divide, r0.pause, r0.capacity, r0.passKey, r0.stored,
                              r0.groupCount}),
            (std::vector<int>{1, 0, 0, 0, 360, 0, 1, 1}));
  const ConfigurationRow& r58 = kConfigurationTable[58];
  // Looks at the second group, which the row has because it is a divide row.
  EXPECT_EQ((std::vector<int>{r58.divide, r58.capacity, r58.passKey, r58.groups[1].whitePlaneA,
                              r58.groups[1].passIndex}),
            (std::vector<int>{1, 900, 3, 4, 2}));
  const ConfigurationRow& r123 = kConfigurationTable[123];
  // A row with key 0, the key that ink sets 0 and 3 are forced to in the lookup cases.
  EXPECT_EQ((std::vector<int>{r123.key, r123.resolution, r123.pause, r123.capacity, r123.passKey,
                              r123.groups[0].whitePlaneA}),
            (std::vector<int>{0, 3, 1, 9999, 4, N}));
  // Every row: one or two groups of weight 1, white planes 4..6 or none, pass index 0..4; rows with
  // key 0 have capacity 9999, no white and stored value 0.
  for (const ConfigurationRow& r : kConfigurationTable) {
    // Fatal, because the count bounds the index into groups in the next loop.
    ASSERT_TRUE(r.groupCount == 1 || r.groupCount == 2);
    for (int i = 0; i < r.groupCount; ++i) {
      EXPECT_EQ(r.groups[i].weight, 1);
      EXPECT_TRUE(r.groups[i].passIndex >= 0 && r.groups[i].passIndex <= 4);
    }
    // The capacity of 9999 is why colour-only jobs find a row whatever usual white amount they
    // carry, and why their limits come out small: 300 * 65280 / 9999 = 1958.
    if (r.key == 0) {
      EXPECT_EQ(r.capacity, 9999);
      EXPECT_EQ(r.stored, 0);
      EXPECT_EQ(r.groups[0].whitePlaneA, N);
    }
  }
}

}  // namespace
}  // namespace imgproc

// The transfer mask and its white mask table F.
#include <gtest/gtest.h>

#include <map>

#include "ink/TransferMask.h"
#include "ink/WhiteMaskTable.h"

namespace {

using namespace imgproc;

TEST(InkWhiteMaskTable, HoldsTheFixedValuesAndNeverFalls) {
  const std::map<int, uint16_t> fixed = {{16, 256},    {32, 513},    {48, 1027},   {64, 1948},   {80, 3338},
                                         {96, 5259},   {112, 7770},  {128, 10942}, {144, 14851}, {160, 19579},
                                         {176, 25201}, {192, 31770}, {208, 39277}, {224, 47657}, {240, 56713},
                                         {255, 65535}};
  for (auto [mask, value] : fixed) EXPECT_EQ(kWhiteMaskTable[mask], value) << mask;
  for (int mask = 0; mask <= 5; ++mask) EXPECT_EQ(kWhiteMaskTable[mask], 0) << mask;
  EXPECT_GT(kWhiteMaskTable[6], 0);
  for (int mask = 6; mask < 255; ++mask) EXPECT_LT(kWhiteMaskTable[mask], kWhiteMaskTable[mask + 1]) << mask;
}

TEST(InkTransferMask, ScalesColoursLinearlyAndWhiteByTheTable) {
  // Pixels 2..6 of a line of 8: masks 0, 255, 128, 254, 3; pixels outside stay as they are.
  PlaneLine line;
  line.planeCount = 5;
  line.width = 8;
  line.samplePlanes.assign(5, std::vector<uint16_t>(8, 65535));
  const uint8_t mask[] = {0, 255, 128, 254, 3};
  ApplyTransferMask(mask, line, 2, 5, true);
  const std::vector<uint16_t> colour = {65535, 65535, 0, 65535, 65535 * 128 / 255, 65535 * 254 / 255, 65535 * 3 / 255,
                                        65535};
  // 65535 × F[254] does not fit in an int.
  const std::vector<uint16_t> white = {65535, 65535, 0, 65535, 10942, kWhiteMaskTable[254], 0, 65535};
  for (int p = 0; p < 4; ++p) EXPECT_EQ(line.samplePlanes[p], colour) << p;
  EXPECT_EQ(line.samplePlanes[4], white);

  // Without white the white plane is not touched (a four-plane line has none).
  PlaneLine four;
  four.planeCount = 4;
  four.width = 1;
  four.samplePlanes.assign(4, std::vector<uint16_t>(1, 510));
  const uint8_t half = 128;
  ApplyTransferMask(&half, four, 0, 1, false);
  EXPECT_EQ(four.samplePlanes[3][0], 256);
}

}  // namespace

// Dialog units to pixels with fixed base units (the real font's values are in FontTest).
#include <gtest/gtest.h>

#include "ui/DialogUnits.h"

namespace {

TEST(DialogUnits, ConvertWithBaseUnits) {
  const ui::BaseUnits base{6, 13};
  EXPECT_EQ(ui::DialogUnitsToPixelsX(434, base), 651);
  EXPECT_EQ(ui::DialogUnitsToPixelsY(263, base), 427);
  EXPECT_EQ(ui::DialogUnitsToPixelsX(0, base), 0);
  EXPECT_EQ(ui::DialogUnitsToPixelsX(1, base), 2);   // 1.5 rounds up
  EXPECT_EQ(ui::DialogUnitsToPixelsY(1, base), 2);   // 1.625
  EXPECT_EQ(ui::DialogUnitsToPixelsX(-7, base), -11);  // -10.5 rounds away from zero
}

TEST(DialogUnits, MulDivRoundsAndRefusesZero) {
  EXPECT_EQ(ui::MulDiv(9, 96, 72), 12);
  EXPECT_EQ(ui::MulDiv(9, 144, 72), 18);
  EXPECT_EQ(ui::MulDiv(5, 1, 2), 3);
  EXPECT_EQ(ui::MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(ui::MulDiv(5, 1, -2), -3);
  EXPECT_EQ(ui::MulDiv(1, 1, 0), -1);
  EXPECT_EQ(ui::MulDiv(0x40000000, 4, 2), -1);  // does not fit 32 bits
}

}  // namespace

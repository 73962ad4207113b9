// Runs the C11 user of the header (FrameFromC.c) against a printer address on the simulator.
#include <gtest/gtest.h>

#include "tests/support/SimulatedPrinter.h"

extern "C" int zubbidi_frame_from_c(const char* address);

namespace {

using FrameFromC = ZubBidi::testing::SimulatedPrinter;

TEST_F(FrameFromC, CallerCompiledAsCUsesTheFrame) {
  EXPECT_EQ(zubbidi_frame_from_c(AddressText().c_str()), 0);
}

}  // namespace

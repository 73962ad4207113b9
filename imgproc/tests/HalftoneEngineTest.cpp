/*
 * Exercises the engine from creation to destruction through its public calls: create an engine,
 * feed it input lines, then look at the packed rows, the return codes and the clean flag. The
 * helpers prefill output rows with 0x5A, so a byte that still holds 0x5A was not written. Planes 0
 * to 3 are the colour planes and plane 4 is white. Halftoning an inked line marks the engine
 * dirty, and a blank line or a reset call makes it clean again, which the parameterised tests
 * check for each method type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HalftoneTestSupport.h"
#include "halftone/HalftoneEngine.h"
#include "halftone/HalftoneEngineRecord.h"

namespace imgproc {
namespace {

using halftone_test::EngineOptions;
using halftone_test::InputLine;
using halftone_test::MakeEngine;
using halftone_test::OutputLine;

// An unknown type is not treated as a failure: the caller gets null with result 0, so null alone
// does not signal an error. Starting result at 99 proves that the call stores the 0 itself.
TEST(HalftoneEngine, TypeOutsideTheMethodsGivesTheEmptyHandleAndNoError) {
  const PlaneGroup group{1, 4, kNoPlane, 0, 1, 0};
  for (int32_t type : {7, -1, 100}) {
    int32_t result = 99;
    EXPECT_EQ(CreateHalftoneEngine(type, 0, 0, 16, 5, 0, "", &group, 1, &result), nullptr) << type;
    EXPECT_EQ(result, 0) << type;
  }
}

// Both null and the invalid handle are accepted by every call here. The halftone calls return 0
// and leave the output alone, while the reset and destroy calls each return a code of their own.
TEST(HalftoneEngine, NoEngineHandlesDoNothingOrReportTheirCodes) {
  PlaneLine in = InputLine(8, 0x8000);
  PlaneLine out = OutputLine(2);
  for (HalftoneEngine* none : {static_cast<HalftoneEngine*>(nullptr), InvalidHalftoneEngine()}) {
    EXPECT_EQ(HalftonePlanes(none, in, out, 0), 0);
    EXPECT_EQ(HalftoneColourPairA(none, in, out, 0), 0);
    EXPECT_EQ(HalftoneColourPairB(none, in, out, 0), 0);
    EXPECT_EQ(HalftoneWhitePlane(none, in, out, 0), 0);
    EXPECT_EQ(ResetHalftoneState(none), -145);
    EXPECT_EQ(ResetHalftoneStateIfDirty(none), -144);
    EXPECT_EQ(DestroyHalftoneEngine(none), -149);
  }
  EXPECT_EQ(out.bytePlanes[0][0], 0x5A);
}

// A known type whose state cannot be built yields the invalid handle, which differs from the null
// of an unknown type, and sets result to -141.
TEST(HalftoneEngine, MethodStateThatCannotBeBuiltGivesTheInvalidHandle) {
  const PlaneGroup group{1, 4, kNoPlane, 0, 1, 0};
  struct Case {
    int32_t type, width, planeCount;
  };
  // Two cases fail on the plane count (3 and 6) and two on a negative width. The negative widths
  // use types 0 and 4, so the methods without diffusion state must check their size too.
  for (const Case c : {Case{1, 16, 3}, Case{6, 16, 6}, Case{0, -1, 5}, Case{4, -8, 5}}) {
    int32_t result = 0;
    EXPECT_EQ(CreateHalftoneEngine(c.type, 0, 0, c.width, c.planeCount, 0, "", &group, 1, &result),
              InvalidHalftoneEngine());
    EXPECT_EQ(result, -141);
  }
}

// A group with first field 0 and plane 4 turns on the white switch, and one with first field 1
// turns on the colour switch. With no groups both stay 0, and creation still succeeds.
TEST(HalftoneEngine, SwitchesAndDoublingComeFromGroupsAndResolution) {
  const PlaneGroup whiteOnly{0, 4, kNoPlane, 0, 1, 0};
  const PlaneGroup colourOnly{1, kNoPlane, kNoPlane, 0, 1, 0};
  const PlaneGroup both[] = {whiteOnly, colourOnly};
  struct Case {
    const PlaneGroup* groups;
    int32_t count, resolution, raw;
    int32_t colour, white;
    bool doubled;
  };
  // Resolution 3 alone does not decide doubling: the first two cases share it, yet only the white
  // group with raw 0 is doubled.
  for (const Case c : {Case{&whiteOnly, 1, 3, 0, 0, 1, true}, Case{&colourOnly, 1, 3, 1, 1, 0, false},
                       Case{both, 2, 0, 0, 1, 1, false}, Case{nullptr, 0, 2, 0, 0, 0, false}}) {
    int32_t result = 0;
    HalftoneEngine* e = CreateHalftoneEngine(4, c.resolution, c.raw, 8, 5, 0, "", c.groups, c.count, &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(e->colourSwitch, c.colour);
    EXPECT_EQ(e->whiteSwitch, c.white);
    EXPECT_EQ(e->doubled, c.doubled);
    // A new engine starts clean, before any line has been halftoned.
    EXPECT_EQ(e->Clean(), 1);
    EXPECT_EQ(DestroyHalftoneEngine(e), 0);
  }
}

TEST(HalftoneEngine, DirectLevelsAreTheTopTwoBitsPackedFromTheMostSignificantEnd) {
  auto engine = MakeEngine({.type = 4, .width = 5});
  PlaneLine in = InputLine(5);
  // Ten bits are needed for five samples: 00 01 10 11 fill the first byte as 0x1B, and the last 11
  // lands at the top of the second as 0xC0. The third byte must stay 0x5A.
  const uint16_t samples[] = {0x3FFF, 0x4000, 0x8000, 0xC000, 0xFF00};  // levels 0 1 2 3 3
  for (int plane = 0; plane < 5; ++plane) std::copy(samples, samples + 5, in.Samples(plane));
  PlaneLine out = OutputLine(3);
  // Preset to true so that the check below proves the call clears the flag on an inked line.
  out.blank = true;
  ASSERT_EQ(HalftonePlanes(engine.get(), in, out, 0), 0);
  EXPECT_FALSE(out.blank);
  for (int plane = 0; plane < 5; ++plane) {
    EXPECT_EQ(out.bytePlanes[plane], (std::vector<uint8_t>{0b00011011, 0b11000000, 0x5A})) << plane;
  }
}

TEST(HalftoneEngine, DoubledDirectLevelsWriteEveryLevelTwice) {
  auto engine = MakeEngine({.type = 4, .width = 3, .doubled = true});
  PlaneLine in = InputLine(3, 0x8000);
  // Plane 1 differs in its last sample only. Level 2 doubled is 1010 and level 1 doubled is 0101,
  // so the second byte is 0xA0 on the other planes and 0x50 here, with the low four bits zero.
  in.Samples(1)[2] = 0x4000;
  PlaneLine out = OutputLine(3);
  ASSERT_EQ(HalftonePlanes(engine.get(), in, out, 0), 0);
  EXPECT_EQ(out.bytePlanes[0], (std::vector<uint8_t>{0xAA, 0xA0, 0x5A}));
  EXPECT_EQ(out.bytePlanes[1], (std::vector<uint8_t>{0xAA, 0x50, 0x5A}));
}

// At 13 pixels the second byte carries five dots, giving 0xF8; at 12 it carries four, giving 0xF0.
// The unused low bits must be written as zero rather than keep the 0x5A prefill.
TEST(HalftoneEngine, PartialLastBytesHoldTheirPixelsFromTheTopAndZeroBelow) {
  struct Case {
    int32_t type, width;
    std::vector<uint8_t> row;
  };
  // Full ink dots every pixel of every one-bit method.
  for (const Case& c : {Case{0, 13, {0xFF, 0xF8, 0x5A}}, Case{1, 12, {0xFF, 0xF0, 0x5A}},
                        Case{6, 12, {0xFF, 0xF0, 0x5A}}, Case{6, 13, {0xFF, 0xF8, 0x5A}}}) {
    auto engine = MakeEngine({.type = c.type, .width = c.width});
    PlaneLine in = InputLine(static_cast<size_t>(c.width), 0xFF00);
    PlaneLine out = OutputLine(3);
    ASSERT_EQ(HalftonePlanes(engine.get(), in, out, 0), 0);
    for (int plane = 0; plane < 5; ++plane) EXPECT_EQ(out.bytePlanes[plane], c.row) << c.type << " " << plane;
  }
}

// With both switches off the line still counts as processed: the blank flag is cleared and the
// engine becomes dirty, although no row changes.
TEST(HalftoneEngine, EngineWithNeitherSwitchWritesNothingButMarksTheLine) {
  auto engine = MakeEngine({.type = 1, .colour = false, .white = false});
  PlaneLine in = InputLine(16, 0x8000);
  PlaneLine out = OutputLine(2);
  out.blank = true;
  EXPECT_EQ(HalftonePlanes(engine.get(), in, out, 0), 0);
  EXPECT_FALSE(out.blank);
  EXPECT_EQ(engine->Clean(), 0);
  for (const auto& row : out.bytePlanes) EXPECT_EQ(row, std::vector<uint8_t>(2, 0x5A));
}

// The two engines see the same full-ink line, so any difference between their outputs comes from
// the switches.
TEST(HalftoneEngine, SwitchesChooseThePlanesOfHalftonePlanes) {
  auto colour = MakeEngine({.type = 0, .white = false});
  auto white = MakeEngine({.type = 0, .colour = false});
  PlaneLine in = InputLine(16, 0xFF00);
  PlaneLine colourOut = OutputLine(2), whiteOut = OutputLine(2);
  ASSERT_EQ(HalftonePlanes(colour.get(), in, colourOut, 0), 0);
  ASSERT_EQ(HalftonePlanes(white.get(), in, whiteOut, 0), 0);
  for (int plane = 0; plane < 5; ++plane) {
    const std::vector<uint8_t> dots(2, 0xFF), untouched(2, 0x5A);
    EXPECT_EQ(colourOut.bytePlanes[plane], plane < 4 ? dots : untouched) << plane;
    EXPECT_EQ(whiteOut.bytePlanes[plane], plane < 4 ? untouched : dots) << plane;
  }
}

// Runs each group call for each type and checks that planes outside the group keep their prefill.
// A group call works even on an engine whose switches are both off.
TEST(HalftoneEngine, GroupsWriteOnlyTheirOwnPlanes) {
  using Op = int32_t (*)(HalftoneEngine*, const PlaneLine&, PlaneLine&, uint32_t);
  struct Case {
    Op op;
    std::vector<int> planes;
  };
  for (int32_t type : {0, 1, 4, 6}) {
    for (const Case& c : {Case{HalftoneColourPairA, {0, 1}}, Case{HalftoneColourPairB, {2, 3}},
                          Case{HalftoneWhitePlane, {4}}}) {
      // The groups ignore the switches.
      auto engine = MakeEngine({.type = type, .colour = false, .white = false});
      PlaneLine in = InputLine(16, 0xFF00);
      PlaneLine out = OutputLine(4);
      ASSERT_EQ(c.op(engine.get(), in, out, 0), 0);
      for (int plane = 0; plane < 5; ++plane) {
        const bool mine = std::find(c.planes.begin(), c.planes.end(), plane) != c.planes.end();
        // Full ink makes the first byte 0xFF, both for eight dots and for four levels of 3, so
        // comparing with 0x5A tells written from untouched.
        EXPECT_EQ(out.bytePlanes[plane][0] != 0x5A, mine) << type << " " << plane;
      }
    }
  }
}

// Each call checks only the rows it is going to use. A refusal returns -142.
TEST(HalftoneEngine, LinesWithoutTheRowsAnOperationNeedsAreRefused) {
  auto engine = MakeEngine({.type = 6, .width = 16});
  PlaneLine good = InputLine(16, 0x8000);
  PlaneLine out = OutputLine(2);

  PlaneLine noRows;
  EXPECT_EQ(HalftonePlanes(engine.get(), noRows, out, 0), -142);
  EXPECT_EQ(HalftoneColourPairA(engine.get(), noRows, out, 0), -142);

  // Planes 0 to 3 exist but white does not, so the whole-line and white calls fail while pair B,
  // which needs planes 2 and 3, succeeds.
  auto four = CreatePlaneLines(1, 4, 16, PlaneKind::Samples);
  EXPECT_EQ(HalftonePlanes(engine.get(), four[0], out, 0), -142);
  EXPECT_EQ(HalftoneWhitePlane(engine.get(), four[0], out, 0), -142);
  EXPECT_EQ(HalftoneColourPairB(engine.get(), four[0], out, 0), 0);

  // One sample short of the engine's width is enough for a refusal.
  PlaneLine narrow = InputLine(15, 0x8000);
  EXPECT_EQ(HalftoneColourPairA(engine.get(), narrow, out, 0), -142);
  // Sixteen one-bit pixels need two bytes. The refusal must come before anything is written, hence
  // the check that the byte is still 0x5A.
  PlaneLine shortOut = OutputLine(1);
  EXPECT_EQ(HalftoneColourPairA(engine.get(), good, shortOut, 0), -142);
  EXPECT_EQ(shortOut.bytePlanes[0][0], 0x5A);

  // A four-plane engine has no white plane to halftone.
  auto colourOnly = MakeEngine({.type = 1, .width = 16, .planeCount = 4});
  // The input does hold a fifth plane here; it is the engine's own plane count that causes the
  // refusal.
  EXPECT_EQ(HalftoneWhitePlane(colourOnly.get(), good, out, 0), -142);
}

class EmptyLines : public testing::TestWithParam<int32_t> {};

// Covers the change from dirty to clean and then a repeat on an already clean engine. Both blank
// lines return 0, set the output's blank flag and leave its bytes alone.
TEST_P(EmptyLines, FirstEmptyLineAfterInkResetsAndTheNextChangesNothing) {
  auto engine = MakeEngine({.type = GetParam(), .width = 16});
  PlaneLine ink = InputLine(16, 0x6000);
  // The samples equal those of the inked line, so only the blank flag can make the engine treat
  // this line as empty.
  PlaneLine blank = InputLine(16, 0x6000);
  blank.blank = true;
  PlaneLine out = OutputLine(4);

  ASSERT_EQ(HalftonePlanes(engine.get(), ink, out, 0), 0);
  EXPECT_EQ(engine->Clean(), 0);
  for (int i = 0; i < 2; ++i) {
    PlaneLine emptyOut = OutputLine(4);
    EXPECT_EQ(HalftonePlanes(engine.get(), blank, emptyOut, 1), 0);
    EXPECT_TRUE(emptyOut.blank);
    for (const auto& row : emptyOut.bytePlanes) EXPECT_EQ(row, std::vector<uint8_t>(4, 0x5A));
    EXPECT_EQ(engine->Clean(), 1);
  }
  EXPECT_EQ(ResetHalftoneStateIfDirty(engine.get()), 0);
}

TEST_P(EmptyLines, EmptyLineOnANewEngineLeavesItClean) {
  auto engine = MakeEngine({.type = GetParam(), .width = 16});
  PlaneLine blank = InputLine(16);
  blank.blank = true;
  PlaneLine out = OutputLine(4);
  EXPECT_EQ(HalftonePlanes(engine.get(), blank, out, 0), 0);
  EXPECT_TRUE(out.blank);
  EXPECT_EQ(out.bytePlanes[0][0], 0x5A);
  EXPECT_EQ(engine->Clean(), 1);
}

// The conditional reset returns 0 whether or not there was anything to reset, so callers must read
// Clean() to learn the state. A single group call is enough to make the engine dirty.
TEST_P(EmptyLines, ResetIfDirtyFollowsTheCleanFlag) {
  auto engine = MakeEngine({.type = GetParam(), .width = 16});
  EXPECT_EQ(ResetHalftoneStateIfDirty(engine.get()), 0);
  PlaneLine ink = InputLine(16, 0x6000);
  PlaneLine out = OutputLine(4);
  ASSERT_EQ(HalftoneWhitePlane(engine.get(), ink, out, 0), 0);
  EXPECT_EQ(engine->Clean(), 0);
  EXPECT_EQ(ResetHalftoneStateIfDirty(engine.get()), 0);
  EXPECT_EQ(engine->Clean(), 1);
  ASSERT_EQ(HalftoneColourPairB(engine.get(), ink, out, 0), 0);
  EXPECT_EQ(ResetHalftoneState(engine.get()), 0);
  EXPECT_EQ(engine->Clean(), 1);
}

// Types 0 and 4 keep no residuals between lines but still have to maintain the clean flag.
INSTANTIATE_TEST_SUITE_P(Types, EmptyLines, testing::Values(0, 1, 4, 6));

}  // namespace
}  // namespace imgproc

/*
 * Checks that splitting a line into pair A, pair B and white gives correct bytes, whether the
 * groups run on separate threads or one after another. A fixture prepares one band of random lines
 * with blank runs, and each test feeds that band to two engines and compares their rows. Engines
 * keep state between lines, so both must see the same lines in the same order within a group. A
 * separate test averages many lines of one level to check that the share of dots matches the ink.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <thread>
#include <vector>

#include "HalftoneTestSupport.h"

namespace imgproc {
namespace {

using halftone_test::InputLine;
using halftone_test::MakeEngine;
using halftone_test::OutputLine;
using halftone_test::SampleSource;

struct GroupCase {
  int32_t type;
  bool doubled;
};

std::string CaseName(const testing::TestParamInfo<GroupCase>& info) {
  return "type" + std::to_string(info.param.type) + (info.param.doubled ? "_doubled" : "");
}

class HalftoneGroups : public testing::TestWithParam<GroupCase> {
 protected:
  // A width that is not a multiple of 8 leaves a partly used last byte: 203 one-bit pixels fill 25
  // bytes and 3 bits, and 406 when doubled fill 50 bytes and 6 bits.
  static constexpr size_t kWidth = 203;
  static constexpr int kLines = 40;

  void SetUp() override {
    const GroupCase c = GetParam();
    const size_t pixels = c.doubled ? 2 * kWidth : kWidth;
    // Type 4 packs two bits per pixel, the other types one, and doubling is already counted in the
    // pixels.
    bytes_ = PackedRowBytes(pixels, c.type == 4 ? 2 : 1);
    SampleSource source(static_cast<uint32_t>(31 + c.type));
    for (int line = 0; line < kLines; ++line) {
      inputs_.push_back(InputLine(kWidth));
      source.Fill(inputs_.back());
      // Empty lines in runs, as the pipeline sees them between pictures.
      inputs_.back().blank = line % 13 == 7 || line % 13 == 8;
    }
  }

  // Each engine gets its own prefilled rows. Rows of blank lines are not written, so they still
  // compare equal.
  std::vector<PlaneLine> Outputs() const {
    std::vector<PlaneLine> outputs;
    for (int line = 0; line < kLines; ++line) outputs.push_back(OutputLine(bytes_));
    return outputs;
  }

  halftone_test::EnginePtr Engine() const {
    return MakeEngine({.type = GetParam().type, .width = kWidth, .doubled = GetParam().doubled});
  }

  size_t bytes_ = 0;
  std::vector<PlaneLine> inputs_;
};

using GroupOp = int32_t (*)(HalftoneEngine*, const PlaneLine&, PlaneLine&, uint32_t);

// What one pipeline thread does: one group over every line of the band.
void RunGroup(GroupOp op, HalftoneEngine* engine, const std::vector<PlaneLine>& in,
              std::vector<PlaneLine>& out) {
  for (size_t line = 0; line < in.size(); ++line) {
    // The assertion returns from this function only, so after a failure the other groups still run
    // to their end.
    ASSERT_EQ(op(engine, in[line], out[line], static_cast<uint32_t>(line)), 0);
  }
}

// Each group must depend on nothing another group changes, so the result cannot vary with how the
// threads interleave.
TEST_P(HalftoneGroups, ThreeThreadsGiveTheBytesOfTheThreeGroupsRunInTurn) {
  auto threadedEngine = Engine();
  auto sequentialEngine = Engine();
  std::vector<PlaneLine> threaded = Outputs(), sequential = Outputs();

  // Two bands, so that state carries over from one to the next.
  for (int band = 0; band < 2; ++band) {
    // Threads copy their arguments, so the reference wrappers are needed for the group to write
    // into the shared output lines.
    std::thread a(RunGroup, HalftoneColourPairA, threadedEngine.get(), std::cref(inputs_),
                  std::ref(threaded));
    std::thread b(RunGroup, HalftoneColourPairB, threadedEngine.get(), std::cref(inputs_),
                  std::ref(threaded));
    RunGroup(HalftoneWhitePlane, threadedEngine.get(), inputs_, threaded);
    // Both threads must finish before the rows are read and before the next band begins, since
    // that band continues from their state.
    a.join();
    b.join();

    for (int line = 0; line < kLines; ++line) {
      for (GroupOp op : {HalftoneColourPairA, HalftoneColourPairB, HalftoneWhitePlane}) {
        // The same engine serves both bands, so its state moves on exactly as in the threaded one.
        // Here the groups take turns on every line rather than each running through the band.
        ASSERT_EQ(op(sequentialEngine.get(), inputs_[line], sequential[line], line), 0);
      }
    }
    for (int line = 0; line < kLines; ++line) {
      EXPECT_EQ(threaded[line].blank, inputs_[line].blank);
      EXPECT_EQ(threaded[line].bytePlanes, sequential[line].bytePlanes)
          << "band " << band << " line " << line;
    }
  }
}

// The error diffusion draws from other generators for whole lines than for groups, so only the
// stateless methods give the same bytes both ways.
class StatelessHalftoneGroups : public HalftoneGroups {};

TEST_P(StatelessHalftoneGroups, GroupsGiveTheSameBytesAsWholeLines) {
  auto groupEngine = Engine();
  auto wholeEngine = Engine();
  std::vector<PlaneLine> groups = Outputs(), whole = Outputs();
  for (int line = 0; line < kLines; ++line) {
    for (GroupOp op : {HalftoneColourPairA, HalftoneColourPairB, HalftoneWhitePlane}) {
      ASSERT_EQ(op(groupEngine.get(), inputs_[line], groups[line], line), 0);
    }
    // The line number has to match the one given to the groups, so that both engines get identical
    // arguments.
    ASSERT_EQ(HalftonePlanes(wholeEngine.get(), inputs_[line], whole[line], line), 0);
    EXPECT_EQ(groups[line].bytePlanes, whole[line].bytePlanes) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Types, HalftoneGroups,
                         testing::Values(GroupCase{0, false}, GroupCase{0, true}, GroupCase{1, false},
                                         GroupCase{1, true}, GroupCase{4, false}, GroupCase{4, true},
                                         GroupCase{6, false}, GroupCase{6, true}),
                         CaseName);

// Types 1 and 6 are left out. The derived fixture runs only its own test, not those of its base.
INSTANTIATE_TEST_SUITE_P(Types, StatelessHalftoneGroups,
                         testing::Values(GroupCase{0, false}, GroupCase{0, true}, GroupCase{4, false},
                                         GroupCase{4, true}),
                         CaseName);

// Share of dots of each plane over many lines of one constant level.
std::array<double, 5> DotShares(int32_t type, uint16_t level) {
  // 480 pixels fill exactly 60 bytes, so no unused bits enter the count, and 192 lines give 92160
  // pixels per plane.
  constexpr size_t kWidth = 480;
  constexpr int kLines = 192;
  auto engine = MakeEngine({.type = type, .width = kWidth});
  PlaneLine in = InputLine(kWidth, level);
  PlaneLine out = OutputLine(kWidth / 8);
  std::array<long, 5> dots{};
  for (int line = 0; line < kLines; ++line) {
    // A fatal assertion cannot be used here because the function returns a value.
    EXPECT_EQ(HalftonePlanes(engine.get(), in, out, static_cast<uint32_t>(line)), 0);
    for (int plane = 0; plane < 5; ++plane) {
      for (uint8_t byte : out.bytePlanes[plane]) dots[plane] += std::popcount(byte);
    }
  }
  std::array<double, 5> shares{};
  for (int plane = 0; plane < 5; ++plane)
    shares[plane] = static_cast<double>(dots[plane]) / (kWidth * kLines);
  return shares;
}

TEST(HalftoneDensity, ConstantLevelGivesItsShareOfDots) {
  struct Case {
    int32_t type;
    double tolerance;
  };
  // Type 4 is missing because its bits are levels, not dots. A tolerance of 0.005 allows about 460
  // dots either way.
  for (const Case c : {Case{0, 0.01}, Case{1, 0.005}, Case{6, 0.005}}) {
    for (uint16_t level : {0x0000, 0x0800, 0x2000, 0x5000, 0x8000, 0xB000, 0xE000, 0xFF00}) {
      const std::array<double, 5> shares = DotShares(c.type, level);
      for (int plane = 0; plane < 5; ++plane) {
        // Full ink is 65280, so 0x8000 expects a share of about 0.502 and 0xFF00 expects exactly
        // 1.
        EXPECT_NEAR(shares[plane], level / 65280.0, c.tolerance)
            << "type " << c.type << " level " << level << " plane " << plane;
      }
    }
  }
}

}  // namespace
}  // namespace imgproc

// The band flow with stand-in stages on 0, 1, 3 and 8 workers: every stage sees its lines in order
// and only once the stage before has them, the separation slots are never shared, the output and
// the caller's own first work run on the calling thread, and failures give the result of the
// stages run one after another.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "lumimgproc.h"
#include "pipeline/BandFlow.h"

namespace imgproc::test {
namespace {

constexpr int kLines = 37;
constexpr int kPlanes = 5;
constexpr int kSlots = 3;

// What the stand-in stages saw; a broken rule counts as a violation.
struct Observed {
  // Atomics can be neither copied nor moved, so the vector is built at full size and never grows.
  std::vector<std::atomic<bool>> separated = std::vector<std::atomic<bool>>(kLines);
  std::array<std::atomic<bool>, kSlots> slotBusy{};
  std::atomic<int> choked{0};
  std::array<std::atomic<int>, kPlanes> halftoned{};
  int output = 0;  // the calling thread's alone
  int callerFirstRuns = 0;  // the calling thread's alone
  std::atomic<int> violations{0};
  // Taken at construction, so an Observed must be made on the same thread that calls RunBandFlow.
  std::thread::id caller = std::this_thread::get_id();
  // No line is numbered -1, so a stage fails only where a test sets a line here.
  std::array<int, kPlanes> failAt{-1, -1, -1, -1, -1};
  int separationFailAt[2] = {-1, -1};
  int chokeFailAt = -1;
  int outputFailAt = -1;
  bool throwInOutput = false;
};

// Counts instead of asserting, because stages may run on worker threads; the tests read the total
// once the flow has returned.
void Check(Observed& o, bool rule) {
  if (!rule) ++o.violations;
}

bool Contains(int first, int end, int line) { return line >= first && line < end; }

// The lambdas hold `o` by reference, so it must outlive the run. Each stage returns a code from
// its own hundred, which tells the tests which stage failed.
BandFlow StandInFlow(Observed& o) {
  BandFlow flow;
  flow.lines = kLines;
  flow.planes = kPlanes;
  flow.separationSlots = kSlots;
  flow.separationLines = 2;
  flow.stepLines = 4;
  flow.planeErrorOrder = {4, 0, 1, 2, 3};
  flow.separate = [&o](int first, int end, int slot) {
    // The exchange claims the slot and returns its old state, so a second separation using it at
    // the same time finds true and counts as a violation.
    Check(o, slot >= 0 && slot < kSlots && !o.slotBusy[static_cast<size_t>(slot)].exchange(true));
    int result = 0;
    for (int line = first; line < end; ++line) {
      // The old value must be false, which also catches a line separated twice.
      Check(o, !o.separated[static_cast<size_t>(line)].exchange(true));
      for (int fail : o.separationFailAt) {
        if (line == fail && result == 0) result = -100 - line;
      }
    }
    o.slotBusy[static_cast<size_t>(slot)] = false;
    return result;
  };
  flow.choke = [&o](int first, int end) {
    // The range must start where the last one ended, so a gap, a repeat or a swapped order is a
    // violation.
    Check(o, first == o.choked.load() && end > first);
    for (int line = first; line < end; ++line) Check(o, o.separated[static_cast<size_t>(line)].load());
    // Returns before `choked` moves on, so a plane that took these lines anyway would break its
    // own check.
    if (Contains(first, end, o.chokeFailAt)) return -200;
    o.choked = end;
    return 0;
  };
  flow.halftone = [&o](int plane, int first, int end) {
    auto& done = o.halftoned[static_cast<size_t>(plane)];
    // Each plane advances by itself, but never past the choked lines.
    Check(o, first == done.load() && end > first && end <= o.choked.load());
    if (Contains(first, end, o.failAt[static_cast<size_t>(plane)])) return -300 - plane;
    done = end;
    return 0;
  };
  flow.output = [&o](int first, int end) {
    Check(o, std::this_thread::get_id() == o.caller && first == o.output && end > first);
    for (const auto& plane : o.halftoned) Check(o, plane.load() >= end);
    // Thrown before `output` is updated, so the count stays at 0.
    if (o.throwInOutput) throw std::runtime_error("out of memory");
    if (Contains(first, end, o.outputFailAt)) return -400;
    o.output = end;
    return 0;
  };
  flow.callerFirst = [&o] {
    Check(o, std::this_thread::get_id() == o.caller && o.output == 0);
    ++o.callerFirstRuns;
  };
  return flow;
}

class BandFlowTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // With parameter 0 the pointer stays null, and RunBandFlow is called without workers.
    if (GetParam() > 0) workers_ = std::make_unique<BandWorkers>(GetParam());
  }
  int Run(Observed& o) { return RunBandFlow(workers_.get(), StandInFlow(o)); }
  std::unique_ptr<BandWorkers> workers_;
};

TEST_P(BandFlowTest, EveryStageTakesItsLinesInOrderAfterTheStageBefore) {
  // Several bands on the same workers.
  for (int band = 0; band < 5; ++band) {
    Observed o;
    ASSERT_EQ(Run(o), 0);
    EXPECT_EQ(o.violations.load(), 0);
    EXPECT_EQ(o.choked.load(), kLines);
    for (const auto& plane : o.halftoned) EXPECT_EQ(plane.load(), kLines);
    EXPECT_EQ(o.output, kLines);
    EXPECT_EQ(o.callerFirstRuns, 1);
  }
  Observed none;
  BandFlow empty = StandInFlow(none);
  // An empty band hands over no lines, yet the caller's first work must still run once.
  empty.lines = 0;
  EXPECT_EQ(RunBandFlow(workers_.get(), empty), 0);
  EXPECT_EQ(none.output, 0);
  EXPECT_EQ(none.callerFirstRuns, 1);
}

TEST_P(BandFlowTest, TheLowestFailingSeparationLineIsTheResult) {
  Observed o;
  o.separationFailAt[0] = 21;
  o.separationFailAt[1] = 9;
  EXPECT_EQ(Run(o), -109);
  EXPECT_EQ(o.violations.load(), 0);
  EXPECT_LE(o.output, 8);
}

TEST_P(BandFlowTest, AFailingChokeOrPlaneStopsTheBand) {
  Observed choke;
  choke.chokeFailAt = 13;
  EXPECT_EQ(Run(choke), -200);
  EXPECT_EQ(choke.violations.load(), 0);
  EXPECT_LE(choke.output, 13);

  Observed plane;
  plane.failAt[3] = 30;
  // Plane 3 fails with -300 - 3.
  EXPECT_EQ(Run(plane), -303);
  EXPECT_EQ(plane.violations.load(), 0);
  EXPECT_LE(plane.output, 30);
}

TEST_P(BandFlowTest, AFailingOutputStopsOnlyTheOutput) {
  Observed o;
  o.outputFailAt = 17;
  EXPECT_EQ(Run(o), -400);
  EXPECT_EQ(o.violations.load(), 0);
  EXPECT_LE(o.output, 17);
  // The other stages finished the band.
  EXPECT_EQ(o.choked.load(), kLines);
  for (const auto& plane : o.halftoned) EXPECT_EQ(plane.load(), kLines);

  Observed thrown;
  thrown.throwInOutput = true;
  // The exception must come back as a result code, not escape from RunBandFlow.
  EXPECT_EQ(Run(thrown), ZK_E_PIPELINE_NO_MEMORY);
  EXPECT_EQ(thrown.output, 0);
}

INSTANTIATE_TEST_SUITE_P(Workers, BandFlowTest, ::testing::Values(0, 1, 3, 8),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "Workers";
                         });

TEST(BandWorkerCountTest, TheTestSettingChoosesTheCountAndZeroGoesBackToTheHardware) {
  SetBandWorkerCount(1);
  EXPECT_EQ(BandWorkerCount(), 1);
  SetBandWorkerCount(0);
  // At least 3 is expected whatever the machine. Ending on 0 also keeps the forced count of 1 from
  // reaching later tests.
  EXPECT_GE(BandWorkerCount(), 3);
}

}  // namespace
}  // namespace imgproc::test

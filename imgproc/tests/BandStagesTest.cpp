// The stages of a band on their own: the separation's failures, the planes halftoned apart on
// threads against the engine's operations run line by line, the choke ring's delay, and the direct
// separation.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "HalftoneTestSupport.h"
#include "choke/CutWhiteOutline2.h"
#include "pipeline/BandHalftoning.h"
#include "pipeline/BandSeparation.h"
#include "pipeline/ChokeRing.h"
#include "pipeline/DirectSeparation.h"
#include "lumimgproc.h"

namespace imgproc::test {
namespace {

using halftone_test::EngineOptions;
using halftone_test::MakeEngine;

TEST(BandSeparationTest, AFailingLineIsTheResultAndNoPixelsMarkTheLinesBlank) {
  // Without an ink context every line fails.
  constexpr int lines = 6;
  auto out = CreatePlaneLines(lines, 4, 8, PlaneKind::Samples);
  std::vector<uint8_t> rgb(8 * 3 * lines, 128);
  std::vector<uint8_t> grey;
  SeparationSettings settings;
  settings.width = 8;
  settings.direct = true;
  EXPECT_LT(SeparateLines(settings, rgb.data(), nullptr, 2, 5, out.get(), 0, grey), 0);
  // Neither a table nor the direct separation.
  settings.direct = false;
  EXPECT_EQ(SeparateLines(settings, rgb.data(), nullptr, 0, lines, out.get(), 1, grey),
            ZK_E_PIPELINE_INVALID_SEPARATION);
  // No pixels: the lines asked for are blank, nothing else looked at.
  EXPECT_EQ(SeparateLines(settings, nullptr, nullptr, 1, 4, out.get(), 2, grey), 0);
  for (int i = 0; i < lines; ++i) EXPECT_EQ(out[i].blank, i >= 1 && i < 4) << i;
}

// Random lines, some blank, some placeholders of the choke delay.
std::unique_ptr<PlaneLine[]> RandomLines(int count, size_t width, uint32_t seed) {
  // The same seed gives the same lines, so every mode of a halftone type sees identical input.
  auto lines = CreatePlaneLines(static_cast<size_t>(count), 5, width, PlaneKind::Samples);
  std::mt19937 random(seed);
  for (int i = 0; i < count; ++i) {
    lines[i].skip = i < 2;
    // With 30 lines this blanks 0, 1, 5, 6, 12, 17, 19, 26 and 28: a pair inside the band as well
    // as single lines.
    lines[i].blank = i < 2 || i % 7 == 5 || i % 11 == 6;
    for (auto& plane : lines[i].samplePlanes) {
      // Samples run from 0 to 4080. Blank and skipped lines get random samples too, so their flags
      // alone set them apart.
      for (auto& sample : plane) sample = static_cast<uint16_t>(random() % 4081);
    }
  }
  return lines;
}

using GroupOp = int32_t (*)(HalftoneEngine*, const PlaneLine&, PlaneLine&, uint32_t);

// What the planes of planned lines give, each plane on a thread of its own taking the band in steps
// of a few lines, against the group operations (or HalftonePlanes) run line by line. Two bands, so
// that state carries over; blank lines in between reset it.
TEST(BandHalftoningTest, PlanesOnThreadsOfTheirOwnGiveWhatTheOperationsGiveLineByLine) {
  constexpr int count = 30;
  constexpr size_t width = 64;
  struct Mode {
    bool colourThreads;
    bool white;
    std::vector<GroupOp> operations;
  };
  // The operations of a mode run in this order on the same output line and together must fill what
  // the plane threads fill for that mode.
  const Mode modes[] = {
      {true, true, {HalftoneWhitePlane, HalftoneColourPairA, HalftoneColourPairB}},
      {true, false, {HalftoneColourPairA, HalftoneColourPairB}},
      {false, true, {HalftonePlanes}},
  };
  for (int32_t type = 0; type <= 6; ++type) {
    for (bool doubleLines : {false, true}) {
      for (const Mode& mode : modes) {
        SCOPED_TRACE(testing::Message() << "type " << type << (doubleLines ? ", double lines" : "")
                                        << ", mode " << (&mode - modes));
        const EngineOptions options{type, width, type == 1, 5, true, true};
        // Two engines from the same options, since halftoning carries state from line to line and
        // the two runs must not disturb each other.
        auto planned = MakeEngine(options);
        auto serial = MakeEngine(options);
        const HalftoneStage stage{planned.get(), mode.colourThreads, mode.white, doubleLines};
        // For 64 pixels this is 32 bytes a plane.
        const size_t bytes = 2 * 2 * width / 8;
        const int outCount = doubleLines ? 2 * count : count;
        auto out = CreatePlaneLines(outCount, 5, bytes, PlaneKind::Bytes);
        auto expected = CreatePlaneLines(outCount, 5, bytes, PlaneKind::Bytes);
        std::vector<HalftoneLinePlan> plans(static_cast<size_t>(outCount));
        // Planning advances counter and the serial run advances k. Both start at 100 and must
        // agree after each band.
        uint32_t counter = 100, k = 100;
        // Engines, counters and output lines live outside this loop, so the second band starts
        // from what the first one left.
        for (int band = 0; band < 2; ++band) {
          const auto in = RandomLines(count, width, static_cast<uint32_t>(10 * type + band));
          // Planning covers the whole band before any thread starts, as the threads read the
          // plans. A failed ASSERT returns from the test, which is harmless here because no
          // joinable thread exists yet.
          ASSERT_EQ(PlanHalftoneLines(stage, in.get(), 0, count, out.get(), plans.data(), counter), 0);
          std::vector<std::thread> planes;
          // Sized before the threads start, and each thread writes its own element only, so no
          // lock is needed.
          std::vector<int> results(5, 0);
          for (int plane = 0; plane < 5; ++plane) {
            // The plane number is captured by value because the loop variable changes while the
            // thread runs.
            planes.emplace_back([&, plane] {
              // Ten steps of three lines, the last from 27 to 30. A failing step ends its plane,
              // and its code stays in results for the check after the join.
              for (int first = 0; first < count && results[plane] == 0; first += 3) {
                results[plane] = HalftonePlaneLines(stage, plane, in.get(), first, std::min(count, first + 3),
                                                    out.get(), plans.data());
              }
            });
          }
          // The results, the output lines and the engine's dirty groups may be read only once
          // every thread has finished.
          for (auto& thread : planes) thread.join();
          EXPECT_EQ(results, std::vector<int>(5, 0));

          for (int i = 0; i < count; ++i) {
            if (in[i].skip) continue;
            for (int copy = 0; copy < (doubleLines ? 2 : 1); ++copy) {
              PlaneLine& line = expected[doubleLines ? 2 * i + copy : i];
              for (GroupOp op : mode.operations) ASSERT_EQ(op(serial.get(), in[i], line, k), 0);
              // Every operation of a line gets the same k, and blank lines use none. A band has 21
              // lines that are not blank, so k goes from 100 to 121, or to 142 with double lines.
              if (!in[i].blank) ++k;
            }
          }
          EXPECT_EQ(counter, k);
          EXPECT_EQ(planned->dirtyGroups.load(), serial->dirtyGroups.load());
          for (int j = 0; j < outCount; ++j) {
            const PlaneLine& source = in[doubleLines ? j / 2 : j];
            EXPECT_EQ(out[j].skip, source.skip);
            EXPECT_EQ(out[j].blank, source.blank) << j;
            // For a blank line the flags are the whole result, so its bytes are not compared.
            if (!out[j].blank) {
              EXPECT_EQ(out[j].bytePlanes, expected[j].bytePlanes) << "band " << band << " line " << j;
            }
          }
        }
      }
    }
  }
}

// A choke that records the order of its calls.
class RecordingChoke final : public CutWhiteOutline2 {
 public:
  // The first sample of plane 0 serves as the line's number; -1 stands for a push without data.
  void Push(const PlaneLine* line) override { pushes.push_back(line != nullptr ? line->samplePlanes[0][0] : -1); }
  void Process(PlaneLine& line) override { processed.push_back(line.samplePlanes[0][0]); }
  std::vector<int> pushes, processed;
};

TEST(ChokeRingTest, LinesLeaveTheDelayRadiusLinesLaterAndTheDrainEmptiesIt) {
  BandPipeline pipeline;
  pipeline.lineWidth = 4;
  pipeline.samplePlanes = 5;
  ASSERT_EQ(CreateChokeRing(pipeline, 3), 0);
  // Three lines before, three after and the line itself: 2 * 3 + 1 slots.
  EXPECT_EQ(pipeline.ringSize, 7);
  RecordingChoke choke;
  auto in = CreatePlaneLines(1, 5, 4, PlaneKind::Samples);
  auto out = CreatePlaneLines(1, 5, 4, PlaneKind::Samples);
  std::vector<int> leaving;
  // One input and one output line serve every pass, so a number that comes out three passes later
  // must have been kept by the ring.
  for (int line = 0; line < 10; ++line) {
    in[0].blank = line == 4;
    in[0].samplePlanes[0][0] = static_cast<uint16_t>(line);
    ASSERT_EQ(PassThroughChokeRing(pipeline, choke, in[0], out[0]), 0);
    // -1 is a placeholder and -2 a blank line. Their samples are not looked at.
    leaving.push_back(out[0].skip ? -1 : out[0].blank ? -2 : out[0].samplePlanes[0][0]);
  }
  EXPECT_EQ(leaving, (std::vector<int>{-1, -1, -1, 0, 1, 2, 3, -2, 5, 6}));
  for (int k = 0; k < 3; ++k) {
    PlaneLine* slot = nullptr;
    ASSERT_EQ(DrainChokeRing(pipeline, choke, slot), 0);
    ASSERT_NE(slot, nullptr);
    leaving.push_back(slot->samplePlanes[0][0]);
  }
  // The drain is as long as the radius and gives the remaining lines in page order.
  EXPECT_EQ(std::vector<int>(leaving.end() - 3, leaving.end()), (std::vector<int>{7, 8, 9}));
  // The blank line was pushed as nothing; the drain pushes nothing three times.
  EXPECT_EQ(choke.pushes, (std::vector<int>{0, 1, 2, 3, -1, 5, 6, 7, 8, 9, -1, -1, -1}));

  // A page shorter than the delay: the drain still gives every line, and nothing else.
  BandPipeline shortPage;
  shortPage.lineWidth = 4;
  shortPage.samplePlanes = 5;
  ASSERT_EQ(CreateChokeRing(shortPage, 3), 0);
  in[0].blank = false;
  in[0].samplePlanes[0][0] = 42;
  ASSERT_EQ(PassThroughChokeRing(shortPage, choke, in[0], out[0]), 0);
  std::vector<int> drained;
  for (int k = 0; k < 3; ++k) {
    PlaneLine* slot = nullptr;
    ASSERT_EQ(DrainChokeRing(shortPage, choke, slot), 0);
    // One line and three drains: two of the calls succeed without a slot. The test does not fix
    // which ones.
    if (slot != nullptr) drained.push_back(slot->samplePlanes[0][0]);
  }
  EXPECT_EQ(drained, (std::vector<int>{42}));
}

// Each case is a single pixel. The greys 128 and 127 bracket the step from white to black, and in
// these cases white is full exactly where black is off.
TEST(DirectSeparationTest, EveryInkFullOrOff) {
  struct Case {
    uint8_t r, g, b;
    uint16_t k, y, c, m, w;
  };
  const Case cases[] = {
      {255, 255, 255, 0, 0, 0, 0, 4080},    {0, 0, 0, 4080, 0, 0, 0, 0},
      {0, 255, 255, 0, 0, 4080, 0, 4080},   {255, 0, 255, 0, 0, 0, 4080, 4080},
      {255, 255, 0, 0, 4080, 0, 0, 4080},   {128, 128, 128, 0, 0, 0, 0, 4080},
      {127, 127, 127, 4080, 0, 0, 0, 0},    {0, 100, 200, 0, 0, 4080, 0, 4080},
  };
  for (const Case& c : cases) {
    // A new line for each case, so that no sample of the case before can pass for a result.
    auto line = CreatePlaneLines(1, 5, 1, PlaneKind::Samples);
    const uint8_t rgb[3] = {c.r, c.g, c.b};
    SeparateLineDirect(rgb, 1, true, line[0]);
    // Planes 0 to 4 are read in the order k, y, c, m, w of the expected values.
    const std::vector<uint16_t> got{line[0].samplePlanes[0][0], line[0].samplePlanes[1][0],
                                    line[0].samplePlanes[2][0], line[0].samplePlanes[3][0],
                                    line[0].samplePlanes[4][0]};
    // The cast to int makes a failure print numbers; a uint8_t would print as a character.
    EXPECT_EQ(got, (std::vector<uint16_t>{c.k, c.y, c.c, c.m, c.w}))
        << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
}

}  // namespace
}  // namespace imgproc::test

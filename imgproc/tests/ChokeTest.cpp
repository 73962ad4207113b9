// The white choke against a brute-force reference: white within the full ellipse around every
// pixel without white is removed, and so is all white at the line ends, in the first lines of the
// page and around lines pushed without data.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "choke/CutWhiteOutline2Impl.h"
#include "choke/WhiteChoke.h"

namespace {

using namespace imgproc;

constexpr int kPlanes = 5;

PlaneLine MakeLine(size_t width) {
  PlaneLine line;
  line.planeCount = kPlanes;
  line.width = width;
  line.samplePlanes.assign(kPlanes, std::vector<uint16_t>(width, 0));
  return line;
}

// A page: each line has data (planes) or none.
using Page = std::vector<std::optional<PlaneLine>>;

bool InEllipse(int rx, int ry, int dx, int dy) {
  if (std::abs(dx) > rx || std::abs(dy) > ry) return false;
  const int64_t a = int64_t{rx} * rx, b = int64_t{ry} * ry;
  return a * b >= a * dy * dy + b * dx * dx;
}

Page Reference(const Page& page, int width, int rx, int ry, bool colourOnly) {
  const int m = std::max(rx, ry);
  const int n = static_cast<int>(page.size());
  Page out = page;
  for (int line = 0; line < n; ++line) {
    if (!page[line]) continue;
    for (int x = 0; x < width; ++x) {
      bool cut = x < rx || x >= width - rx || line < m;
      // Lines without data, including the m pushes that drain the page end.
      for (int p = line - m; p <= line + m && !cut; ++p) cut = p >= n || (p >= 0 && !page[p]);
      for (int dy = -ry; dy <= ry && !cut; ++dy) {
        const int other = line + dy;
        if (other < 0 || other >= n || !page[other]) continue;
        for (int dx = -rx; dx <= rx && !cut; ++dx) {
          const int ox = x + dx;
          if (ox < 0 || ox >= width) continue;
          cut = page[other]->Samples(4)[ox] == 0 && InEllipse(rx, ry, dx, dy);
        }
      }
      const PlaneLine& in = *page[line];
      const bool colour = (in.Samples(0)[x] | in.Samples(1)[x] | in.Samples(2)[x] | in.Samples(3)[x]) != 0;
      if (cut && (!colourOnly || colour)) out[line]->Samples(4)[x] = 0;
    }
  }
  return out;
}

// Drives the choke as the pipeline does: push, then process the line pushed m pushes earlier;
// at the page end m pushes without data, each followed by a process.
Page RunChoke(CutWhiteOutline2& choke, const Page& page, int m) {
  Page out = page;
  size_t pushes = 0, processed = 0;
  auto processNext = [&] {
    if (out[processed]) choke.Process(*out[processed]);
    ++processed;
  };
  for (const auto& line : page) {
    choke.Push(line ? &*line : nullptr);
    if (++pushes > static_cast<size_t>(m)) processNext();
  }
  for (int i = 0; i < m; ++i) {
    choke.Push(nullptr);
    processNext();
  }
  EXPECT_EQ(processed, page.size());
  return out;
}

Page RandomPage(std::mt19937& rng, int width, int lines, double noWhite, bool withGap) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const int gap = withGap ? lines / 2 : -1;
  Page page;
  for (int l = 0; l < lines; ++l) {
    if (l == gap) {
      page.emplace_back();
      continue;
    }
    PlaneLine line = MakeLine(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
      line.Samples(4)[x] = unit(rng) < noWhite ? 0 : static_cast<uint16_t>(1 + rng() % 65000);
      if (unit(rng) < 0.6) line.Samples(static_cast<int>(rng() % 4))[x] = static_cast<uint16_t>(1 + rng() % 4000);
    }
    page.emplace_back(std::move(line));
  }
  return page;
}

void ExpectSameWhite(const Page& actual, const Page& expected, const std::string& what) {
  for (size_t l = 0; l < expected.size(); ++l) {
    if (!expected[l]) continue;
    ASSERT_EQ(actual[l]->samplePlanes[4], expected[l]->samplePlanes[4]) << what << " line " << l;
    for (int p = 0; p < 4; ++p) ASSERT_EQ(actual[l]->samplePlanes[p], expected[l]->samplePlanes[p]) << what;
  }
}

TEST(Choke, EqualsBruteForceOnRandomMasks) {
  std::mt19937 rng(20240611);
  for (int rx = 0; rx <= 6; ++rx) {
    for (int ry = 0; ry <= 6; ++ry) {
      for (bool colourOnly : {false, true}) {
        for (int variant = 0; variant < 4; ++variant) {
          const int width = variant == 3 ? 7 : 23;
          const double noWhite = variant == 0 ? 0.03 : (variant == 1 ? 0.3 : 0.1);
          const bool gap = variant == 2;
          const Page page = RandomPage(rng, width, 26, noWhite, gap);
          CutWhiteOutline2Impl choke(static_cast<size_t>(width), rx, ry, colourOnly);
          const std::string what = "rx " + std::to_string(rx) + " ry " + std::to_string(ry) + " colour only " +
                                   std::to_string(colourOnly) + " variant " + std::to_string(variant);
          ExpectSameWhite(RunChoke(choke, page, std::max(rx, ry)), Reference(page, width, rx, ry, colourOnly),
                          what);
        }
      }
    }
  }
}

// Radii up to the highest allowed, on pages with room for an uncut middle. White-free pixels are
// sparse enough (about two per ellipse area) that some pixels keep their white and others lose it
// to one distant pixel only, where an error in the ellipse's edge shows.
TEST(Choke, EqualsBruteForceUpToTheHighestRadius) {
  std::mt19937 rng(20261217);
  constexpr int kRadii[] = {0, 1, 9, 31, kHighestChokeRadius - 1, kHighestChokeRadius};
  for (int rx : kRadii) {
    for (int ry : kRadii) {
      for (int variant = 0; variant < 3; ++variant) {
        const int m = std::max(rx, ry);
        const int width = 2 * rx + 37;
        const int lines = 2 * m + 29;
        const double area = 3.14159 * (rx + 1) * (ry + 1);
        const double noWhite = (variant == 1 ? 6.0 : 2.0) / area;
        const bool colourOnly = variant == 1;
        const Page page = RandomPage(rng, width, lines, noWhite, variant == 2);
        CutWhiteOutline2Impl choke(static_cast<size_t>(width), rx, ry, colourOnly);
        const std::string what = "rx " + std::to_string(rx) + " ry " + std::to_string(ry) + " variant " +
                                 std::to_string(variant);
        ExpectSameWhite(RunChoke(choke, page, m), Reference(page, width, rx, ry, colourOnly), what);
      }
    }
  }
}

// Runs of white and of no white some dozens of pixels long, as prints with text and white
// margins have: stretches of columns all white-free or all out of reach, beside mixed ones and
// line ends that fall inside a run.
Page RunsPage(std::mt19937& rng, int width, int lines, int meanRun) {
  Page page;
  for (int l = 0; l < lines; ++l) {
    PlaneLine line = MakeLine(static_cast<size_t>(width));
    bool white = rng() % 2 == 0;
    for (int x = 0; x < width; ++x) {
      if (rng() % static_cast<unsigned>(meanRun) == 0) white = !white;
      line.Samples(4)[x] = white ? 3000 : 0;
      line.Samples(0)[x] = x % 3 == 0 ? 0 : 500;
    }
    page.emplace_back(std::move(line));
  }
  return page;
}

TEST(Choke, EqualsBruteForceOnRunsOfWhite) {
  std::mt19937 rng(1217);
  constexpr int kRadii[] = {0, 1, 2, 3, 5, 17};
  for (int rx : kRadii) {
    for (int ry : kRadii) {
      for (int meanRun : {8, 40}) {
        for (bool colourOnly : {false, true}) {
          const int m = std::max(rx, ry);
          const int width = 2 * rx + 83;
          const Page page = RunsPage(rng, width, 2 * m + 30, meanRun);
          CutWhiteOutline2Impl choke(static_cast<size_t>(width), rx, ry, colourOnly);
          const std::string what = "rx " + std::to_string(rx) + " ry " + std::to_string(ry) + " runs " +
                                   std::to_string(meanRun) + " colour only " + std::to_string(colourOnly);
          ExpectSameWhite(RunChoke(choke, page, m), Reference(page, width, rx, ry, colourOnly), what);
        }
      }
    }
  }
}

TEST(Choke, SinglePixelWithoutWhiteCutsItsEllipseOnly) {
  // rx 2, ry 1 in a white page: the first and last two lines lose all white to the delay; the
  // others keep it but for the ellipse around (10, 4) and the two pixels at each line end.
  constexpr int kWidth = 20, kLines = 9;
  Page page;
  for (int l = 0; l < kLines; ++l) {
    PlaneLine line = MakeLine(kWidth);
    std::fill(line.samplePlanes[4].begin(), line.samplePlanes[4].end(), 4000);
    std::fill(line.samplePlanes[0].begin(), line.samplePlanes[0].end(), 1);
    page.emplace_back(std::move(line));
  }
  page[4]->Samples(4)[10] = 0;
  CutWhiteOutline2Impl choke(kWidth, 2, 1, false);
  const Page out = RunChoke(choke, page, 2);
  for (int l = 2; l < kLines - 2; ++l) {
    for (int x = 2; x < kWidth - 2; ++x) {
      const bool inside = (l == 4 && std::abs(x - 10) <= 2) || (std::abs(l - 4) == 1 && x == 10);
      EXPECT_EQ(out[l]->Samples(4)[x], inside ? 0 : 4000) << l << "," << x;
    }
    EXPECT_EQ(out[l]->Samples(4)[1], 0);
    EXPECT_EQ(out[l]->Samples(4)[kWidth - 2], 0);
  }
}

TEST(WhiteChoke, ChoosesTheVariantAndRefusesBadRadiiWithWhite) {
  struct Case {
    WhiteChokeSettings settings;
    int code;
    bool elliptic;
  };
  const Case cases[] = {
      {{1, 0, 0, 0}, 0, false},
      {{1, 2, 0, 0}, 0, true},
      {{1, 0, 3, 1}, 0, true},
      {{1, kHighestChokeRadius, kHighestChokeRadius, 0}, 0, true},
      {{0, 5, 5, 0}, 0, false},
      {{0, -1, 200, 0}, 0, false},
      {{1, -1, 2, 0}, kChokeRadiusInvalid, false},
      {{1, 2, -3, 0}, kChokeRadiusInvalid, false},
      {{1, kHighestChokeRadius + 1, 0, 0}, kChokeRadiusInvalid, false},
      {{1, 0, 100000, 0}, kChokeRadiusInvalid, false},
  };
  for (const Case& c : cases) {
    int code = 1;
    auto choke = CreateWhiteChoke(c.settings, 16, code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(choke == nullptr, c.code != 0);
    if (choke) {
      EXPECT_EQ(dynamic_cast<CutWhiteOutline2Impl*>(choke.get()) != nullptr, c.elliptic);
    }
  }
}

TEST(WhiteChoke, NullVariantPassesWhiteUnchanged) {
  int code = 0;
  auto choke = CreateWhiteChoke({1, 0, 0, 0}, 4, code);
  PlaneLine line = MakeLine(4);
  line.samplePlanes[4] = {0, 7, 0, 9};
  choke->Push(&line);
  choke->Process(line);
  EXPECT_EQ(line.samplePlanes[4], (std::vector<uint16_t>{0, 7, 0, 9}));
}

}  // namespace

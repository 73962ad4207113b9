// The extra-ink fold before the landed preview renderers: its arithmetic against the folding
// formulas, the saturation of the renderers that makes storing 255 safe, and the fold a job's
// preview is drawn with.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "DotWeights.h"
#include "ExtraInkFold.h"
#include "PlaneAmounts.h"
#include "PreviewRenderers.h"
#include "Vok8TestSupport.h"

namespace vok8family::test {
namespace {

using namespace printfile::test;
using Bytes = std::vector<uint8_t>;
using Cell = std::array<uint8_t, 8>;

// The folding formulas as written for the two sub-ink codes, in double precision with truncation.
std::array<int64_t, 3> GreenOrange(double c, double m, double y, double e1, double e2) {
  const double t = std::trunc(std::trunc(std::pow(e2 * 0.015625, 0.6666666666666666) * 64) * 0.8);
  return {static_cast<int64_t>(std::trunc(c + e1 * 0.4)), static_cast<int64_t>(std::trunc(t * 0.3 + m)),
          static_cast<int64_t>(std::trunc(t * 0.7 + e1 * 0.4 + y))};
}
std::array<int64_t, 3> Second(double c, double m, double y, double e1, double e2) {
  return {static_cast<int64_t>(std::trunc(e1 * 0.03 + c)), static_cast<int64_t>(std::trunc(e2 * 0.9 + m)),
          static_cast<int64_t>(std::trunc(e2 * 0.1 + e1 + y))};
}

std::array<uint8_t, 4> FoldOne(const Cell& cell, size_t cellSize, ExtraInkFold fold, bool extraOnly = false) {
  std::array<uint8_t, 4> out{};
  FoldExtraInkCells(cell.data(), cellSize, 1, fold, extraOnly, out.data());
  return out;
}

TEST(Vok8ExtraInkFold, AgreesWithTheFormulasAndStoresOverflowAs255) {
  for (const auto& [fold, formula] : {std::pair{ExtraInkFold::kGreenOrange, &GreenOrange},
                                      std::pair{ExtraInkFold::kSecond, &Second}}) {
    for (const uint8_t base : {uint8_t{0}, uint8_t{64}}) {
      for (int e1 = 0; e1 < 256; ++e1) {
        for (int e2 = 0; e2 < 256; ++e2) {
          const Cell cell{base, base, base, 17, static_cast<uint8_t>(e1), static_cast<uint8_t>(e2), 99, 99};
          const std::array<int64_t, 3> expected = formula(base, base, base, e1, e2);
          for (const size_t size : {size_t{6}, size_t{8}}) {
            const std::array<uint8_t, 4> got = FoldOne(cell, size, fold);
            const std::array<int32_t, 4> unclipped = FoldExtraInks(cell.data(), size, fold);
            for (size_t i = 0; i < 3; ++i) {
              ASSERT_EQ(unclipped[i], expected[i]) << i << " e1 " << e1 << " e2 " << e2;
              ASSERT_EQ(got[i], expected[i] > 255 ? 255 : expected[i]) << i << " e1 " << e1 << " e2 " << e2;
            }
            ASSERT_EQ(got[3], 17);  // K is never changed
          }
        }
      }
    }
  }
}

TEST(Vok8ExtraInkFold, WorkedCells) {
  struct Case {
    const char* name;
    Cell cell;
    size_t size;
    ExtraInkFold fold;
    bool extraOnly;
    std::array<uint8_t, 4> cmyk;
  };
  const Case cases[] = {
      {"green/orange, E2 = 64", {0, 0, 0, 0, 0, 64}, 6, ExtraInkFold::kGreenOrange, false, {0, 15, 35, 0}},
      {"green/orange, E1 = 64", {0, 0, 0, 0, 64, 0}, 6, ExtraInkFold::kGreenOrange, false, {25, 0, 25, 0}},
      {"second rule, E1 = 64", {0, 0, 0, 0, 64, 0}, 6, ExtraInkFold::kSecond, false, {1, 0, 64, 0}},
      {"eight bytes, byte 5 = 64", {0, 0, 0, 0, 0, 64, 0, 0}, 8, ExtraInkFold::kGreenOrange, false, {0, 15, 35, 0}},
      {"bytes 6 and 7 are not drawn", {10, 20, 30, 5, 0, 0, 64, 64}, 8, ExtraInkFold::kGreenOrange, false,
       {10, 20, 30, 5}},
      {"no fold ignores bytes 4 and 5", {10, 20, 30, 5, 64, 64}, 6, ExtraInkFold::kNone, false, {10, 20, 30, 5}},
      {"4-byte cells go straight through", {10, 20, 30, 5, 64, 64}, 4, ExtraInkFold::kGreenOrange, false,
       {10, 20, 30, 5}},
      {"extra only clears C, M, Y, K", {10, 20, 30, 5, 0, 64}, 6, ExtraInkFold::kGreenOrange, true, {0, 15, 35, 0}},
      {"extra only without a fold", {10, 20, 30, 5, 64, 64}, 6, ExtraInkFold::kNone, true, {0, 0, 0, 0}},
      {"extra only with 4-byte cells changes nothing", {10, 20, 30, 5}, 4, ExtraInkFold::kNone, true,
       {10, 20, 30, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldOne(c.cell, c.size, c.fold, c.extraOnly), c.cmyk) << c.name;
  }
  EXPECT_EQ(FoldOfSubInkCode(2), ExtraInkFold::kGreenOrange);
  EXPECT_EQ(FoldOfSubInkCode(3), ExtraInkFold::kSecond);
  for (const int code : {0, 1, 4, 7, -1}) EXPECT_EQ(FoldOfSubInkCode(code), ExtraInkFold::kNone) << code;
}

// Storing a folded amount above 255 as 255 is safe only because every renderer draws any amount
// above 64 as full ink: an amount of 65 gives the same pixel as 255, for each colour, with and
// without black, white and the white-only flag.
TEST(Vok8ExtraInkFold, EveryRendererDrawsAmountsAbove64AsFullInk) {
  const printfile::PreviewLineRenderer renderers[] = {
      &printfile::RenderPreviewLine1a, &printfile::RenderPreviewLine1b, &printfile::RenderPreviewLine1c,
      &printfile::RenderPreviewLine2a, &printfile::RenderPreviewLine2b, &printfile::RenderPreviewLine3,
      &printfile::RenderColorLine1,    &printfile::RenderColorLine2};
  for (size_t r = 0; r < std::size(renderers); ++r) {
    for (size_t channel = 0; channel < 3; ++channel) {
      for (const uint8_t black : {uint8_t{0}, uint8_t{1}, uint8_t{20}, uint8_t{64}}) {
        for (const uint8_t other : {uint8_t{0}, uint8_t{30}}) {
          for (const int white : {-1, 0, 32, 64}) {
            std::array<uint8_t, 4> low{other, other, other, black};
            std::array<uint8_t, 4> high = low;
            low[channel] = 65;
            high[channel] = 255;
            const uint8_t w = static_cast<uint8_t>(white < 0 ? 0 : white);
            const uint8_t* whiteBytes = white < 0 ? nullptr : &w;
            std::array<uint8_t, 4> a{}, b{};
            renderers[r](a.data(), low.data(), whiteBytes, 1, 0, 0x336699);
            renderers[r](b.data(), high.data(), whiteBytes, 1, 0, 0x336699);
            ASSERT_EQ(a, b) << "renderer " << r << " channel " << channel << " black " << int{black} << " white "
                            << white << " other " << int{other};
          }
        }
      }
    }
  }
}

// A one-section job whose first pixel holds C, M and Y of 4 dots, K 0, full white when the ink byte
// has white planes, and the extra amounts of `extraLines` full lines of raster records 0xAB-0xAE.
PrintFileBuilder FoldJob(uint8_t ink, std::array<int, 4> extraLines) {
  PrintFileBuilder job = SmallJob(ink);
  const bool white = (ink & 0x0F) != 0;
  job.GraphicsStartRecord({.white = static_cast<uint8_t>(white ? 1 : 0), .direction = 1}).Compress(0);
  // Full white under the ink, so that the colour shows.
  for (int n = 0; white && n < 8; ++n) job.RasterRaw(kCodeRasterW4chNormal, {0xFF});
  const uint16_t codes[] = {kCodeRasterC, kCodeRasterM, kCodeRasterY};
  for (const uint16_t code : codes) job.RasterRaw(code, {0x0F});
  const uint16_t extraCodes[] = {0xAB, 0xAC, 0xAD, 0xAE};
  for (size_t i = 0; i < 4; ++i) {
    for (int n = 0; n < extraLines[i]; ++n) job.RasterRaw(extraCodes[i], {0xFF});
  }
  return job.GraphicsEnd().End();
}

std::array<uint8_t, 4> FirstPixel(const CZkpFile& r) {
  const uint8_t* p = r.PreviewImage();
  return {p[0], p[1], p[2], p[3]};
}

// The amount of `lines` full lines of 1-bit bytes in one cell.
uint8_t Lines(int lines) {
  return printfile::PlaneSampleAmount(static_cast<uint16_t>(lines * printfile::kOneBitDotWeights[0xFF]));
}
uint8_t CmyAmount() { return printfile::PlaneSampleAmount(printfile::kOneBitDotWeights[0x0F]); }

// What the landed renderer the reader picks for these jobs draws for a C, M, Y, K cell: white
// planes (full white), driver byte 11 = 0 and resolution code 1 take RenderPreviewLine2b. Jobs
// without white planes take the colour-only renderer of set 2.
std::array<uint8_t, 4> Drawn(uint8_t ink, const std::array<uint8_t, 4>& cmyk) {
  std::array<uint8_t, 4> out{};
  const uint8_t white = Lines(8);
  if ((ink & 0x0F) != 0) printfile::RenderPreviewLine2b(out.data(), cmyk.data(), &white, 1, 0, 0);
  else printfile::RenderColorLine2(out.data(), cmyk.data(), nullptr, 1, 0, 0xFFFFFF);
  return out;
}

TEST(Vok8ExtraInkFold, TheJobsPreviewFoldsByItsBuild) {
  struct Case {
    const char* name;
    const ReaderBuild& reader;
    uint8_t ink;
    std::array<int, 4> extraLines;  // of 0xAB, 0xAC, 0xAD, 0xAE
    ExtraInkFold fold;              // the fold the composite is drawn with
  };
  const Case cases[] = {
      {"0x71: sub-ink code 3", ExtraColourReaderBuild(), 0x71, {8, 4, 0, 0}, ExtraInkFold::kSecond},
      {"0x51: sub-ink code 2", ExtraColourReaderBuild(), 0x51, {8, 4, 0, 0}, ExtraInkFold::kGreenOrange},
      {"0x31: six channels, no fold", ExtraColourReaderBuild(), 0x31, {8, 4, 0, 0}, ExtraInkFold::kNone},
      {"0x50: code 2 without white planes", ExtraColourReaderBuild(), 0x50, {8, 4, 0, 0}, ExtraInkFold::kGreenOrange},
      {"0xAD, 0xAE in a six-channel job draw nothing", ExtraColourReaderBuild(), 0x51, {0, 0, 8, 8},
       ExtraInkFold::kGreenOrange},
      {"0xAB, 0xAC in a four-channel job draw nothing", ExtraColourReaderBuild(), 0x11, {8, 8, 0, 0},
       ExtraInkFold::kNone},
      {"Vok8e channels 6 and 7 are not drawn", Vok8eReaderBuild(), 0x21, {0, 0, 8, 8}, ExtraInkFold::kGreenOrange},
      {"Vok8e four channels", Vok8eReaderBuild(), 0x11, {8, 8, 8, 8}, ExtraInkFold::kNone},
  };
  // The fixture's cell draws differently under each fold.
  const Cell fixture{CmyAmount(), CmyAmount(), CmyAmount(), 0, Lines(8), Lines(4)};
  std::set<std::array<uint8_t, 4>> distinct;
  for (const ExtraInkFold fold : {ExtraInkFold::kNone, ExtraInkFold::kGreenOrange, ExtraInkFold::kSecond}) {
    distinct.insert(Drawn(0x51, FoldOne(fixture, 6, fold)));
  }
  ASSERT_EQ(distinct.size(), 3u);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcome = ParseBytes(FoldJob(c.ink, c.extraLines).bytes, ParseOptions{.build = &c.reader});
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    CZkpFile& r = *outcome.reader;
    const int drawn = &c.reader == &Vok8eReaderBuild() ? r.DecodePage(r.GetImageCount(), 0, 1, 0, uint32_t{0})
                                                       : r.DecodePage(r.GetImageCount(), 0, 0, uint32_t{0});
    ASSERT_EQ(drawn, 1);
    Cell cell{CmyAmount(), CmyAmount(), CmyAmount(), 0};
    if (r.ChannelCount() > 4) {
      cell[4] = Lines(c.extraLines[0]);
      cell[5] = Lines(c.extraLines[1]);
    }
    EXPECT_EQ(FirstPixel(r), Drawn(c.ink, FoldOne(cell, r.ChannelCount(), c.fold)));
  }
}

TEST(Vok8ExtraInkFold, ExtraOnlyAndTheVok8eFoldMode) {
  // Extra-colour, code 2: with extraOnly only the folded extra inks show.
  Outcome six = ParseBytes(FoldJob(0x51, {0, 8, 0, 0}).bytes, ParseOptions{.build = &ExtraColourReaderBuild()});
  ASSERT_EQ(six.result, 0) << six.text;
  ASSERT_EQ(six.reader->DecodePage(six.reader->GetImageCount(), 0, 1, uint32_t{0}), 1);
  EXPECT_EQ(FirstPixel(*six.reader), Drawn(0x51, FoldOne({0, 0, 0, 0, 0, Lines(8)}, 6, ExtraInkFold::kGreenOrange)));

  // With four channels extraOnly changes nothing.
  Outcome four = ParseBytes(FoldJob(0x11, {8, 8, 0, 0}).bytes, ParseOptions{.build = &ExtraColourReaderBuild()});
  ASSERT_EQ(four.result, 0) << four.text;
  CZkpFile& r4 = *four.reader;
  ASSERT_EQ(r4.DecodePage(r4.GetImageCount(), 0, 1, uint32_t{0}), 1);
  const std::array<uint8_t, 4> extraOnly = FirstPixel(r4);
  ASSERT_EQ(r4.DecodePage(r4.GetImageCount(), 0, 0, uint32_t{0}), 1);
  EXPECT_EQ(extraOnly, FirstPixel(r4));
  EXPECT_EQ(extraOnly, Drawn(0x11, {CmyAmount(), CmyAmount(), CmyAmount(), 0}));

  // Vok8e: the first pair folds as green and orange only when asked; the second flag changes
  // nothing.
  Outcome e = ParseBytes(FoldJob(0x21, {0, 8, 0, 0}).bytes, ParseOptions{.build = &Vok8eReaderBuild()});
  ASSERT_EQ(e.result, 0) << e.text;
  CZkpFile& r = *e.reader;
  const Cell cell{CmyAmount(), CmyAmount(), CmyAmount(), 0, 0, Lines(8)};
  for (const int first : {0, 1}) {
    for (const int second : {0, 1}) {
      ASSERT_EQ(r.DecodePage(r.GetImageCount(), 0, first, second, uint32_t{0}), 1);
      const ExtraInkFold fold = first != 0 ? ExtraInkFold::kGreenOrange : ExtraInkFold::kNone;
      EXPECT_EQ(FirstPixel(r), Drawn(0x21, FoldOne(cell, 8, fold))) << first << second;
    }
  }
}

}  // namespace
}  // namespace vok8family::test

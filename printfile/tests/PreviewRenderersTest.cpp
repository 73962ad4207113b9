// The preview line renderers of both sets, from synthetic ink amounts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PreviewRenderers.h"
#include "PreviewTables.h"

namespace printfile {
namespace {

// Feeds rows of synthetic ink amounts to the preview line renderers and compares the pixels with
// values worked out again from the curves and the colour cube. Draw is the common path: it splits
// the Ink pixels into interleaved CMYK and a separate white row, calls one renderer and returns
// its bytes with a guard area behind them. Small helpers restate the blending formulas, and the
// tests apply them to pixels without ink, with ink, without white amounts and in the white-only
// form. The API renderers normally write four bytes a pixel with opacity last, the viewer's three.
struct Ink {
  uint8_t c = 0, m = 0, y = 0, k = 0, w = 0;
};

// Fills the output before a renderer runs; a byte that still holds this value counts as not
// written.
constexpr uint8_t kSentinel = 0xA5;

struct Rendered {
  std::vector<uint8_t> bytes;
  // True when nothing was written past `used` bytes.
  bool untouchedAfter(size_t used) const {
    for (size_t i = used; i < bytes.size(); ++i) {
      if (bytes[i] != kSentinel) return false;
    }
    return true;
  }
};

Rendered Draw(PreviewLineRenderer render, const std::vector<Ink>& pixels, bool withWhite, int whiteOnly,
             uint32_t background) {
  std::vector<uint8_t> cmyk;
  std::vector<uint8_t> white;
  for (const Ink& p : pixels) {
    cmyk.insert(cmyk.end(), {p.c, p.m, p.y, p.k});
    white.push_back(p.w);
  }
  Rendered out;
  // Room for four bytes a pixel plus 8 guard bytes. A renderer that writes three bytes a pixel
  // must also leave the rest of the four-byte area alone.
  out.bytes.assign(pixels.size() * 4 + 8, kSentinel);
  render(out.bytes.data(), cmyk.data(), withWhite ? white.data() : nullptr, pixels.size(), whiteOnly, background);
  return out;
}

struct Named {
  const char* name;
  PreviewLineRenderer render;
};
const Named kApiWhite[] = {{"1a", RenderPreviewLine1a}, {"1b", RenderPreviewLine1b}, {"1c", RenderPreviewLine1c},
                           {"2a", RenderPreviewLine2a}, {"2b", RenderPreviewLine2b}};
const Named kViewerWhite[] = {{"V1a", ViewerRenderLine1a}, {"V1b", ViewerRenderLine1b},
                              {"V1c", ViewerRenderLine1c}, {"V2a", ViewerRenderLine2a},
                              {"V2b", ViewerRenderLine2b}};

int W1(int w) { return CurveAt(kCurveW1, w); }
int ThirdCoverage(int x) { return (CurveAt(kCurveW2, x) + CurveAt(kCurveW1, x)) / 2; }
// Lays white of coverage a over the channel b. Coverage 0 leaves b and 255 gives 255; for b = 48
// and a = 128 it is 48 + 207 * 128 / 255 = 151.
int Over(int b, int a) { return b + (255 - b) * a / 255; }
// Roughly a cube root, which lifts thin white under ink: 8 becomes 32, while 64 and above stay at
// 64. The result is always a valid index into a curve of 65 entries.
int InkedIndex(int w) { return w > 64 ? 64 : std::min(64, static_cast<int>(64.0 * std::pow(w / 64.0, 0.333))); }
// Finds the colour that shows v again when laid over white with opacity a. For v = 155 and a = 200
// it is 255 - 100 * 255 / 200 = 128, and 128 * 200 / 255 + 55 is 155 again. Opacity 0 has to be
// handled first to avoid a division by zero.
int Uncomposite(int v, int a) { return a == 0 ? 255 : 255 - std::min(255, (255 - v) * 255 / a); }

// Background 0x00BBGGRR with distinct channels: blue 0x30, green 0x20, red 0x10.
constexpr uint32_t kBackground = 0x00302010;
// Pixels are stored blue first, so byte 0 is compared with 0x30. Three different values expose
// swapped channels.
constexpr int kBlue = 0x30, kGreen = 0x20, kRed = 0x10;

// Zero has to stay first, because the checks after the loops read pixel 0 as the one without
// white. 200 lies beyond the 64 at which InkedIndex stops rising.
const int kWhiteAmounts[] = {0, 1, 8, 30, 64, 200};

TEST(PreviewRenderers, NoInkIsWhiteOfTheWhiteCoverage) {
  std::vector<Ink> pixels;
  for (int w : kWhiteAmounts) pixels.push_back({.w = static_cast<uint8_t>(w)});
  for (const Named& r : kApiWhite) {
    const Rendered out = Draw(r.render, pixels, true, 0, kBackground);
    for (size_t n = 0; n < pixels.size(); ++n) {
      SCOPED_TRACE(std::string(r.name) + " w=" + std::to_string(pixels[n].w));
      EXPECT_EQ(out.bytes[n * 4 + 0], 255);
      EXPECT_EQ(out.bytes[n * 4 + 1], 255);
      EXPECT_EQ(out.bytes[n * 4 + 2], 255);
      // The API leaves the background out and reports the white coverage as opacity, whereas the
      // viewer blends it into the background itself.
      EXPECT_EQ(out.bytes[n * 4 + 3], W1(pixels[n].w));
    }
    EXPECT_EQ(out.bytes[3], 0) << "no white: transparent";
  }
  for (const Named& r : kViewerWhite) {
    const Rendered out = Draw(r.render, pixels, true, 0, kBackground);
    for (size_t n = 0; n < pixels.size(); ++n) {
      SCOPED_TRACE(std::string(r.name) + " w=" + std::to_string(pixels[n].w));
      const int a = W1(pixels[n].w);
      EXPECT_EQ(out.bytes[n * 3 + 0], Over(kBlue, a));
      EXPECT_EQ(out.bytes[n * 3 + 1], Over(kGreen, a));
      EXPECT_EQ(out.bytes[n * 3 + 2], Over(kRed, a));
    }
    EXPECT_TRUE(out.untouchedAfter(pixels.size() * 3)) << r.name;
    EXPECT_EQ(out.bytes[0], kBlue) << "no white: the background";
  }
}

TEST(PreviewRenderers, FullBlackAloneReachesTheDarkestCubeColourInSetA) {
  const uint8_t* darkest = CubeColour(32, 32, 32);
  // Black of 200 must give the same pixel as 64. The cube stores red first, hence the reversed
  // indices below.
  const std::vector<Ink> pixels = {{.k = 64, .w = 64}, {.k = 200, .w = 64}};
  for (PreviewLineRenderer render : {RenderPreviewLine1a, RenderPreviewLine1c}) {
    const Rendered out = Draw(render, pixels, true, 0, kBackground);
    for (size_t n = 0; n < 2; ++n) {
      EXPECT_EQ(out.bytes[n * 4 + 0], darkest[2]);
      EXPECT_EQ(out.bytes[n * 4 + 1], darkest[1]);
      EXPECT_EQ(out.bytes[n * 4 + 2], darkest[0]);
      EXPECT_EQ(out.bytes[n * 4 + 3], 255);
    }
  }
  const Rendered viewer = Draw(ViewerRenderLine1a, pixels, true, 0, kBackground);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(viewer.bytes[i], 0) << i;
}

// Layer kind 1: the colour-only renderers draw ink over nothing.
TEST(PreviewRenderers, ColourOnlyPictureIsOpaqueWhereDarkAndClearWhereWhite) {
  std::vector<Ink> pixels = {{}, {.k = 64}, {.c = 64, .m = 64, .y = 64, .k = 64}};
  // Cyan and magenta always add up to 64 here, so the row runs from pure magenta to pure cyan over
  // a little yellow and black.
  for (int a = 0; a <= 64; a += 8) {
    pixels.push_back({.c = static_cast<uint8_t>(a), .m = static_cast<uint8_t>(64 - a), .y = 20, .k = 3});
  }
  for (PreviewLineRenderer render : {RenderColorLine1, RenderColorLine2, RenderPreviewLine1a, RenderPreviewLine2b}) {
    const Rendered out = Draw(render, pixels, false, 0, kBackground);
    EXPECT_EQ(out.bytes[3], 0) << "no ink: transparent";
    EXPECT_GE(out.bytes[4 + 3], 240) << "full K: nearly opaque";
    EXPECT_EQ(out.bytes[8 + 3], 255) << "every ink: opaque";
    EXPECT_EQ(out.bytes[8 + 0], 0);
    // Laid over white, every pixel shows its cube colour again (to rounding).
    for (size_t n = 3; n < pixels.size(); ++n) {
      const int opacity = out.bytes[n * 4 + 3];
      EXPECT_GT(opacity, 0) << n;
      int minimum = 255;
      for (int ch = 0; ch < 3; ++ch) {
        const int shown = out.bytes[n * 4 + ch] * opacity / 255 + 255 - opacity;
        minimum = std::min(minimum, shown);
      }
      // Opacity is 255 minus the darkest channel, so that channel is stored as about 0 and shows
      // as 255 - opacity. With a darkest value of 55 the opacity is 200 and the channel shows 55
      // again; the extra 1 allows for rounding.
      EXPECT_LE(minimum, 255 - opacity + 1) << n;
    }
  }
}

TEST(PreviewRenderers, ColourOnlyValuesFromTheCube) {
  // Set A: full cyan without K is CA1[64] / 8 = level 31; set B uses CB1.
  const std::vector<Ink> pixels = {{.c = 64}, {.c = 16, .y = 32}};
  const uint8_t* v = CubeColour(kCurveCA1[64] / 8, 0, 0);
  const Rendered api = Draw(RenderColorLine1, pixels, false, 0, 0);
  const int opacity = 255 - std::min({v[0], v[1], v[2]});
  EXPECT_EQ(api.bytes[3], opacity);
  EXPECT_EQ(api.bytes[0], Uncomposite(v[2], opacity));
  EXPECT_EQ(api.bytes[1], Uncomposite(v[1], opacity));
  EXPECT_EQ(api.bytes[2], Uncomposite(v[0], opacity));

  // Just the second pixel is checked for the viewer, with cyan and yellow going through different
  // curves.
  const uint8_t* u = CubeColour(kCurveCB1[16] / 8, 0, kCurveCB2[32] / 8);
  const Rendered viewer = Draw(ViewerRenderColorLine2, pixels, false, 0, kBackground);
  // The viewer adds ink and background as darkening from 255 and stops at 0. Over blue 48, a cube
  // value of 230 leaves 23 and a value of 200 leaves 0.
  EXPECT_EQ(viewer.bytes[3], std::max(0, u[2] + kBlue - 255));
  EXPECT_EQ(viewer.bytes[4], std::max(0, u[1] + kGreen - 255));
  EXPECT_EQ(viewer.bytes[5], std::max(0, u[0] + kRed - 255));
  EXPECT_TRUE(viewer.untouchedAfter(6));
}

TEST(PreviewRenderers, WhiteOnlyOverBlackIsGreyInTheViewer) {
  std::vector<Ink> pixels;
  for (int w = 0; w <= 64; ++w) pixels.push_back({.w = static_cast<uint8_t>(w)});
  // Without ink both forms must agree, and over black the blended value is the coverage itself.
  for (int whiteOnly = 0; whiteOnly <= 1; ++whiteOnly) {
    const Rendered out = Draw(ViewerRenderLine1a, pixels, true, whiteOnly, 0);
    for (size_t n = 0; n < pixels.size(); ++n) {
      EXPECT_EQ(out.bytes[n * 3], W1(static_cast<int>(n)));
      EXPECT_EQ(out.bytes[n * 3 + 1], out.bytes[n * 3]);
      EXPECT_EQ(out.bytes[n * 3 + 2], out.bytes[n * 3]);
      if (n > 0) {
        EXPECT_GE(out.bytes[n * 3], out.bytes[(n - 1) * 3]);
      }
    }
    EXPECT_EQ(out.bytes[0], 0);
    EXPECT_EQ(out.bytes[64 * 3], 255);
  }
}

TEST(PreviewRenderers, WhiteOnlyFormOfEveryRenderer) {
  const std::vector<Ink> pixels = {{.c = 40, .m = 3, .k = 9, .w = 30}, {.y = 64, .w = 0}, {.c = 10, .w = 64}};
  for (const auto* set : {&kApiWhite, &kViewerWhite}) {
    for (const Named& r : *set) {
      const Rendered out = Draw(r.render, pixels, true, 1, kBackground);
      for (size_t n = 0; n < pixels.size(); ++n) {
        SCOPED_TRACE(std::string(r.name) + " pixel " + std::to_string(n));
        const int a = W1(pixels[n].w);
        // In this form the ink amounts have no effect, and even the API renderers write three
        // blended bytes a pixel without opacity. The pixel with full yellow and no white therefore
        // shows the plain background.
        EXPECT_EQ(out.bytes[n * 3 + 0], Over(kBlue, a));
        EXPECT_EQ(out.bytes[n * 3 + 1], Over(kGreen, a));
        EXPECT_EQ(out.bytes[n * 3 + 2], Over(kRed, a));
      }
      EXPECT_TRUE(out.untouchedAfter(pixels.size() * 3)) << r.name;
    }
  }
  for (PreviewLineRenderer render : {RenderPreviewLine3, ViewerRenderLine3}) {
    const Rendered out = Draw(render, pixels, true, 1, kBackground);
    for (size_t n = 0; n < pixels.size(); ++n) {
      // Uses the raw white amount; the lift of InkedIndex applies to inked pixels alone.
      const int a = ThirdCoverage(pixels[n].w);
      EXPECT_EQ(out.bytes[n * 3 + 0], Over(kBlue, a));
      EXPECT_EQ(out.bytes[n * 3 + 2], Over(kRed, a));
    }
    EXPECT_TRUE(out.untouchedAfter(pixels.size() * 3));
  }
  // Without white amounts: four zero bytes a pixel from the API's colour-only renderers, the
  // background itself from the viewer's.
  for (PreviewLineRenderer render : {RenderColorLine1, RenderColorLine2, RenderPreviewLine1b, RenderPreviewLine2a}) {
    const Rendered out = Draw(render, pixels, false, 1, kBackground);
    for (size_t i = 0; i < pixels.size() * 4; ++i) EXPECT_EQ(out.bytes[i], 0) << i;
    EXPECT_TRUE(out.untouchedAfter(pixels.size() * 4));
  }
  for (PreviewLineRenderer render : {ViewerRenderColorLine1, ViewerRenderColorLine2, ViewerRenderLine1c}) {
    const Rendered out = Draw(render, pixels, false, 1, kBackground);
    for (size_t n = 0; n < pixels.size(); ++n) {
      EXPECT_EQ(out.bytes[n * 3], kBlue);
      EXPECT_EQ(out.bytes[n * 3 + 1], kGreen);
      EXPECT_EQ(out.bytes[n * 3 + 2], kRed);
    }
    EXPECT_TRUE(out.untouchedAfter(pixels.size() * 3));
  }
}

// The third variant's cube levels, written out from its rule.
const uint8_t* ThirdVariantColour(const Ink& p) {
  const int kk = kCurveKCB[std::min<int>(p.k, 64)] / 4;
  // The black share is added to each ink before the lookup, and a sum above 64 goes straight to
  // level 32 instead of reading past the curve. The division is done in integers before scaling:
  // two curve values of 200 give 400 / 16 = 25, then 22 for cyan and yellow. Magenta counts the
  // second curve twice and gives 600 / 24 = 25, then 20.
  const auto cy = [](int i) { return i > 64 ? 32 : static_cast<int>(0.9 * ((kCurveB2[i] + kCurveB3[i]) / 16)); };
  const auto m = [](int i) { return i > 64 ? 32 : static_cast<int>(0.8 * ((kCurveB2[i] + 2 * kCurveB3[i]) / 24)); };
  return CubeColour(cy(p.c + kk), m(p.m + kk), cy(p.y + kk));
}

TEST(PreviewRenderers, ThirdVariantBothBranches) {
  const std::vector<Ink> pixels = {{.w = 40}, {.c = 40, .m = 12, .y = 5, .k = 2, .w = 20}};
  const int channels[3] = {kBlue, kGreen, kRed};

  const Rendered api = Draw(RenderPreviewLine3, pixels, true, 0, kBackground);
  EXPECT_EQ(api.bytes[0], 255);
  EXPECT_EQ(api.bytes[2], 255);
  EXPECT_EQ(api.bytes[3], ThirdCoverage(40));
  const uint8_t* v = ThirdVariantColour(pixels[1]);
  // The two coverages differ on purpose: the lifted index 43 sets the opacity of the ink, while
  // the raw amount 20 sets how far white covers the background that tints it.
  const int inked = ThirdCoverage(InkedIndex(20));
  const int whiteCoverage = ThirdCoverage(20);
  for (int ch = 0; ch < 3; ++ch) {
    const int g = Over(channels[ch], whiteCoverage);
    const int expected = static_cast<int>(Uncomposite(v[2 - ch], inked) * g / 255.0 + 0.5);
    EXPECT_EQ(api.bytes[4 + ch], expected) << ch;
  }
  EXPECT_EQ(api.bytes[7], inked);

  const Rendered viewer = Draw(ViewerRenderLine3, pixels, true, 0, kBackground);
  for (int ch = 0; ch < 3; ++ch) {
    EXPECT_EQ(viewer.bytes[ch], Over(channels[ch], ThirdCoverage(40))) << ch;
    // The viewer first darkens the background under the lifted coverage, then multiplies by the
    // one under the raw coverage. Adding 0.5 rounds to the nearest value.
    const int t = std::max(0, v[2 - ch] + Over(channels[ch], inked) - 255);
    const int expected = static_cast<int>(t * Over(channels[ch], whiteCoverage) / 255.0 + 0.5);
    EXPECT_EQ(viewer.bytes[3 + ch], expected) << ch;
  }
  EXPECT_TRUE(viewer.untouchedAfter(6));
}

TEST(PreviewRenderers, InkedPixelsOfTheDefaultAndBlackRenderers) {
  // Set A, one inked pixel: densities A1[c], A1[m], A2[y] at K shift KA[4] / 4 = 4.
  const Ink p{.c = 20, .m = 36, .y = 8, .k = 4, .w = 27};
  const int kk = 4;
  const int d[3] = {kCurveA1[20 + kk], kCurveA1[36 + kk], kCurveA2[8 + kk]};
  const int a = kCurveW1[static_cast<size_t>(InkedIndex(p.w))];
  // Rounds a density from 0 to 255 to the nearest of the 33 cube levels: 100 gives 13 and 255
  // gives 32.
  const auto level = [](int density) { return static_cast<int>(density * 0.125 + 0.5); };
  const uint8_t* v = CubeColour(level(d[0]), level(d[1]), level(d[2]));

  const Rendered def = Draw(RenderPreviewLine1a, {p}, true, 0, 0);
  EXPECT_EQ(def.bytes[0], Uncomposite(v[2], a));
  EXPECT_EQ(def.bytes[1], Uncomposite(v[1], a));
  EXPECT_EQ(def.bytes[2], Uncomposite(v[0], a));
  EXPECT_EQ(def.bytes[3], a);

  // White that the ink does not hide lightens the black behind it. With coverage 200 and density
  // 50, 150 remains and the result is 105, cube level 13; ink at least as dense as the coverage
  // gives 255, the darkest level.
  const auto under = [a](int density) { return 255 - std::max(0, a - density); };
  const uint8_t* u = CubeColour(level(under(d[0])), level(under(d[1])), level(under(d[2])));
  const Rendered black = Draw(RenderPreviewLine1c, {p}, true, 0, 0);
  // The cube colour is stored directly here, without Uncomposite, because it is already the colour
  // over black.
  EXPECT_EQ(black.bytes[0], u[2]);
  EXPECT_EQ(black.bytes[1], u[1]);
  EXPECT_EQ(black.bytes[2], u[0]);
  EXPECT_EQ(black.bytes[3], a);

  const Rendered viewerDefault = Draw(ViewerRenderLine1a, {p}, true, 0, kBackground);
  EXPECT_EQ(viewerDefault.bytes[0], std::max(0, v[2] + Over(kBlue, a) - 255));
  EXPECT_EQ(viewerDefault.bytes[2], std::max(0, v[0] + Over(kRed, a) - 255));
  const Rendered viewerBlack = Draw(ViewerRenderLine1c, {p}, true, 0, kBackground);
  // Each product is divided separately, and joining them could change the result by one: for 100,
  // coverage 128 and blue 48 this gives 50 + 23 = 73, a single division 74.
  EXPECT_EQ(viewerBlack.bytes[0], u[2] * a / 255 + kBlue * (255 - a) / 255);
  EXPECT_EQ(viewerBlack.bytes[2], u[0] * a / 255 + kRed * (255 - a) / 255);
}

}  // namespace
}  // namespace printfile

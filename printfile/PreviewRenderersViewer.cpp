// The viewer's preview renderers: blue, green and red already laid over the background colour
// the user chose, three bytes a pixel.
#include "PreviewPixels.h"
#include "PreviewRenderers.h"

namespace printfile {
namespace {

using namespace preview;
// Not the only place that fixes the tables: the look-ups below also name kCurveW1 directly and
// reach kColourCube through the three-argument CubeColour, so a change of set has to cover those
// too.
constexpr const PreviewTableSet& kSet = kVokProTables;

// The casts keep only the low eight bits, so callers have to bring each channel into 0..255 first.
void Put(uint8_t* out, int blue, int green, int red) {
  out[0] = static_cast<uint8_t>(blue);
  out[1] = static_cast<uint8_t>(green);
  out[2] = static_cast<uint8_t>(red);
}

// Used where no ink is drawn, and for every pixel when only white is wanted.
void PutWhiteOver(uint8_t* out, const Channels& b, int a) {
  Put(out, WhiteOver(b.blue, a), WhiteOver(b.green, a), WhiteOver(b.red, a));
}

// The cube colour seen through white of coverage a: ink over the white over the background.
void PutInkOverWhite(uint8_t* out, const uint8_t* v, const Channels& b, int a) {
  // Ink takes 255 - value away from the ground it lies on. On a ground of 100, value 200 gives 45
  // and value 255 leaves 100; value 100 gives -55, which the clamp turns into 0 where the cast
  // alone would store 201.
  const auto one = [a](int value, int background) { return std::max(0, value + WhiteOver(background, a) - 255); };
  Put(out, one(v[2], b.blue), one(v[1], b.green), one(v[0], b.red));
}

// On a black background the colour is mixed with the background by the coverage.
void PutMixed(uint8_t* out, const uint8_t* v, const Channels& b, int a) {
  // Each product is divided and truncated on its own, so the sum can fall one short: value 100
  // over background 100 at coverage 128 gives 50 + 49 = 99. With a in 0..255 the weights add up to
  // 255 and the sum cannot pass 255.
  const auto one = [a](int value, int background) { return value * a / 255 + background * (255 - a) / 255; };
  Put(out, one(v[2], b.blue), one(v[1], b.green), one(v[0], b.red));
}

// Used when there are no white amounts, so ink lies directly on the background. A whiteOnly
// request then has nothing to draw and yields the plain background.
template <ColourOnlySet S>
void RenderColourOnly(uint8_t* out, const uint8_t* cmyk, size_t count, int whiteOnly, uint32_t background) {
  const Channels b = BackgroundChannels(background);
  for (size_t n = 0; n < count; ++n, out += 3, cmyk += 4) {
    if (whiteOnly != 0) {
      Put(out, b.blue, b.green, b.red);
      continue;
    }
    const Levels l = ColourOnlyLevels<kSet, S>(cmyk);
    const uint8_t* v = CubeColour(l.c, l.m, l.y);
    // The same subtraction as in PutInkOverWhite, with the bare background as ground: on a black
    // background every channel ends at 0.
    Put(out, std::max(0, v[2] + b.blue - 255), std::max(0, v[1] + b.green - 255), std::max(0, v[0] + b.red - 255));
  }
}

template <DensitySet S, bool OnBlack>
void Render(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
            uint32_t background) {
  // A and A09 share colour-only set A; the reduced set has no colour-only counterpart of its own
  // here.
  constexpr ColourOnlySet fallback = S == DensitySet::B ? ColourOnlySet::B : ColourOnlySet::A;
  if (white == nullptr) {
    RenderColourOnly<fallback>(out, cmyk, count, whiteOnly, background);
    return;
  }
  const Channels b = BackgroundChannels(background);
  const auto& inked = InkedWhiteIndexTable();
  const auto& nineTenths = NineTenthsTable();
  for (size_t n = 0; n < count; ++n, out += 3, cmyk += 4) {
    const Densities d = DensitiesOf<kSet, S>(cmyk, nineTenths);
    // Pixels without ink take their coverage from the white amount itself, while inked ones go
    // through InkedWhiteIndex first. White-only drawing uses the first path even where there is
    // ink.
    if (whiteOnly != 0 || d.Zero()) {
      PutWhiteOver(out, b, WhiteCurve<kSet>(white[n]));
      continue;
    }
    // Indexed without the full-ink check of CurveAt, so the index has to stay within the curve's
    // 65 entries, 0..64.
    const int a = kCurveW1[InkedWhiteIndex(inked, white[n])];
    if constexpr (OnBlack) {
      // The densities are adjusted for the white coverage before they become cube levels, and the
      // same coverage then weights the mix. At coverage 0 PutMixed returns the background alone,
      // whatever the ink.
      const Levels l = LevelsOf(UnderWhite(d, a));
      PutMixed(out, CubeColour(l.c, l.m, l.y), b, a);
    } else {
      const Levels l = LevelsOf(d);
      PutInkOverWhite(out, CubeColour(l.c, l.m, l.y), b, a);
    }
  }
}

}  // namespace

void ViewerRenderLine1a(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background) {
  Render<DensitySet::A, false>(out, cmyk, white, count, whiteOnly, background);
}

void ViewerRenderLine1b(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background) {
  Render<DensitySet::A09, true>(out, cmyk, white, count, whiteOnly, background);
}

void ViewerRenderLine1c(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background) {
  Render<DensitySet::A, true>(out, cmyk, white, count, whiteOnly, background);
}

void ViewerRenderLine2a(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background) {
  Render<DensitySet::B, false>(out, cmyk, white, count, whiteOnly, background);
}

void ViewerRenderLine2b(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background) {
  Render<DensitySet::B, true>(out, cmyk, white, count, whiteOnly, background);
}

// Has its own loop because its levels and coverage come from the third variant's functions, and
// because it decides whether a pixel is inked from the cube colour, not from the densities.
void ViewerRenderLine3(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                       uint32_t background) {
  if (white == nullptr) {
    RenderColourOnly<ColourOnlySet::B>(out, cmyk, count, whiteOnly, background);
    return;
  }
  const Channels b = BackgroundChannels(background);
  const auto& inked = InkedWhiteIndexTable();
  for (size_t n = 0; n < count; ++n, out += 3, cmyk += 4) {
    const int w = white[n];
    const int whiteCoverage = ThirdVariantCoverage<kSet>(w);
    const Levels l = ThirdVariantLevels<kSet>(cmyk);
    const uint8_t* v = CubeColour(l.c, l.m, l.y);
    if (whiteOnly != 0 || IsWhite(v)) {
      PutWhiteOver(out, b, whiteCoverage);
      continue;
    }
    // A second coverage, for the ink step only; whiteCoverage, from the unconverted amount, is
    // still needed for the tint below.
    const int a = ThirdVariantCoverage<kSet>(InkedWhiteIndex(inked, w));
    const auto one = [&](int value, int background) {
      // The background enters twice: first as the ground the ink is subtracted from, at coverage
      // a, then as a factor at whiteCoverage. The clamp comes before the product, so a negative
      // difference cannot reach it.
      const int t = std::max(0, value + WhiteOver(background, a) - 255);
      return RoundedOf255(t * WhiteOver(background, whiteCoverage));
    };
    Put(out, one(v[2], b.blue), one(v[1], b.green), one(v[0], b.red));
  }
}

// The white amounts are ignored, but the parameter stays so that the function fits
// PreviewRendererSet.
void ViewerRenderColorLine1(uint8_t* out, const uint8_t* cmyk, const uint8_t* /*white*/, size_t count,
                            int whiteOnly, uint32_t background) {
  RenderColourOnly<ColourOnlySet::A>(out, cmyk, count, whiteOnly, background);
}

void ViewerRenderColorLine2(uint8_t* out, const uint8_t* cmyk, const uint8_t* /*white*/, size_t count,
                            int whiteOnly, uint32_t background) {
  RenderColourOnly<ColourOnlySet::B>(out, cmyk, count, whiteOnly, background);
}

const PreviewRendererSet& ViewerPreviewRenderers() {
  // The order has to match that of ApiPreviewRenderers, since both fill the same structure by
  // position.
  static constexpr PreviewRendererSet set{&ViewerRenderLine1a, &ViewerRenderLine1b, &ViewerRenderLine1c,
                                          &ViewerRenderLine2a, &ViewerRenderLine2b, &ViewerRenderLine3,
                                          &ViewerRenderColorLine1, &ViewerRenderColorLine2};
  return set;
}

}  // namespace printfile

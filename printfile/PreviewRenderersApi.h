// The printer API library's preview renderers over a table set: blue, green, red and an opacity
// byte that is the white coverage, so that the picture can be laid over any background later.
// Every model's kernels are these renderers over its own tables.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "PreviewPixels.h"

namespace printfile::preview {

inline void PutPixel(uint8_t* out, int blue, int green, int red, int opacity) {
  out[0] = static_cast<uint8_t>(blue);
  out[1] = static_cast<uint8_t>(green);
  out[2] = static_cast<uint8_t>(red);
  out[3] = static_cast<uint8_t>(opacity);
}

template <const PreviewTableSet& T>
void PutWhiteOnly(uint8_t* out, const uint8_t* white, size_t count, uint32_t background) {
  const Channels b = BackgroundChannels(background);
  for (size_t n = 0; n < count; ++n, out += 3) {
    const int a = WhiteCurve<T>(white[n]);
    out[0] = static_cast<uint8_t>(WhiteOver(b.blue, a));
    out[1] = static_cast<uint8_t>(WhiteOver(b.green, a));
    out[2] = static_cast<uint8_t>(WhiteOver(b.red, a));
  }
}

// The renderers of inked pixels over white. The default ones take the cube colour back from
// white by the coverage; on a black background ink without white under it darkens instead.
template <const PreviewTableSet& T, DensitySet S, bool OnBlack>
void RenderOverWhite(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count) {
  const auto& inked = InkedWhiteIndexTable();
  const auto& nineTenths = NineTenthsTable();
  for (size_t n = 0; n < count; ++n, out += 4, cmyk += 4) {
    const Densities d = DensitiesOf<T, S>(cmyk, nineTenths);
    if (d.Zero()) {
      PutPixel(out, 255, 255, 255, WhiteCurve<T>(white[n]));
      continue;
    }
    const int a = (*T.white)[static_cast<size_t>(InkedWhiteIndex(inked, white[n]))];
    if constexpr (OnBlack) {
      const uint8_t* v = CubeColourOf<T>(LevelsOf(UnderWhite(d, a)));
      PutPixel(out, v[2], v[1], v[0], a);
    } else {
      const uint8_t* v = CubeColourOf<T>(LevelsOf(d));
      PutPixel(out, Uncomposite(v[2], a), Uncomposite(v[1], a), Uncomposite(v[0], a), a);
    }
  }
}
template <const PreviewTableSet& T, DensitySet S>
void RenderDefault(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count) {
  RenderOverWhite<T, S, false>(out, cmyk, white, count);
}
template <const PreviewTableSet& T, DensitySet S>
void RenderOnBlack(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count) {
  RenderOverWhite<T, S, true>(out, cmyk, white, count);
}

template <const PreviewTableSet& T, ColourOnlySet S>
void RenderColourOnly(uint8_t* out, const uint8_t* cmyk, size_t count, int whiteOnly) {
  if (whiteOnly != 0) {
    std::fill(out, out + count * 4, uint8_t{0});
    return;
  }
  for (size_t n = 0; n < count; ++n, out += 4, cmyk += 4) {
    const uint8_t* v = CubeColourOf<T>(ColourOnlyLevels<T, S>(cmyk));
    const int opacity = 255 - std::min({v[0], v[1], v[2]});
    PutPixel(out, Uncomposite(v[2], opacity), Uncomposite(v[1], opacity), Uncomposite(v[0], opacity), opacity);
  }
}

// Dispatch shared by the renderers with white: white alone, colour alone, or both.
template <const PreviewTableSet& T, ColourOnlySet Fallback, typename Body>
void RenderWithWhite(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                     uint32_t background, Body body) {
  if (white == nullptr) {
    RenderColourOnly<T, Fallback>(out, cmyk, count, whiteOnly);
  } else if (whiteOnly != 0) {
    PutWhiteOnly<T>(out, white, count, background);
  } else {
    body(out, cmyk, white, count);
  }
}

// The third variant: the colour tinted by the background seen through the white.
template <const PreviewTableSet& T>
void RenderThirdVariant(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background) {
  // Chosen only when white amounts exist; without them it draws as the other set-B renderers do.
  if (white == nullptr) {
    RenderColourOnly<T, ColourOnlySet::B>(out, cmyk, count, whiteOnly);
    return;
  }
  const auto& inked = InkedWhiteIndexTable();
  const Channels b = BackgroundChannels(background);
  for (size_t n = 0; n < count; ++n, cmyk += 4) {
    const int w = white[n];
    const int whiteCoverage = ThirdVariantCoverage<T>(w);
    const int gBlue = WhiteOver(b.blue, whiteCoverage);
    const int gGreen = WhiteOver(b.green, whiteCoverage);
    const int gRed = WhiteOver(b.red, whiteCoverage);
    if (whiteOnly != 0) {
      out[0] = static_cast<uint8_t>(gBlue);
      out[1] = static_cast<uint8_t>(gGreen);
      out[2] = static_cast<uint8_t>(gRed);
      out += 3;
      continue;
    }
    const uint8_t* v = CubeColourOf<T>(ThirdVariantLevels<T>(cmyk));
    if (IsWhite(v)) {
      PutPixel(out, 255, 255, 255, whiteCoverage);
    } else {
      const int a = ThirdVariantCoverage<T>(InkedWhiteIndex(inked, w));
      PutPixel(out, RoundedOf255(Uncomposite(v[2], a) * gBlue), RoundedOf255(Uncomposite(v[1], a) * gGreen),
               RoundedOf255(Uncomposite(v[0], a) * gRed), a);
    }
    out += 4;
  }
}

}  // namespace printfile::preview

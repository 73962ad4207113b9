// The printer API library's preview renderers over the Vok pro tables.
#include "PreviewRenderersApi.h"

#include "PreviewRenderers.h"

namespace printfile {
namespace {

using namespace preview;
// Bound as a template argument in the functions below, which works because kVokProTables has
// static storage.
constexpr const PreviewTableSet& kSet = kVokProTables;

}  // namespace

// The bytes written per pixel depend on the mode: three when white is given and whiteOnly is set,
// four otherwise, so count * 4 bytes hold either. The background is read only in the three-byte
// case.
void RenderPreviewLine1a(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background) {
  RenderWithWhite<kSet, ColourOnlySet::A>(out, cmyk, white, count, whiteOnly, background,
                                          RenderDefault<kSet, DensitySet::A>);
}

// Differs from 1c only in taking density set A09; without white both fall back to colour-only set
// A.
void RenderPreviewLine1b(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background) {
  RenderWithWhite<kSet, ColourOnlySet::A>(out, cmyk, white, count, whiteOnly, background,
                                          RenderOnBlack<kSet, DensitySet::A09>);
}

// Unlike 1a, the densities pass through UnderWhite before the cube look-up, and the cube bytes are
// stored without Uncomposite.
void RenderPreviewLine1c(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background) {
  RenderWithWhite<kSet, ColourOnlySet::A>(out, cmyk, white, count, whiteOnly, background,
                                          RenderOnBlack<kSet, DensitySet::A>);
}

void RenderPreviewLine2a(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background) {
  RenderWithWhite<kSet, ColourOnlySet::B>(out, cmyk, white, count, whiteOnly, background,
                                          RenderDefault<kSet, DensitySet::B>);
}

void RenderPreviewLine2b(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background) {
  RenderWithWhite<kSet, ColourOnlySet::B>(out, cmyk, white, count, whiteOnly, background,
                                          RenderOnBlack<kSet, DensitySet::B>);
}

// Bypasses RenderWithWhite because the background tints inked pixels here, and the body called
// there receives no background.
void RenderPreviewLine3(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background) {
  RenderThirdVariant<kSet>(out, cmyk, white, count, whiteOnly, background);
}

// With whiteOnly set, count * 4 zero bytes are written. Otherwise opacity is 255 less the smallest
// cube channel: 255, 200, 55 gives 200.
void RenderColorLine1(uint8_t* out, const uint8_t* cmyk, const uint8_t* /*white*/, size_t count, int whiteOnly,
                      uint32_t /*background*/) {
  RenderColourOnly<kSet, ColourOnlySet::A>(out, cmyk, count, whiteOnly);
}

void RenderColorLine2(uint8_t* out, const uint8_t* cmyk, const uint8_t* /*white*/, size_t count, int whiteOnly,
                      uint32_t /*background*/) {
  RenderColourOnly<kSet, ColourOnlySet::B>(out, cmyk, count, whiteOnly);
}

const PreviewRendererSet& ApiPreviewRenderers() {
  // Filled by position: the eight functions share one signature, so the compiler would accept two
  // swapped entries.
  static constexpr PreviewRendererSet set{&RenderPreviewLine1a, &RenderPreviewLine1b, &RenderPreviewLine1c,
                                          &RenderPreviewLine2a, &RenderPreviewLine2b, &RenderPreviewLine3,
                                          &RenderColorLine1,    &RenderColorLine2};
  return set;
}

}  // namespace printfile

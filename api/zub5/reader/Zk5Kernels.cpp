// The Zub5 kernels as the shared renderers over the Zub5 table set, and their choice.
#include "Zk5Kernels.h"

#include "PreviewRenderersApi.h"
#include "Zub5PreviewTables.h"

namespace zub5 {
namespace {

using namespace printfile::preview;
// Binds the shared preview renderers to the Zub5 tables and decides which of them a page gets. The
// renderers are templates over the table set, so a kernel here only fixes that set and a tone
// variant at compile time. The white opacity and shade kernels go through WithWhite, which pairs
// their body with the colour-only set of the same resolution. ChooseKernel draws nothing: it
// returns an id, and the caller runs the matching function.
constexpr const printfile::PreviewTableSet& kSet = kZub5Tables;

template <ColourOnlySet Fallback, typename Body>
void WithWhite(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, Body body) {
  RenderWithWhite<kSet, Fallback>(out, cmyk, white, count, 0, 0, body);
}

}  // namespace

// Takes a white plane only to keep the Zk5Kernel signature.
void RenderColorOnly600(uint8_t* out, const uint8_t* cmyk, const uint8_t* /*white*/, size_t count) {
  RenderColourOnly<kSet, ColourOnlySet::A>(out, cmyk, count, 0);
}

void RenderColorOnly1200(uint8_t* out, const uint8_t* cmyk, const uint8_t* /*white*/, size_t count) {
  RenderColourOnly<kSet, ColourOnlySet::B>(out, cmyk, count, 0);
}

void RenderWhiteOpacity600(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count) {
  WithWhite<ColourOnlySet::A>(out, cmyk, white, count, RenderDefault<kSet, DensitySet::A>);
}

void RenderWhiteOpacity1200(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count) {
  WithWhite<ColourOnlySet::B>(out, cmyk, white, count, RenderDefault<kSet, DensitySet::B>);
}

void RenderWhiteShade600(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count) {
  WithWhite<ColourOnlySet::A>(out, cmyk, white, count, RenderOnBlack<kSet, DensitySet::A>);
}

void RenderWhiteShade600Dim(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count) {
  WithWhite<ColourOnlySet::A>(out, cmyk, white, count, RenderOnBlack<kSet, DensitySet::A09>);
}

void RenderWhiteShade1200(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count) {
  WithWhite<ColourOnlySet::B>(out, cmyk, white, count, RenderOnBlack<kSet, DensitySet::B>);
}

// The extra garment argument keeps this one from fitting Zk5Kernel, so it has to be called by
// name.
void RenderGarmentTint1200(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, uint32_t garment) {
  RenderThirdVariant<kSet>(out, cmyk, white, count, 0, garment);
}

KernelId ChooseKernel(const KernelChoice& choice) {
  // A vertical resolution other than 1200 falls to the 600 kernels.
  const bool high = choice.yResolution == 1200;
  const bool white = choice.whitePlane && choice.planeMode != 1;
  if (!white) return high ? KernelId::ColorOnly1200 : KernelId::ColorOnly600;
  if (choice.planeMode != 2 || !choice.whiteShade) return high ? KernelId::WhiteOpacity1200 : KernelId::WhiteOpacity600;
  // A nonzero byte 12 acts by resolution: the garment tint at 1200, the dimmed shade at 600.
  if (choice.driverByte12 != 0) return high ? KernelId::GarmentTint1200 : KernelId::WhiteShade600Dim;
  return high ? KernelId::WhiteShade1200 : KernelId::WhiteShade600;
}

}  // namespace zub5

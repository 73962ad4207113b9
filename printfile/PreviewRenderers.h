// The preview line renderers: they turn ink amounts (C, M, Y, K four bytes a pixel, white one byte
// a pixel, each 0..64) into simulated colour. The printer API library's set writes blue, green,
// red and an opacity (the white coverage); the viewer's set writes blue, green and red already
// laid over a background colour 0x00BBGGRR. With the white-only flag they draw the white alone.
#pragma once

#include <cstddef>
#include <cstdint>

namespace printfile {

using PreviewLineRenderer = void (*)(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count,
                                     int whiteOnly, uint32_t background);

// The renderers one build chooses from, by resolution code, preview variant and background.
struct PreviewRendererSet {
  PreviewLineRenderer line1a;  // set A
  PreviewLineRenderer line1b;  // set A, M and Y at 0.9, black background
  PreviewLineRenderer line1c;  // set A, black background
  PreviewLineRenderer line2a;  // set B
  PreviewLineRenderer line2b;  // set B, black background
  PreviewLineRenderer line3;   // set B, black background, preview variant
  PreviewLineRenderer colorLine1;  // set A without white amounts
  PreviewLineRenderer colorLine2;  // set B without white amounts
};

const PreviewRendererSet& ApiPreviewRenderers();
const PreviewRendererSet& ViewerPreviewRenderers();

// The printer API library's renderers (4 bytes a pixel; 3 with the white-only flag).
void RenderPreviewLine1a(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background);
void RenderPreviewLine1b(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background);
void RenderPreviewLine1c(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background);
void RenderPreviewLine2a(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background);
void RenderPreviewLine2b(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                         uint32_t background);
void RenderPreviewLine3(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background);
// Without white amounts (`white` is ignored): colour-only curves of set A (1) or set B (2).
void RenderColorLine1(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                      uint32_t background);
void RenderColorLine2(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                      uint32_t background);
// The names other model builds use for the colour-only renderers.
inline constexpr PreviewLineRenderer RenderPreviewLineCmyk1 = &RenderColorLine1;
inline constexpr PreviewLineRenderer RenderPreviewLineCmyk2 = &RenderColorLine2;
inline constexpr PreviewLineRenderer RenderPreviewNoWhite1 = &RenderColorLine1;
inline constexpr PreviewLineRenderer RenderPreviewNoWhite2 = &RenderColorLine2;

// The viewer's renderers (3 bytes a pixel, over the background colour).
void ViewerRenderLine1a(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background);
void ViewerRenderLine1b(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background);
void ViewerRenderLine1c(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background);
void ViewerRenderLine2a(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background);
void ViewerRenderLine2b(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                        uint32_t background);
void ViewerRenderLine3(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                       uint32_t background);
void ViewerRenderColorLine1(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                            uint32_t background);
void ViewerRenderColorLine2(uint8_t* output, const uint8_t* cmyk, const uint8_t* white, size_t count, int whiteOnly,
                            uint32_t background);

}  // namespace printfile

// The eight Zub5 preview kernels: the shared preview renderers over the Zub5 tables. Each takes
// the preview buffer (4 bytes a cell: blue, green, red, opacity), the colour plane (C, M, Y, K
// counts), the white plane or null, and the cell count; without a white plane a kernel draws its
// resolution's colour-only kernel.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zub5 {

void RenderColorOnly600(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count);
void RenderColorOnly1200(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count);
void RenderWhiteOpacity600(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count);
void RenderWhiteOpacity1200(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count);
void RenderWhiteShade600(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count);
void RenderWhiteShade600Dim(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count);
void RenderWhiteShade1200(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count);
// `garment` is 0x00BBGGRR.
void RenderGarmentTint1200(uint8_t* out, const uint8_t* cmyk, const uint8_t* white, size_t count, uint32_t garment);

using Zk5Kernel = void (*)(uint8_t*, const uint8_t*, const uint8_t*, size_t);

// What picks a kernel: the vertical resolution of the last graphics start, whether the page has
// a white plane (plane mode 1 counts it as absent), the plane mode, the white-shade flag and
// driver byte 12.
struct KernelChoice {
  int yResolution = 600;
  bool whitePlane = false;
  int planeMode = 2;
  bool whiteShade = false;
  uint8_t driverByte12 = 0;
};
enum class KernelId {
  ColorOnly600,
  ColorOnly1200,
  WhiteOpacity600,
  WhiteOpacity1200,
  WhiteShade600,
  WhiteShade600Dim,
  WhiteShade1200,
  GarmentTint1200
};
KernelId ChooseKernel(const KernelChoice& choice);

}  // namespace zub5

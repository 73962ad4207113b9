// Fuzz target of PNG files read into bitmaps: any file bytes give a bitmap of the picture's size
// and of 8, 24 or 32 bits, or nothing; pictures over the pixel limit are refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "BitmapHelpers.h"
#include "platform/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Files over the cap never reach the decoder: the bounded reading refuses them.
  if (size > platform::kPictureFileCap) return 0;
  // A small pixel limit keeps each input cheap; larger claims are refused before inflating.
  constexpr uint64_t kPixelLimit = uint64_t{1} << 20;
  const auto decoded = platform::ReadPng(std::span(data, size), kPixelLimit);
  if (!decoded) return 0;
  if (uint64_t(decoded->width) * uint64_t(decoded->height) > kPixelLimit) std::abort();
  std::optional<platform::Dib> bitmap = api::DibFromPng(*decoded);
  if (!bitmap) std::abort();
  const int bits = bitmap->BitCount();
  if (bitmap->Width() != decoded->width || bitmap->Height() != decoded->height) std::abort();
  if (bits != 8 && bits != 24 && bits != 32) std::abort();
  if (bits == 24) api::ReplacePureWhite(*bitmap);
  if (bits == 32) {
    std::optional<platform::Dib> colour;
    std::optional<platform::Dib> alpha;
    if (!api::SplitRgbaBitmap(*bitmap, colour, alpha)) std::abort();
  }
  return 0;
}

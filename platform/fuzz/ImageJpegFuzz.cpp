// Fuzz target of platform::Image's Jpeg decoder: any bytes decode to a consistent picture, which
// then turns upright, or to nothing; the component form decodes the same bytes to rows that fill
// its picture exactly, or to nothing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ImageFuzzCheck.h"
#include "platform/InputFile.h"
#include "platform/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Files over the cap never reach the decoder: the bounded reading refuses them.
  if (size > platform::kPictureFileCap) return 0;
  // A small pixel limit keeps each input cheap; larger claims are refused before decoding.
  image_fuzz::Check(platform::image_decoders::DecodeJpeg(std::span(data, size), 1u << 20));
  if (const auto picture = platform::DecodeJpegComponents(std::span(data, size), 1u << 20)) {
    const size_t expected = static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) *
                            static_cast<size_t>(picture->components);
    if (picture->pixels.size() != expected || (picture->components != 1 && picture->components != 3)) __builtin_trap();
  }
  return 0;
}

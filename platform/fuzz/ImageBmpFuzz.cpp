// Fuzz target of platform::Image's Bmp decoder: any bytes decode to a consistent picture, which
// then turns upright, or to nothing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ImageFuzzCheck.h"
#include "platform/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Files over the cap never reach the decoder: the bounded reading refuses them.
  if (size > platform::kPictureFileCap) return 0;
  // A small pixel limit keeps each input cheap; larger claims are refused before decoding.
  image_fuzz::Check(platform::image_decoders::DecodeBmp(std::span(data, size), 1u << 20));
  return 0;
}

// Fuzz target of platform::Image's Tiff decoder: any bytes decode to a consistent picture, which
// then turns upright, or to nothing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ImageFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A small pixel limit keeps each input cheap; larger claims are refused before decoding.
  image_fuzz::Check(platform::image_decoders::DecodeTiff(std::span(data, size), 1u << 20));
  return 0;
}

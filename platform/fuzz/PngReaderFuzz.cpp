// Fuzz target of the PNG reader: any bytes decode to a consistent picture or to nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/PngReader.h"
#include "platform/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Files over the cap never reach the decoder: the bounded reading refuses them.
  if (size > platform::kPictureFileCap) return 0;
  // A small pixel limit keeps each input cheap; larger claims are refused before inflating.
  const auto decoded = platform::ReadPng(std::span(data, size), 1u << 20);
  if (decoded && decoded->bgra.size() != static_cast<size_t>(decoded->width) * decoded->height * 4) {
    std::abort();
  }
  return 0;
}

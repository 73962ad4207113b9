/*
 * Builds an Image from the result of ReadPng, carrying over the pixels, resolution, gamma and EXIF
 * orientation.
 */
#include <cstring>

#include "ImageDecoders.h"

namespace platform::image_decoders {

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, uint64_t maxPixels) {
  const std::optional<DecodedPng> decoded = ReadPng(bytes, maxPixels);
  if (!decoded) return std::nullopt;
  std::optional<Image> image = Image::Create(decoded->width, decoded->height, maxPixels);
  if (!image) return std::nullopt;
  // The copy length comes from the image, so the decoded buffer must hold at least width * height
  // * 4 bytes.
  std::memcpy(image->Pixels().data(), decoded->bgra.data(), image->Pixels().size());
  // A density without metres as its unit gives only an aspect ratio and is not used.
  if (decoded->densityInMetres && decoded->xPixelsPerUnit > 0 && decoded->yPixelsPerUnit > 0) {
    image->SetResolution(decoded->xPixelsPerUnit * 0.0254, decoded->yPixelsPerUnit * 0.0254);
  }
  image->SetGamma(decoded->fileGamma);
  if (!decoded->exif.empty()) {
    image->SetOrientation(ReadExif(decoded->exif).orientation);
  }
  return image;
}

}  // namespace platform::image_decoders

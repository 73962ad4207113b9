// The file decoders behind platform::Image, one per format, and the EXIF reader they share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/Image.h"

namespace platform::image_decoders {

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, uint64_t maxPixels);
std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, uint64_t maxPixels);
std::optional<Image> DecodeBmp(std::span<const uint8_t> bytes, uint64_t maxPixels);
std::optional<Image> DecodeGif(std::span<const uint8_t> bytes, uint64_t maxPixels);
std::optional<Image> DecodeTiff(std::span<const uint8_t> bytes, uint64_t maxPixels);

// What an EXIF block tells of the picture: its orientation and resolution (pixels per inch) from
// the first image directory.
struct ExifFacts {
  std::optional<uint16_t> orientation;
  std::optional<double> xResolution;
  std::optional<double> yResolution;
};
// `block` starts with "Exif\0\0" (a JPEG APP1 segment's data) or with the TIFF header (a PNG
// eXIf chunk). Nothing is known of a block that cannot be read.
ExifFacts ReadExif(std::span<const uint8_t> block);

// Resolution in pixels per inch from a value and its unit (1 none, 2 inch, 3 centimetre): nothing
// for no unit or a value that is not a positive finite number.
std::optional<double> ResolutionPerInch(double value, int unit);

}  // namespace platform::image_decoders

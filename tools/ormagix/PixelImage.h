// The library's picture in memory and the steps of a conversion: loading a picture upright,
// scaling it, keying or replacing white, and saving it as PNG with its resolution.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace ormagix {

inline constexpr int32_t kConverted = 0;
inline constexpr int32_t kNotLoaded = -2301;
inline constexpr int32_t kScalingFailed = -2303;
inline constexpr int32_t kNotSaved = -2304;
inline constexpr int32_t kLayoutUnsuited = -2305;
inline constexpr int32_t kTooSmall = -2307;
inline constexpr int32_t kScaledTooSmall = -2308;

inline constexpr uint32_t kReplaceWhite = 1;
inline constexpr uint32_t kWhiteTransparent = 2;
inline constexpr uint32_t kKeepNearWhite = 4;
inline constexpr uint32_t kNearest = 8;

// Pictures narrower or lower than this are refused, before and after scaling.
inline constexpr int32_t kMinimumSide = 15;

struct PixelImage {
  int32_t horizontalResolution = 0;  // pixels per inch, rounded
  int32_t verticalResolution = 0;
  int32_t oriented = 0;  // 1 when the source had an EXIF orientation property
  int32_t width = 0;
  int32_t height = 0;
  int32_t bytesPerPixel = 0;
  int32_t bitsPerChannel = 0;
  // width x height x bytesPerPixel bytes, rows top-down without padding, each pixel blue, green,
  // red, alpha.
  std::vector<uint8_t> pixels;
};

// A file's picture turned upright by its orientation, as 4 bytes a pixel of 8 bits each. A
// resolution that rounds to 0 (or is no number) reads as 96 pixels per inch, as a picture without
// one does. Empty when the file is no readable picture.
std::optional<PixelImage> LoadPixelImage(const std::filesystem::path& path);

// Writes the picture as a PNG with both resolutions (an existing file is replaced); false, with
// no file left, when it cannot be written.
bool SavePixelImagePng(const std::filesystem::path& path, const PixelImage& image);

// Scales the source into the destination, whose size, layout and pixel buffer the caller set.
// Corner-aligned: destination row i takes source row (source height - 1) * i / (destination
// height - 1), columns alike; a destination of one row or column takes the source's first.
void NearestResample(const PixelImage& source, PixelImage& destination);
// Corner-aligned bilinear scaling, the printer API library's scaler; false when a buffer does not
// suit it.
bool BilinearResample(const PixelImage& source, PixelImage& destination);

// The flag operations 4, 2 and 1 in that order; kLayoutUnsuited when the layout does not suit a
// flag that is set (nothing is changed then by that flag or the ones after it).
int32_t ApplyFlagOperations(PixelImage& image, uint32_t flags);

// The whole conversion; physicalSize, when not null, receives the loaded picture's size in
// thousandths of an inch whenever it loaded.
int32_t ConvertImage(const std::filesystem::path& input, const std::filesystem::path& output, int32_t* physicalSize,
                     int32_t maximumWidth, int32_t maximumHeight, uint32_t flags);

}  // namespace ormagix

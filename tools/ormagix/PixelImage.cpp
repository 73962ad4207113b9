/*
 * Turns a picture file into a PNG: the picture is loaded upright, measured, scaled if it must fit
 * a maximum, changed by the flags and saved. ConvertImage runs these steps in that order and
 * returns at the first failure with that step's code, so the output is written last. A PixelImage
 * carries pixels and resolution from step to step; its resolution is at least 1 after loading,
 * which the divisions by it rely on.
 */
#include "PixelImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "ImageBuffer.h"
#include "ImageHelpers.h"
#include "platform/Image.h"
#include "platform/PngWriter.h"

namespace ormagix {
namespace {

constexpr int32_t kResolutionWithoutValue = 96;

int32_t RoundedResolution(double pixelsPerInch) {
  if (!std::isfinite(pixelsPerInch)) return kResolutionWithoutValue;
  const double rounded = std::round(pixelsPerInch);
  if (rounded < 1) return kResolutionWithoutValue;
  if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

// Rounds down: 100 pixels at 72 per inch give 1388. The product needs 64 bits, as it leaves the
// 32-bit range from about 2.1 million pixels on.
int32_t Thousandths(int32_t pixels, int32_t pixelsPerInch) {
  const int64_t value = int64_t{pixels} * 1000 / pixelsPerInch;
  return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

size_t ByteCount(const PixelImage& image) {
  return static_cast<size_t>(image.width) * static_cast<size_t>(image.height) *
         static_cast<size_t>(image.bytesPerPixel);
}

// The buffer borrows the picture's pixels and is valid only while that vector is neither resized
// nor destroyed. The cast drops const, so a buffer made from a source picture must only be read.
api::ImageBuffer BufferOf(const PixelImage& image) {
  api::ImageBuffer buffer;
  buffer.width = image.width;
  buffer.height = image.height;
  buffer.channels = image.bytesPerPixel;
  buffer.bitDepth = image.bitsPerChannel;
  buffer.pixels = const_cast<uint8_t*>(image.pixels.data());
  return buffer;
}

}  // namespace

std::optional<PixelImage> LoadPixelImage(const std::filesystem::path& path) {
  std::optional<platform::Image> loaded = platform::Image::Load(path);
  if (!loaded) return std::nullopt;
  PixelImage image;
  image.oriented = loaded->Orientation().has_value() ? 1 : 0;
  // Sizes, resolutions and pixels are read after the turn, so that they describe the upright
  // picture.
  loaded->ApplyOrientation();
  image.horizontalResolution = RoundedResolution(loaded->HorizontalResolution());
  image.verticalResolution = RoundedResolution(loaded->VerticalResolution());
  image.width = loaded->Width();
  image.height = loaded->Height();
  image.bytesPerPixel = 4;
  image.bitsPerChannel = 8;
  const auto pixels = loaded->Pixels();
  image.pixels.assign(pixels.begin(), pixels.end());
  return image;
}

bool SavePixelImagePng(const std::filesystem::path& path, const PixelImage& image) {
  // The writer gets a bare pointer and a stride, so a pixel vector whose size does not match the
  // dimensions must be turned away here.
  if (image.bitsPerChannel != 8 || image.pixels.size() != ByteCount(image)) return false;
  platform::PngPicture picture;
  picture.width = image.width;
  picture.height = image.height;
  picture.channels = image.bytesPerPixel;
  picture.bitDepth = 8;
  picture.top = image.pixels.data();
  picture.stride = static_cast<ptrdiff_t>(image.width) * image.bytesPerPixel;
  picture.densityInMetres = true;
  picture.xPixelsPerUnit = platform::PixelsPerMetre(image.horizontalResolution);
  picture.yPixelsPerUnit = platform::PixelsPerMetre(image.verticalResolution);
  return platform::WritePng(path, picture);
}

void NearestResample(const PixelImage& source, PixelImage& destination) {
  const size_t pixelBytes = static_cast<size_t>(destination.bytesPerPixel);
  const size_t sourceStride = static_cast<size_t>(source.width) * static_cast<size_t>(source.bytesPerPixel);
  const size_t stride = static_cast<size_t>(destination.width) * pixelBytes;
  // The corner-aligned source index of destination index i of n, in a source of m.
  auto sourceIndex = [](int64_t i, int64_t n, int64_t m) -> size_t {
    // From 5 source columns to 3 the indices are 0, 2 and 4. A single destination row or column
    // would divide by zero and takes index 0 instead.
    return n > 1 ? static_cast<size_t>((m - 1) * i / (n - 1)) : 0;
  };
  // Byte offsets within a source row, worked out once for all rows. They use the destination's
  // pixel size, so both pictures must have the same one.
  std::vector<size_t> columns(static_cast<size_t>(destination.width));
  for (int32_t x = 0; x < destination.width; ++x) {
    columns[static_cast<size_t>(x)] = sourceIndex(x, destination.width, source.width) * pixelBytes;
  }
  for (int32_t y = 0; y < destination.height; ++y) {
    const uint8_t* from = source.pixels.data() + sourceIndex(y, destination.height, source.height) * sourceStride;
    uint8_t* to = destination.pixels.data() + static_cast<size_t>(y) * stride;
    for (size_t column : columns) {
      std::memcpy(to, from + column, pixelBytes);
      to += pixelBytes;
    }
  }
}

bool BilinearResample(const PixelImage& source, PixelImage& destination) {
  // The scaler is corner-aligned and so the same whichever end of the picture its rows start at.
  api::ImageBuffer to = BufferOf(destination);
  return api::ResizeImageBilinear(BufferOf(source), to) == 1;
}

int32_t ApplyFlagOperations(PixelImage& image, uint32_t flags) {
  const bool eightBitsFourBytes = image.bitsPerChannel == 8 && image.bytesPerPixel == 4;
  const size_t pixelBytes = static_cast<size_t>(std::max(image.bytesPerPixel, 1));
  auto eachPixel = [&](auto change) {
    for (size_t i = 0; i + pixelBytes <= image.pixels.size(); i += pixelBytes) change(image.pixels.data() + i);
  };
  auto pureWhite = [](const uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; };

  if ((flags & kKeepNearWhite) != 0) {
    if (!eightBitsFourBytes) return kLayoutUnsuited;
    // A pixel keeps its alpha when red and at least one of green and blue reach 254. Blue 200,
    // green 254, red 254 stays, while 254, 254, 253 turns transparent.
    eachPixel([](uint8_t* p) {
      if (!(p[2] >= 254 && (p[1] >= 254 || p[0] >= 254))) p[3] = 0;
    });
  }
  if ((flags & kWhiteTransparent) != 0) {
    if (!eightBitsFourBytes) return kLayoutUnsuited;
    eachPixel([&](uint8_t* p) {
      if (pureWhite(p)) p[3] = 0;
    });
  }
  // Comes last because it removes the pure white that the step above looks for: with both flags,
  // 255, 255, 255, 255 ends as 254, 254, 254, 0.
  if ((flags & kReplaceWhite) != 0) {
    if (image.bitsPerChannel != 8 || (image.bytesPerPixel != 3 && image.bytesPerPixel != 4)) return kLayoutUnsuited;
    eachPixel([&](uint8_t* p) {
      if (pureWhite(p)) p[0] = p[1] = p[2] = 254;
    });
  }
  return kConverted;
}

int32_t ConvertImage(const std::filesystem::path& input, const std::filesystem::path& output, int32_t* physicalSize,
                     int32_t maximumWidth, int32_t maximumHeight, uint32_t flags) {
  std::optional<PixelImage> image = LoadPixelImage(input);
  if (!image) return kNotLoaded;
  // Filled before the size checks, so a picture refused as too small is measured too.
  if (physicalSize != nullptr) {
    physicalSize[0] = Thousandths(image->width, image->horizontalResolution);
    physicalSize[1] = Thousandths(image->height, image->verticalResolution);
  }
  if (image->width < kMinimumSide || image->height < kMinimumSide) return kTooSmall;

  if (const auto fitted = api::FitSize(image->width, image->height, maximumWidth, maximumHeight)) {
    if (fitted->width < kMinimumSide || fitted->height < kMinimumSide) return kScaledTooSmall;
    // A scaled picture is never larger than its source, so sizes and resolutions stay in 32 bits.
    PixelImage scaled;
    scaled.width = static_cast<int32_t>(fitted->width);
    scaled.height = static_cast<int32_t>(fitted->height);
    // The resolution shrinks with the pixels to keep the printed size: 1000 pixels at 300 per inch
    // scaled to 500 get 150. Rounded down it can reach 0, which is refused below.
    scaled.horizontalResolution =
        static_cast<int32_t>(fitted->width * image->horizontalResolution / image->width);
    scaled.verticalResolution = static_cast<int32_t>(fitted->height * image->verticalResolution / image->height);
    if (scaled.horizontalResolution == 0 || scaled.verticalResolution == 0) return kScaledTooSmall;
    scaled.bytesPerPixel = image->bytesPerPixel;
    scaled.bitsPerChannel = image->bitsPerChannel;
    scaled.oriented = image->oriented;
    try {
      scaled.pixels.resize(ByteCount(scaled));
    } catch (const std::bad_alloc&) {
      return kScalingFailed;
    }
    if ((flags & kNearest) != 0) {
      NearestResample(*image, scaled);
    } else if (!BilinearResample(*image, scaled)) {
      return kScalingFailed;
    }
    image = std::move(scaled);
  }

  // Works on the scaled pixels, so whether a pixel is white is decided after any blending.
  if (const int32_t result = ApplyFlagOperations(*image, flags); result != kConverted) return result;
  return SavePixelImagePng(output, *image) ? kConverted : kNotSaved;
}

}  // namespace ormagix

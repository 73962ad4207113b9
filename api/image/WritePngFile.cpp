// The project's PNG file writer (libpng).
#include <png.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ImageHelpers.h"
#include "platform/TextConversion.h"

namespace api {
namespace {

int ColourType(int channels) {
  switch (channels) {
    case 1: return PNG_COLOR_TYPE_GRAY;
    case 2: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case 3: return PNG_COLOR_TYPE_RGB;
    default: return PNG_COLOR_TYPE_RGB_ALPHA;
  }
}

png_uint_32 PixelsPerMetre(int32_t dotsPerInch) {
  return static_cast<png_uint_32>(std::trunc(dotsPerInch / 0.0254 + 0.5));
}

// Kept free of objects with destructors: libpng leaves through longjmp on an error.
bool WriteRows(FILE* file, const ImageBuffer& image, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  if (image.densityFlag == 1) {
    png_set_pHYs(png, info, PixelsPerMetre(image.xDensity), PixelsPerMetre(image.yDensity),
                 PNG_RESOLUTION_METER);
  } else {
    png_set_pHYs(png, info, 0, 0, PNG_RESOLUTION_UNKNOWN);
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
               image.bitDepth, ColourType(image.channels), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_BGR, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePngFile(std::u16string_view fileName, const ImageBuffer& image) {
  if (image.pixels == nullptr || image.width <= 0 || image.height <= 0 || image.channels < 1 ||
      image.channels > 4 || (image.bitDepth != 8 && image.bitDepth != 16)) {
    return false;
  }
  const std::optional<std::string> path = platform::Utf16ToUtf8(fileName);
  if (!path || path->empty()) {
    return false;
  }
  // The buffer is stored bottom row first; the file runs top to bottom.
  const size_t stride = static_cast<size_t>(image.width) * image.channels * (image.bitDepth / 8);
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  for (int32_t y = 0; y < image.height; ++y) {
    rows[static_cast<size_t>(y)] = image.pixels + static_cast<size_t>(image.height - 1 - y) * stride;
  }
  FILE* file = std::fopen(path->c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  const bool written = WriteRows(file, image, rows.data());
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    std::remove(path->c_str());
    return false;
  }
  return true;
}

}  // namespace api

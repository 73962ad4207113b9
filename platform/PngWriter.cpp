/*
 * Writes a caller's pixel rows as a PNG file. WritePng checks the picture, builds the row pointers
 * and opens an OutputFile; WriteRows runs libpng on its stream, and Commit puts the finished file
 * in place. A failure before that leaves the new file to the destructor, which removes it.
 */
#include "platform/PngWriter.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/OutputFile.h"

namespace platform {
namespace {

int ColourType(int channels) {
  switch (channels) {
    case 1: return PNG_COLOR_TYPE_GRAY;
    case 2: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case 3: return PNG_COLOR_TYPE_RGB;
    default: return PNG_COLOR_TYPE_RGB_ALPHA;
  }
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Kept free of objects with destructors: libpng leaves through longjmp on an error.
bool WriteRows(FILE* file, const PngPicture& picture, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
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
  png_set_pHYs(png, info, picture.xPixelsPerUnit, picture.yPixelsPerUnit,
               picture.densityInMetres ? PNG_RESOLUTION_METER : PNG_RESOLUTION_UNKNOWN);
  if (picture.gamma) {
    png_set_gAMA(png, info, *picture.gamma);
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
               picture.bitDepth, ColourType(picture.channels), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows);
  // Colour rows are expected blue first, and this transform swaps them to the order PNG stores. No
  // byte swap is asked for, so 16-bit samples must arrive high byte first.
  png_write_png(png, info, PNG_TRANSFORM_BGR, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

uint32_t PixelsPerMetre(double dotsPerInch) {
  // Rounds to the nearest whole number: 96 dpi gives 3779.53 and so 3780. The negated test below
  // also turns NaN into 0, and the cap keeps the cast within range.
  const double value = std::trunc(dotsPerInch / 0.0254 + 0.5);
  if (!(value > 0)) return 0;
  return value >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
}

bool WritePng(const std::filesystem::path& path, const PngPicture& picture) {
  if (picture.top == nullptr || picture.width <= 0 || picture.height <= 0 || picture.channels < 1 ||
      picture.channels > 4 || (picture.bitDepth != 8 && picture.bitDepth != 16) || path.empty()) {
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    // The offset is computed in ptrdiff_t because y * stride can exceed an int in a large picture.
    // libpng only reads these rows, although its type is not const.
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(picture.top + static_cast<ptrdiff_t>(y) * picture.stride);
  }
  // Written beside the target and renamed over it: a failed write leaves the old file, and a
  // target that is not a regular file is never replaced.
  OutputFile file(path);
  FILE* stream = file.Stream();
  if (stream == nullptr || !WriteRows(stream, picture, rows.data())) {
    return false;
  }
  return file.Commit();
}

}  // namespace platform

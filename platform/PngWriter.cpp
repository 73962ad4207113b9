#include "platform/PngWriter.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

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
  png_write_png(png, info, PNG_TRANSFORM_BGR, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// A new file beside `target` (mode 0666 less the umask, as a file created in place would get);
// -1 when the folder takes none.
int CreateSibling(const std::filesystem::path& target, std::filesystem::path& created) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".png-%08x%08x", random(), random());
    created = folder / name;
    const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

}  // namespace

uint32_t PixelsPerMetre(double dotsPerInch) {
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
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(picture.top + static_cast<ptrdiff_t>(y) * picture.stride);
  }
  std::filesystem::path temporary;
  const int fd = CreateSibling(path, temporary);
  if (fd < 0) {
    return false;
  }
  FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  const bool written = WriteRows(file, picture, rows.data());
  const bool flushed = std::fflush(file) == 0 && ::fsync(fd) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace platform

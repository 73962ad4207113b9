/*
 * Writes an RGB image as a PNG into a byte vector through libpng's write callback. EncodePngRgb
 * sets up row pointers and the libpng structures, and libpng then hands its output piece by piece
 * to AppendToBuffer. A libpng error jumps back to the setjmp point, where the function returns
 * false and PngWriter frees the structures.
 */
#include "thumbnail/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <new>

namespace imgproc {
namespace {

constexpr size_t kBufferStep = 64 * 1024;

// Frees whatever was created on each way out; libpng accepts pointers that are still null here.
struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

void AppendToBuffer(png_structp png, png_bytep data, png_size_t length) {
  auto& out = *static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    // The buffer grows in whole steps rather than byte by byte.
    if (out.size() + length > out.capacity()) {
      // Rounds the needed size up to a multiple of 64 KiB: 65000 bytes held plus 1000 new ones
      // reserve 131072.
      out.reserve((out.size() + length + kBufferStep - 1) / kBufferStep * kBufferStep);
    }
    out.insert(out.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  // libpng leaves by a long jump, which must not cross a catch handler.
  if (!stored) png_error(png, "out of memory");
}

void NoFlush(png_structp) {}

}  // namespace

bool EncodePngRgb(const std::vector<uint8_t>& rgb, int width, int height, std::vector<uint8_t>& png) {
  if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    return false;
  }
  png.clear();
  png.reserve(kBufferStep);
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // libpng takes non-const row pointers, but writing with the identity transform leaves the rows
    // unchanged.
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgb.data() + static_cast<size_t>(y) * width * 3);
  }
  PngWriter writer;
  writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (writer.png == nullptr) return false;
  writer.info = png_create_info_struct(writer.png);
  if (writer.info == nullptr) return false;
  // Later libpng errors land here. The rows and the writer are built before this point, so the
  // return destroys both properly; objects with destructors must not be added between here and the
  // calls that can fail.
  if (setjmp(png_jmpbuf(writer.png))) return false;
  png_set_write_fn(writer.png, &png, AppendToBuffer, NoFlush);
  png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(writer.png, writer.info, rows.data());
  png_write_png(writer.png, writer.info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

}  // namespace imgproc

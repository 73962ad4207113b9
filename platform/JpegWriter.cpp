#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/Jpeg.h"
#include "platform/OutputFile.h"

namespace platform {
namespace {

// The quality whose scaled tables are the standard ones at 20 percent.
constexpr int kQuality = 90;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void LeaveOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Everything the compressor touches lives in the caller's frame: libjpeg leaves through longjmp
// on an error, which must not skip a destructor. True when every row was written.
bool Compress(std::FILE* stream, const JpegOutput& picture) {
  jpeg_compress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = LeaveOnError;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, stream);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = picture.channels;
  info.in_color_space = picture.channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  if (picture.xDotsPerInch && picture.yDotsPerInch) {
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;
    info.X_density = *picture.xDotsPerInch;
    info.Y_density = *picture.yDotsPerInch;
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(picture.top + static_cast<ptrdiff_t>(info.next_scanline) * picture.stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool WriteJpeg(const std::filesystem::path& path, const JpegOutput& picture) {
  if (picture.top == nullptr || picture.width <= 0 || picture.height <= 0 ||
      picture.width > JPEG_MAX_DIMENSION || picture.height > JPEG_MAX_DIMENSION ||
      (picture.channels != 1 && picture.channels != 3) || path.empty()) {
    return false;
  }
  OutputFile file(path);
  std::FILE* stream = file.Stream();
  if (stream == nullptr || !Compress(stream, picture)) return false;
  return file.Commit();
}

}  // namespace platform

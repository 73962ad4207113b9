#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "ImageDecoders.h"
#include "platform/Jpeg.h"

namespace platform::image_decoders {
namespace {

// Memory libjpeg may take beyond the coefficients of the picture: tables, marker copies, rows.
constexpr uint64_t kJpegWorkingMemory = uint64_t{64} << 20;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void LeaveOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are ignored except a file that ends before its picture does: libjpeg would fill the
// rest with grey, but a cut-off file is refused.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
    LeaveOnError(info);
  }
}

// Everything Decode fills lives in its caller's frame: libjpeg leaves Decode through longjmp on an
// error, which must not skip a destructor.
struct DecodeState {
  std::span<const uint8_t> bytes;
  uint64_t maxPixels;
  // One of the two forms is filled: the 32-bit picture, or the picture with its own components.
  std::optional<Image>* image;
  JpegPicture* components;
  std::vector<uint8_t>* cmykRow;
  ExifFacts* exif;
  int densityUnit;
  double xDensity;
  double yDensity;
};

void ReadExifMarker(jpeg_decompress_struct& info, ExifFacts& exif) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
    if (marker->marker == JPEG_APP0 + 1 && marker->data_length >= 6 && std::memcmp(marker->data, "Exif\0\0", 6) == 0) {
      exif = ReadExif(std::span<const uint8_t>(marker->data, marker->data_length));
      return;
    }
  }
}

// CMYK and YCCK pictures come as CMYK, inverted as Adobe's programs store them: each colour is
// its ink value times the black value.
void CmykToBgra(const uint8_t* cmyk, uint8_t* bgra, int width) {
  for (int x = 0; x < width; ++x, cmyk += 4, bgra += 4) {
    const unsigned k = cmyk[3];
    bgra[0] = static_cast<uint8_t>((cmyk[2] * k + 127) / 255);
    bgra[1] = static_cast<uint8_t>((cmyk[1] * k + 127) / 255);
    bgra[2] = static_cast<uint8_t>((cmyk[0] * k + 127) / 255);
    bgra[3] = 255;
  }
}

void CmykToRgb(const uint8_t* cmyk, uint8_t* rgb, int width) {
  for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    const unsigned k = cmyk[3];
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>((cmyk[c] * k + 127) / 255);
  }
}

// The rows of the component form, once decompression has started. False when they cannot be held.
bool ReadComponentRows(jpeg_decompress_struct& info, DecodeState& state, bool cmyk) {
  JpegPicture& picture = *state.components;
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.components = cmyk ? 3 : info.output_components;
  if (picture.components != 1 && picture.components != 3) return false;
  const size_t stride = size_t{info.output_width} * static_cast<size_t>(picture.components);
  try {
    picture.pixels.resize(stride * info.output_height);
    if (cmyk) state.cmykRow->resize(size_t{info.output_width} * 4);
  } catch (const std::bad_alloc&) {
    return false;
  }
  while (info.output_scanline < info.output_height) {
    uint8_t* target = picture.pixels.data() + stride * info.output_scanline;
    JSAMPROW row = cmyk ? state.cmykRow->data() : target;
    jpeg_read_scanlines(&info, &row, 1);
    if (cmyk) CmykToRgb(state.cmykRow->data(), target, picture.width);
  }
  return true;
}

// 0 decoded, 1 refused (too large or damaged).
int Decode(DecodeState& state) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = LeaveOnError;
  errors.base.emit_message = OnMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return 1;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, state.bytes.data(), static_cast<unsigned long>(state.bytes.size()));
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  if (uint64_t{info.image_width} * info.image_height > state.maxPixels) {
    jpeg_destroy_decompress(&info);
    return 1;
  }
  // A progressive or multi-scan picture keeps its coefficients whole: at most two bytes a sample
  // of four components, plus working rows. More than that is refused instead of allocated.
  info.mem->max_memory_to_use =
      static_cast<long>(uint64_t{info.image_width} * info.image_height * 8 + kJpegWorkingMemory);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  if (state.components != nullptr) {
    info.out_color_space = cmyk ? JCS_CMYK : info.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
  } else {
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
  }
  ReadExifMarker(info, *state.exif);
  if (info.saw_JFIF_marker) {
    state.densityUnit = info.density_unit;
    state.xDensity = info.X_density;
    state.yDensity = info.Y_density;
  }
  jpeg_start_decompress(&info);
  if (state.components != nullptr) {
    const bool read = ReadComponentRows(info, state, cmyk);
    if (read) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return read ? 0 : 1;
  }
  *state.image = Image::Create(static_cast<int>(info.output_width), static_cast<int>(info.output_height), state.maxPixels);
  if (!*state.image || info.output_components != 4) {
    jpeg_destroy_decompress(&info);
    return 1;
  }
  Image& image = **state.image;
  if (cmyk) state.cmykRow->resize(size_t{info.output_width} * 4);
  while (info.output_scanline < info.output_height) {
    uint8_t* target = image.Row(static_cast<int>(info.output_scanline));
    JSAMPROW row = cmyk ? state.cmykRow->data() : target;
    jpeg_read_scanlines(&info, &row, 1);
    if (cmyk) CmykToBgra(state.cmykRow->data(), target, image.Width());
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return 0;
}

}  // namespace

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, uint64_t maxPixels) {
  std::optional<Image> image;
  std::vector<uint8_t> cmykRow;
  ExifFacts exif;
  DecodeState state{bytes, maxPixels, &image, nullptr, &cmykRow, &exif, 0, 0, 0};
  if (Decode(state) != 0 || !image) return std::nullopt;
  // The JFIF density when it names a unit, else the EXIF resolution, else 96.
  const auto jfifX = ResolutionPerInch(state.xDensity, state.densityUnit + 1);
  const auto jfifY = ResolutionPerInch(state.yDensity, state.densityUnit + 1);
  if (jfifX && jfifY) {
    image->SetResolution(*jfifX, *jfifY);
  } else if (exif.xResolution && exif.yResolution) {
    image->SetResolution(*exif.xResolution, *exif.yResolution);
  }
  image->SetOrientation(exif.orientation);
  return image;
}

}  // namespace platform::image_decoders

namespace platform {

std::optional<JpegPicture> DecodeJpegComponents(std::span<const uint8_t> bytes, uint64_t maxPixels) {
  std::optional<Image> unused;
  JpegPicture picture;
  std::vector<uint8_t> cmykRow;
  image_decoders::ExifFacts exif;
  image_decoders::DecodeState state{bytes, maxPixels, &unused, &picture, &cmykRow, &exif, 0, 0, 0};
  if (image_decoders::Decode(state) != 0) return std::nullopt;
  picture.densityUnit = state.densityUnit;
  picture.xDensity = static_cast<uint16_t>(state.xDensity);
  picture.yDensity = static_cast<uint16_t>(state.yDensity);
  return picture;
}

}  // namespace platform

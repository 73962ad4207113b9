/*
 * Decodes a PNG held in memory into rows of four bytes a pixel, blue first, and notes what the
 * source looked like before that conversion. ReadPng checks the signature and hands Decode a state
 * that outlives it; Decode sets the limits, reads the header, chooses the conversions, then reads
 * the pixels. Errors inside libpng, including those raised by the bounded reader, jump back to the
 * setjmp in Decode and end as an empty result.
 */
#include "platform/PngReader.h"

#include <png.h>

#include <cstring>

#include "PngLimits.h"
#include "platform/InputFile.h"

namespace platform {
namespace {

void IgnoreWarning(png_structp, png_const_charp) {}
// libpng requires that an error handler does not return; the 1 is what setjmp then yields in
// Decode.
void FailOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

struct Header {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  int colourType = 0;
  bool hasTrns = false;
};

// Everything Decode fills lives in its caller's frame: libpng leaves Decode through longjmp on an
// error, which must not skip a destructor.
struct DecodeState {
  PngMemorySource input;
  uint64_t maxPixels;
  DecodedPng* out;
  std::vector<png_bytep> rows;
};

bool ReadHeader(png_structp png, png_infop info, Header& header) {
  png_read_info(png, info);
  png_get_IHDR(png, info, &header.width, &header.height, &header.bitDepth, &header.colourType, nullptr, nullptr,
               nullptr);
  header.hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  return true;
}

PngSourceKind KindOf(const Header& header) {
  // Judged from the header as stored, not from the converted pixels. A palette picture has the
  // colour bit set, so with a tRNS chunk it becomes ColourWithAlpha and reports 4 source channels.
  const bool alpha = (header.colourType & PNG_COLOR_MASK_ALPHA) != 0 || header.hasTrns;
  const bool colour = (header.colourType & PNG_COLOR_MASK_COLOR) != 0;
  if (colour) {
    return alpha ? PngSourceKind::ColourWithAlpha : PngSourceKind::Colour;
  }
  return alpha ? PngSourceKind::GreyWithAlpha : PngSourceKind::Grey;
}

void ReadAncillary(png_structp png, png_infop info, DecodedPng& out) {
  png_uint_32 x = 0;
  png_uint_32 y = 0;
  int unit = 0;
  if (png_get_pHYs(png, info, &x, &y, &unit) != 0) {
    out.xPixelsPerUnit = x;
    out.yPixelsPerUnit = y;
    out.densityInMetres = unit == PNG_RESOLUTION_METER;
  }
  double gamma = 0;
  if (png_get_gAMA(png, info, &gamma) != 0) {
    out.fileGamma = gamma;
  }
#ifdef PNG_eXIf_SUPPORTED
  png_uint_32 exifLength = 0;
  png_bytep exif = nullptr;
  if (png_get_eXIf_1(png, info, &exifLength, &exif) != 0 && exif != nullptr) {
    out.exif.assign(exif, exif + exifLength);
  }
#endif
}

// Brings the source formats to 8-bit BGRA. A 1-bit grey pixel of value 1 grows to 255, is copied
// to three channels and gets the filler 0xFF as alpha. The calls only register conversions, so
// they must precede png_read_update_info.
void ExpandToBgra(png_structp png, const Header& header) {
  if (header.bitDepth == 16) {
    png_set_strip_16(png);
  }
  if (header.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_set_palette_to_rgb(png);
  }
  if ((header.colourType & PNG_COLOR_MASK_COLOR) == 0) {
    if (header.bitDepth < 8) {
      png_set_expand_gray_1_2_4_to_8(png);
    }
    png_set_gray_to_rgb(png);
  }
  if (header.hasTrns) {
    png_set_tRNS_to_alpha(png);
  } else if ((header.colourType & PNG_COLOR_MASK_ALPHA) == 0) {
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  }
  png_set_bgr(png);
  png_set_interlace_handling(png);
}

// Returns 0 on success, 1 when the picture is too large, 2 on a decoding error.
int Decode(DecodeState& state) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailOnError, IgnoreWarning);
  if (png == nullptr) {
    return 2;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return 2;
  }
  // png and info are set before this point and not changed until they are destroyed, so both are
  // still valid after a jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return 2;
  }
  StartBoundedPngRead(png, state.input, state.maxPixels);
  Header header;
  ReadHeader(png, info, header);
  // The limits set earlier bound each side alone: with 1000000 pixels allowed, 2000 x 2000 passes
  // them but is stopped here. The product is taken in 64 bits because it can exceed 32.
  if (uint64_t{header.width} * header.height > state.maxPixels || header.width > 0x7FFFFFFF / 4) {
    png_destroy_read_struct(&png, &info, nullptr);
    return 1;
  }
  ExpandToBgra(png, header);
  png_read_update_info(png, info);
  DecodedPng& out = *state.out;
  out.width = static_cast<int>(header.width);
  out.height = static_cast<int>(header.height);
  out.kind = KindOf(header);
  out.bitDepth = header.bitDepth;
  ReadAncillary(png, info, out);
  // The row pointers below step by width * 4; a longer row from libpng would run into the next one
  // and past the buffer's end.
  if (png_get_rowbytes(png, info) != size_t{header.width} * 4) {
    png_destroy_read_struct(&png, &info, nullptr);
    return 2;
  }
  out.bgra.resize(size_t{header.width} * header.height * 4);
  state.rows.resize(header.height);
  for (size_t y = 0; y < header.height; ++y) {
    state.rows[y] = out.bgra.data() + y * header.width * 4;
  }
  png_read_image(png, state.rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return 0;
}

}  // namespace

int DecodedPng::SourceChannels() const {
  switch (kind) {
    case PngSourceKind::Grey: return 1;
    case PngSourceKind::GreyWithAlpha: return 2;
    case PngSourceKind::Colour: return 3;
    case PngSourceKind::ColourWithAlpha: return 4;
  }
  return 3;
}

bool HasPngSignature(std::span<const uint8_t> bytes) {
  return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

std::optional<DecodedPng> ReadPng(std::span<const uint8_t> bytes, uint64_t maxPixels) {
  // The check also guarantees the 8 bytes after which PngMemorySource expects the first chunk
  // header.
  if (!HasPngSignature(bytes)) {
    return std::nullopt;
  }
  DecodedPng decoded;
  DecodeState state{{bytes}, maxPixels, &decoded, {}};
  if (Decode(state) != 0) {
    return std::nullopt;
  }
  return decoded;
}

std::optional<DecodedPng> ReadPngFile(const std::filesystem::path& path, uint64_t maxPixels) {
  const std::optional<std::vector<uint8_t>> bytes = ReadInputFile(path, kPictureFileCap);
  if (!bytes) {
    return std::nullopt;
  }
  return ReadPng(*bytes, maxPixels);
}

}  // namespace platform

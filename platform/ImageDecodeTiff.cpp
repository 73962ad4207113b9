#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ImageDecoders.h"

namespace platform::image_decoders {
namespace {

struct MemoryFile {
  std::span<const uint8_t> bytes;
  toff_t offset = 0;
};

tmsize_t ReadProc(thandle_t handle, void* out, tmsize_t size) {
  auto* file = static_cast<MemoryFile*>(handle);
  if (size <= 0 || file->offset >= file->bytes.size()) return 0;
  const size_t count = std::min(static_cast<size_t>(size), static_cast<size_t>(file->bytes.size() - file->offset));
  std::memcpy(out, file->bytes.data() + file->offset, count);
  file->offset += count;
  return static_cast<tmsize_t>(count);
}
tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return 0; }
toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(handle);
  const toff_t base = whence == SEEK_CUR ? file->offset : whence == SEEK_END ? file->bytes.size() : 0;
  if (offset > UINT64_MAX - base) return static_cast<toff_t>(-1);
  file->offset = base + offset;
  return file->offset;
}
int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return static_cast<MemoryFile*>(handle)->bytes.size(); }
int MapProc(thandle_t, void**, toff_t*) { return 0; }
void UnmapProc(thandle_t, void*, toff_t) {}
// Messages stay with the reader: a damaged file is a failed load, not text on standard error.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
struct OptionsFree {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

constexpr uint64_t kLargestPixelBytes = 16;

// The most libtiff may take in one allocation for a picture of `maxPixels`: a strip or tile of the
// whole picture at eight bytes a pixel (four 16-bit samples) with room for the directory's
// tables, and never more than 2 GiB.
tmsize_t LargestAllocation(uint64_t maxPixels) {
  constexpr uint64_t kTables = uint64_t{1} << 20;
  constexpr uint64_t kCeiling = uint64_t{1} << 31;
  const uint64_t picture = maxPixels > (kCeiling - kTables) / 8 ? kCeiling : maxPixels * 8 + kTables;
  return static_cast<tmsize_t>(std::min(picture, kCeiling));
}

struct RgbaReader {
  TIFFRGBAImage state{};
  bool begun = false;
  ~RgbaReader() {
    if (begun) TIFFRGBAImageEnd(&state);
  }
};

// libtiff's rows hold red, green, blue, alpha bytes; alpha is premultiplied whenever the file has
// alpha. The image wants blue, green, red and straight alpha.
void ToBgra(std::span<uint8_t> pixels, bool premultiplied) {
  for (size_t at = 0; at + 4 <= pixels.size(); at += 4) {
    uint8_t* p = pixels.data() + at;
    std::swap(p[0], p[2]);
    const unsigned alpha = p[3];
    if (premultiplied && alpha != 0 && alpha != 255) {
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255u, (p[c] * 255u + alpha / 2) / alpha));
    }
  }
}

}  // namespace

// The first page as the file stores it (rows not turned: its Orientation tag becomes the image's
// orientation property), with its resolution.
std::optional<Image> DecodeTiff(std::span<const uint8_t> bytes, uint64_t maxPixels) {
  MemoryFile file{bytes, 0};
  std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
  if (!options) return std::nullopt;
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Quiet, nullptr);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), LargestAllocation(maxPixels));
  std::unique_ptr<TIFF, TiffCloser> tiff(TIFFClientOpenExt("image", "rm", &file, ReadProc, WriteProc, SeekProc,
                                                           CloseProc, SizeProc, MapProc, UnmapProc, options.get()));
  if (!tiff) return std::nullopt;
  uint32_t width = 0;
  uint32_t height = 0;
  if (TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) != 1 || TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) != 1 ||
      width == 0 || height == 0 || uint64_t{width} * height > maxPixels || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
    return std::nullopt;
  }
  // Rows wider than four 32-bit samples a pixel are no picture this reader shows, and would make
  // libtiff's strip buffers outgrow the picture.
  if (static_cast<uint64_t>(TIFFScanlineSize64(tiff.get())) > uint64_t{width} * kLargestPixelBytes) return std::nullopt;
  char message[1024] = {};
  if (TIFFRGBAImageOK(tiff.get(), message) != 1) return std::nullopt;
  RgbaReader reader;
  if (TIFFRGBAImageBegin(&reader.state, tiff.get(), 1, message) != 1) return std::nullopt;
  reader.begun = true;
  reader.state.req_orientation = reader.state.orientation;  // rows as stored, top row first
  std::optional<Image> image = Image::Create(static_cast<int>(width), static_cast<int>(height), maxPixels);
  if (!image) return std::nullopt;
  auto* raster = reinterpret_cast<uint32_t*>(image->Pixels().data());
  if (TIFFRGBAImageGet(&reader.state, raster, width, height) != 1) return std::nullopt;
  ToBgra(image->Pixels(), reader.state.alpha != 0);

  uint16_t orientation = 0;
  if (TIFFGetField(tiff.get(), TIFFTAG_ORIENTATION, &orientation) == 1) image->SetOrientation(orientation);
  float x = 0;
  float y = 0;
  uint16_t unit = RESUNIT_INCH;
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
  if (TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &x) == 1 && TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &y) == 1) {
    const auto xPerInch = ResolutionPerInch(x, unit);
    const auto yPerInch = ResolutionPerInch(y, unit);
    if (xPerInch && yPerInch) image->SetResolution(*xPerInch, *yPerInch);
  }
  return image;
}

}  // namespace platform::image_decoders

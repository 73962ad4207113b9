/*
 * Reads PNG and JPEG files into one form in memory, 8 bits a channel with the bottom row first and
 * no padding between rows, and writes that form back. ResizeImage drives the path: the input's
 * extension picks a reader, a missing density is filled in, the size is reported, the picture is
 * scaled if need be, and the output's extension picks a writer. The readers turn the rows over and
 * leave colours in blue-green-red order, and the JPEG writer undoes both, so the steps between
 * need not know the file format.
 */
#include "PictureFiles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <string>

#include "ImageHelpers.h"
#include "platform/InputFile.h"
#include "platform/Jpeg.h"
#include "platform/PngReader.h"
#include "platform/TextConversion.h"

namespace zub5 {
namespace {

constexpr int32_t kDefaultDotsPerInch = 72;

enum class FileKind { Png, Jpeg, Other };

// By the text from the last "." on, in any letter case.
FileKind KindOf(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return FileKind::Other;
  std::string extension = path.substr(dot);
  // Only A to Z are lowered, so the locale plays no part: "scan.v2.PNG" gives ".png".
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (extension == ".png") return FileKind::Png;
  if (extension == ".jpg" || extension == ".jpeg") return FileKind::Jpeg;
  return FileKind::Other;
}

// Points the image at the vector's own buffer, so the vector must already have its final size: a
// later resize could move the buffer and leave image.pixels dangling.
void Adopt(OwnedImage& out, int32_t width, int32_t height, int32_t channels) {
  out.image.width = width;
  out.image.height = height;
  out.image.channels = channels;
  out.image.bitDepth = 8;
  out.image.pixels = out.pixels.data();
}

// Rounds halves up (71.5 gives 72). Zero, negative and NaN values give 0, and the upper limit is
// tested before the cast because casting a double outside the int32_t range is undefined.
int32_t Rounded(double value) {
  const double rounded = std::trunc(value + 0.5);
  if (!(rounded > 0)) return 0;
  return rounded >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                        : static_cast<int32_t>(rounded);
}

// Keeps a density within 1 to 65535 so that the cast to 16 bits cannot wrap: 70000 becomes 65535,
// not 4464.
uint16_t DensityField(int32_t dotsPerInch) {
  return static_cast<uint16_t>(std::clamp<int32_t>(dotsPerInch, 1, std::numeric_limits<uint16_t>::max()));
}

// Any kind but Png is read as JPEG, so the caller must have ruled out Other. The returned picture
// is moved, which keeps the vector's buffer and so the pixels pointer into it; a copy would still
// point into the old vector.
std::optional<OwnedImage> Read(FileKind kind, const std::filesystem::path& path) {
  OwnedImage picture;
  const bool read = kind == FileKind::Png ? ReadPngImage(path, picture) : ReadJpegImage(path, picture);
  if (!read) return std::nullopt;
  return picture;
}

bool Write(FileKind kind, const std::filesystem::path& path, const ZubImage& image) {
  return kind == FileKind::Png ? WritePngImage(path, image) : WriteJpegImage(path, image);
}

}  // namespace

bool ReadPngImage(const std::filesystem::path& path, OwnedImage& out) {
  const auto png = platform::ReadPngFile(path);
  if (!png) return false;
  const int channels = png->SourceChannels();
  // Which bytes of a blue-green-red-alpha pixel each channel count keeps.
  static constexpr int kKept[5][4] = {{}, {0}, {0, 3}, {0, 1, 2}, {0, 1, 2, 3}};
  const size_t width = static_cast<size_t>(png->width);
  out.pixels.resize(width * static_cast<size_t>(png->height) * static_cast<size_t>(channels));
  for (int y = 0; y < png->height; ++y) {
    const uint8_t* source = png->Row(y);
    // The file's top row goes to the end of the buffer: with 4000 rows, row 0 lands in row 3999.
    uint8_t* target = out.pixels.data() + static_cast<size_t>(png->height - 1 - y) * width * channels;
    for (size_t x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) target[x * channels + c] = source[x * 4 + kKept[channels][c]];
    }
  }
  Adopt(out, png->width, png->height, channels);
  out.image.xDensity = out.image.yDensity = out.image.densityFlag = 0;
  if (png->densityInMetres) {
    // Pixels per metre become dots per inch, an inch being 0.0254 m: 2835 gives 72.009, rounded to
    // 72.
    out.image.xDensity = Rounded(png->xPixelsPerUnit * 0.0254);
    out.image.yDensity = Rounded(png->yPixelsPerUnit * 0.0254);
    out.image.densityFlag = 1;
  }
  return true;
}

bool ReadJpegImage(const std::filesystem::path& path, OwnedImage& out) {
  const auto bytes = platform::ReadInputFile(path, platform::kPictureFileCap);
  if (!bytes) return false;
  auto jpeg = platform::DecodeJpegComponents(*bytes, platform::kMaxImagePixels);
  if (!jpeg) return false;
  const size_t stride = static_cast<size_t>(jpeg->width) * static_cast<size_t>(jpeg->components);
  out.pixels.resize(stride * static_cast<size_t>(jpeg->height));
  for (int y = 0; y < jpeg->height; ++y) {
    const uint8_t* source = jpeg->pixels.data() + static_cast<size_t>(y) * stride;
    uint8_t* target = out.pixels.data() + static_cast<size_t>(jpeg->height - 1 - y) * stride;
    for (size_t x = 0; x < stride; x += static_cast<size_t>(jpeg->components)) {
      if (jpeg->components == 3) {
        // Red and blue change places during the copy, giving blue-green-red.
        target[x] = source[x + 2], target[x + 1] = source[x + 1], target[x + 2] = source[x];
      } else {
        target[x] = source[x];
      }
    }
  }
  Adopt(out, jpeg->width, jpeg->height, jpeg->components);
  out.image.xDensity = out.image.yDensity = out.image.densityFlag = 0;
  // JFIF unit 1 is dots per inch and unit 2 dots per centimetre. Unit 0 states only an aspect
  // ratio, so the density stays 0 and ResizeImage puts in its default.
  if (jpeg->densityUnit == 1) {
    out.image.xDensity = jpeg->xDensity;
    out.image.yDensity = jpeg->yDensity;
    out.image.densityFlag = 1;
  } else if (jpeg->densityUnit == 2) {
    out.image.xDensity = Rounded(jpeg->xDensity * 2.54);
    out.image.yDensity = Rounded(jpeg->yDensity * 2.54);
    out.image.densityFlag = 1;
  }
  return true;
}

bool WritePngImage(const std::filesystem::path& path, const ZubImage& image) {
  return api::WritePngFile(path.u16string(), image);
}

bool WriteJpegImage(const std::filesystem::path& path, const ZubImage& image) {
  // A picture with alpha (2 or 4 channels) is refused here, so ResizeImage answers
  // kResizeCannotWrite when such a PNG is to become a JPEG.
  if ((image.channels != 1 && image.channels != 3) || image.bitDepth != 8 || image.pixels == nullptr ||
      image.width <= 0 || image.height <= 0) {
    return false;
  }
  // The file holds red-green-blue: colour pictures are turned back from blue-green-red.
  const size_t stride = static_cast<size_t>(image.width) * static_cast<size_t>(image.channels);
  // The swap below works on a copy, so the caller's pixels stay as they are.
  std::vector<uint8_t> rows(image.pixels, image.pixels + stride * static_cast<size_t>(image.height));
  if (image.channels == 3) {
    for (size_t i = 0; i < rows.size(); i += 3) std::swap(rows[i], rows[i + 2]);
  }
  platform::JpegOutput output;
  output.width = image.width;
  output.height = image.height;
  output.channels = image.channels;
  // The top row is the last one in memory; the negative stride then steps back towards row 0,
  // turning the picture upright without moving any rows.
  output.top = rows.data() + stride * static_cast<size_t>(image.height - 1);
  output.stride = -static_cast<ptrdiff_t>(stride);
  if (image.densityFlag == 1) {
    output.xDotsPerInch = DensityField(image.xDensity);
    output.yDotsPerInch = DensityField(image.yDensity);
  }
  return platform::WriteJpeg(path, output);
}

int32_t ResizeImage(int32_t maximumWidth, int32_t maximumHeight, std::u16string_view input,
                    std::u16string_view output, int32_t* size) {
  const std::string inputPath = platform::Utf16ToUtf8(input).value_or("");
  const FileKind inputKind = KindOf(inputPath);
  if (inputKind == FileKind::Other) return kResizeInputKind;
  std::optional<OwnedImage> picture = Read(inputKind, inputPath);
  if (!picture) return kResizeCannotRead;
  ZubImage& image = picture->image;
  // A density of 0 would divide by zero below: such a picture counts as 72 dpi.
  if (image.xDensity == 0 || image.yDensity == 0) {
    if (image.xDensity == 0) image.xDensity = kDefaultDotsPerInch;
    if (image.yDensity == 0) image.yDensity = kDefaultDotsPerInch;
    image.densityFlag = 1;
  }
  if (size != nullptr) {
    // Measured before scaling, with the fraction cut off: 6000 pixels at 72 dpi give 83333, or
    // 83.333 inches. The product is formed in 64 bits because it passes the 32-bit range from
    // 2147484 pixels on.
    size[0] = static_cast<int32_t>(int64_t{image.width} * 1000 / image.xDensity);
    size[1] = static_cast<int32_t>(int64_t{image.height} * 1000 / image.yDensity);
  }

  OwnedImage scaled;
  const ZubImage* result = &image;
  if (maximumWidth < 1 || maximumHeight < 1) return kResizeCannotScale;
  // Without a fitted size, result keeps pointing at the source picture, which is then written at
  // its own size.
  if (const auto fitted = api::FitSize(image.width, image.height, maximumWidth, maximumHeight)) {
    if (fitted->width < 1 || fitted->height < 1) return kResizeCannotScale;
    try {
      scaled.pixels.resize(static_cast<size_t>(fitted->width) * static_cast<size_t>(fitted->height) *
                           static_cast<size_t>(image.channels));
    } catch (const std::bad_alloc&) {
      return kResizeCannotScale;
    }
    // The copy brings over the source's density flag and its pixels pointer too, so Adopt has to
    // follow it to point the image at the new buffer.
    scaled.image = image;
    Adopt(scaled, static_cast<int32_t>(fitted->width), static_cast<int32_t>(fitted->height), image.channels);
    // The density shrinks with the pixels so that the printed size stays about the same: 6000
    // pixels at 300 dpi scaled to 1500 get 75 dpi, 20 inches either way.
    scaled.image.xDensity = static_cast<int32_t>(fitted->width * image.xDensity / image.width);
    scaled.image.yDensity = static_cast<int32_t>(fitted->height * image.yDensity / image.height);
    if (api::ResizeImageBilinear(image, scaled.image) != 1) return kResizeCannotScale;
    result = &scaled.image;
  }

  // The output's extension is examined only here, so failures to read or scale are reported ahead
  // of kResizeOutputKind, and size is already filled in.
  const std::string outputPath = platform::Utf16ToUtf8(output).value_or("");
  const FileKind outputKind = KindOf(outputPath);
  if (outputKind == FileKind::Other) return kResizeOutputKind;
  return Write(outputKind, outputPath, *result) ? 0 : kResizeCannotWrite;
}

}  // namespace zub5

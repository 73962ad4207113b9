/*
 * Loads pictures of several formats into one Image, turns or mirrors them, and saves them as PNG.
 * Load reads the file up to a size cap and passes the bytes to Decode, which picks the decoder by
 * the leading bytes, not by the file name. The decoders allocate through Image::Create, where the
 * pixel limits are enforced. The stored orientation takes effect only when ApplyOrientation is
 * called.
 */
#include <algorithm>
#include <cstring>

#include "platform/InputFile.h"
#include "ImageDecoders.h"
#include "platform/Image.h"
#include "platform/PngWriter.h"

namespace platform {
namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

// Maps an EXIF orientation to the turn that shows the picture upright: 6 needs a quarter turn
// clockwise, and 5 a quarter turn followed by a mirroring. Values outside 2 to 8 leave the picture
// as it is.
RotateFlipType RotateFlipForOrientation(unsigned orientation) {
  switch (orientation) {
    case 2: return RotateFlipType::RotateNoneFlipX;
    case 3: return RotateFlipType::Rotate180FlipNone;
    case 4: return RotateFlipType::Rotate180FlipX;
    case 5: return RotateFlipType::Rotate90FlipX;
    case 6: return RotateFlipType::Rotate90FlipNone;
    case 7: return RotateFlipType::Rotate270FlipX;
    case 8: return RotateFlipType::Rotate270FlipNone;
    default: return RotateFlipType::RotateNoneFlipNone;
  }
}

std::optional<Image> Image::Create(int width, int height, uint64_t maxPixels) {
  // The product is formed in 64 bits, where two positive ints cannot overflow it. Both the
  // caller's limit and the general one apply.
  if (width <= 0 || height <= 0 || uint64_t(width) * uint64_t(height) > maxPixels ||
      uint64_t(width) * uint64_t(height) > kMaxImagePixels) {
    return std::nullopt;
  }
  Image image;
  image.width_ = width;
  image.height_ = height;
  // Zero bytes mean fully transparent; DecodeGif relies on this for the area around its frame.
  image.pixels_.assign(size_t(width) * size_t(height) * 4, 0);
  return image;
}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes, uint64_t maxPixels) {
  using namespace image_decoders;
  if (HasPngSignature(bytes)) return DecodePng(bytes, maxPixels);
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return DecodeJpeg(bytes, maxPixels);
  if (StartsWith(bytes, {'B', 'M'})) return DecodeBmp(bytes, maxPixels);
  if (StartsWith(bytes, {'G', 'I', 'F', '8'})) return DecodeGif(bytes, maxPixels);
  if (StartsWith(bytes, {'I', 'I', 42, 0}) || StartsWith(bytes, {'M', 'M', 0, 42})) return DecodeTiff(bytes, maxPixels);
  return std::nullopt;
}

std::optional<Image> Image::Load(const std::filesystem::path& path, uint64_t maxPixels) {
  const std::optional<std::vector<uint8_t>> bytes = ReadInputFile(path, kPictureFileCap);
  if (!bytes) {
    return std::nullopt;
  }
  return Decode(*bytes, maxPixels);
}

void Image::SetResolution(double horizontal, double vertical) {
  xResolution_ = horizontal;
  yResolution_ = vertical;
}

void Image::ApplyOrientation() {
  // The flag keeps a second call from turning the picture again, since the orientation value
  // itself stays set.
  if (oriented_ || !orientation_) return;
  RotateFlip(RotateFlipForOrientation(*orientation_));
  oriented_ = true;
}

void Image::RotateFlip(RotateFlipType type) {
  const int turn = static_cast<int>(type) & 3;  // quarter turns clockwise
  // Mirroring is left to right and comes after the turn, so the order matters for quarter turns.
  const bool flip = static_cast<int>(type) >= 4;
  if (turn == 0 && !flip) return;
  const bool quarter = turn % 2 == 1;
  const int newWidth = quarter ? height_ : width_;
  const int newHeight = quarter ? width_ : height_;
  std::vector<uint8_t> turned(pixels_.size());
  const auto* source = reinterpret_cast<const uint8_t*>(pixels_.data());
  // Where source pixel (x, y) lands, as a start and steps along x and along y, in pixels.
  ptrdiff_t start = 0;
  ptrdiff_t stepX = 0;
  ptrdiff_t stepY = 0;
  // Positions are counted in the result's width. Turning a 3 x 2 picture once gives w = 2, start
  // 1, stepX 2 and stepY -1, so pixel (2, 0) lands at 5, which is column 1 of row 2.
  const ptrdiff_t w = newWidth;
  switch (turn) {
    case 0:  // (x, y)
      start = 0, stepX = 1, stepY = w;
      break;
    case 1:  // (H - 1 - y, x)
      start = height_ - 1, stepX = w, stepY = -1;
      break;
    case 2:  // (W - 1 - x, H - 1 - y)
      start = (newHeight - 1) * w + (width_ - 1), stepX = -1, stepY = -w;
      break;
    default:  // (y, W - 1 - x)
      start = (newHeight - 1) * w, stepX = -w, stepY = 1;
      break;
  }
  if (flip) {
    // Mirroring the result: column u becomes newWidth - 1 - u.
    const ptrdiff_t column = start % w;
    // Only the column of the start changes, its row stays: in the example above, start 1 becomes
    // 0.
    start = start - column + (w - 1 - column);
    // The step that moves along a row has to be reversed: that is stepX for turns by 0 or 180
    // degrees and stepY for quarter turns.
    if (turn % 2 == 0) {
      stepX = -stepX;
    } else {
      stepY = -stepY;
    }
  }
  for (int y = 0; y < height_; ++y) {
    const uint8_t* row = source + size_t(y) * size_t(width_) * 4;
    ptrdiff_t at = start + stepY * y;
    for (int x = 0; x < width_; ++x, at += stepX) {
      std::memcpy(turned.data() + at * 4, row + size_t(x) * 4, 4);
    }
  }
  pixels_ = std::move(turned);
  width_ = newWidth;
  height_ = newHeight;
  // After a quarter turn the former vertical axis is horizontal, so the resolutions change places
  // with it.
  if (quarter) std::swap(xResolution_, yResolution_);
}

bool Image::SavePng(const std::filesystem::path& path) const {
  PngPicture picture;
  picture.width = width_;
  picture.height = height_;
  picture.channels = 4;
  picture.bitDepth = 8;
  // The writer is lent the pixels for the duration of the call. No orientation is handed over, so
  // a pending one has to be applied beforehand to show in the file.
  picture.top = pixels_.data();
  picture.stride = static_cast<ptrdiff_t>(width_) * 4;
  picture.densityInMetres = true;
  picture.xPixelsPerUnit = PixelsPerMetre(xResolution_);
  picture.yPixelsPerUnit = PixelsPerMetre(yResolution_);
  picture.gamma = gamma_;
  return WritePng(path, picture);
}

}  // namespace platform

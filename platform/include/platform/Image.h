// Images in memory: views of 24-bit blue-green-red pixel rows and the scaler that stretches a
// part of one image into another, as the platform's bitmap stretching does in its halftone and
// black-on-white modes. A view names its top row and the distance to the next row below, so a
// bottom-up bitmap (last row first in memory) is a view with a negative stride.
// Image is a picture loaded from a file (PNG, JPEG, BMP, GIF, TIFF) as 32-bit blue-green-red-alpha
// pixels with its resolution, EXIF orientation and gamma, turned upright and saved as PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/PngReader.h"

namespace platform {

struct ConstBgr24View {
  const uint8_t* top = nullptr;  // the first pixel of the top row
  int width = 0;
  int height = 0;
  ptrdiff_t stride = 0;  // bytes from one row to the row below it
};

struct Bgr24View {
  uint8_t* top = nullptr;
  int width = 0;
  int height = 0;
  ptrdiff_t stride = 0;
  operator ConstBgr24View() const { return {top, width, height, stride}; }
};

// A bottom-up device-independent bitmap of 24 bits: rows padded to 4 bytes, the bottom row first.
int DibStride24(int width);
ConstBgr24View BottomUpView(const uint8_t* bits, int width, int height);
Bgr24View BottomUpView(uint8_t* bits, int width, int height);

enum class StretchFilter {
  // Each destination pixel is the rounded per-channel average of the source pixels that fall
  // into it (a box filter); when enlarging, the source pixel it lies on.
  Halftone,
  // Enlarging replicates pixels; shrinking keeps the per-channel AND of the merged pixels, so
  // thin dark lines on white survive.
  BlackOnWhite,
};

// Stretches the source rectangle (x, y from the top-left, width, height; all > 0) over the whole
// destination view. Source pixel i of a row (0 <= i < width) falls into destination pixel
// i * destination width / width. Source pixels outside the source image read as its nearest edge
// pixel. False, with nothing written, for an empty rectangle or view.
bool StretchPixels(const ConstBgr24View& source, int x, int y, int width, int height, const Bgr24View& destination,
                   StretchFilter filter);

// Turns and flips as the platform's imaging library numbers them: rotations are clockwise, and a
// flip (mirroring left and right) follows the rotation.
enum class RotateFlipType {
  RotateNoneFlipNone = 0,
  Rotate90FlipNone = 1,
  Rotate180FlipNone = 2,
  Rotate270FlipNone = 3,
  RotateNoneFlipX = 4,
  Rotate90FlipX = 5,
  Rotate180FlipX = 6,
  Rotate270FlipX = 7,
};

// The turn that makes a picture of EXIF orientation `orientation` (tag 0x0112) upright: 2 flip,
// 3 rotate 180, 4 rotate 180 and flip, 5 rotate 90 and flip, 6 rotate 90, 7 rotate 270 and flip,
// 8 rotate 270; 1 and other values none.
RotateFlipType RotateFlipForOrientation(unsigned orientation);

class Image {
 public:
  static constexpr double kDefaultResolution = 96;

  // A picture of this size, every byte 0; empty for a size of 0 or less or over maxPixels.
  static std::optional<Image> Create(int width, int height, uint64_t maxPixels = kMaxImagePixels);
  // The file's first picture; empty when the file cannot be read, is no PNG, JPEG, BMP, GIF or
  // TIFF picture, is damaged or cut short, or has more than maxPixels pixels (refused before the
  // pixels are allocated).
  static std::optional<Image> Load(const std::filesystem::path& path, uint64_t maxPixels = kMaxImagePixels);
  // The same from the bytes of a file.
  static std::optional<Image> Decode(std::span<const uint8_t> bytes, uint64_t maxPixels = kMaxImagePixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Rows of Width() * 4 bytes (blue, green, red, alpha), the top row first.
  std::span<uint8_t> Pixels() { return pixels_; }
  std::span<const uint8_t> Pixels() const { return pixels_; }
  uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 4; }
  const uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 4; }

  // Pixels per inch; 96 when the file gives none.
  double HorizontalResolution() const { return xResolution_; }
  double VerticalResolution() const { return yResolution_; }
  void SetResolution(double horizontal, double vertical);

  // The EXIF or TIFF orientation property (tag 0x0112) when the file has one.
  std::optional<uint16_t> Orientation() const { return orientation_; }
  void SetOrientation(std::optional<uint16_t> orientation) { orientation_ = orientation; }
  // Whether ApplyOrientation has turned the pixels; the property itself stays.
  bool Oriented() const { return oriented_; }
  // Turns the picture upright by its orientation property, once.
  void ApplyOrientation();

  // The gamma property (the file's gAMA value) when the image has one.
  std::optional<double> Gamma() const { return gamma_; }
  void SetGamma(std::optional<double> gamma) { gamma_ = gamma; }

  // Turns the pixels; a quarter turn also swaps the two resolutions.
  void RotateFlip(RotateFlipType type);

  // Writes an 8-bit RGBA PNG with the resolution (pHYs) and, when the image has one, its gamma
  // (gAMA), under a new name in the target's folder renamed over the target: a failed save leaves
  // no new file and the target as it was.
  bool SavePng(const std::filesystem::path& path) const;

 private:
  Image() = default;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  double xResolution_ = kDefaultResolution;
  double yResolution_ = kDefaultResolution;
  std::optional<uint16_t> orientation_;
  bool oriented_ = false;
  std::optional<double> gamma_;
};
// A destination rectangle placed in a view: its top-left corner at (left, top) of the view, which
// may lie outside it.
struct StretchTarget {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Stretches the source rectangle over the target rectangle, computing and writing only the target
// pixels that lie inside the view: each equals the pixel at the same place of a whole stretch into
// a picture of the target's size. True, with nothing written, when the target misses the view;
// false for an empty rectangle, view or target.
bool StretchPixelsClipped(const ConstBgr24View& source, int x, int y, int width, int height, const Bgr24View& view,
                          const StretchTarget& target, StretchFilter filter);

}  // namespace platform

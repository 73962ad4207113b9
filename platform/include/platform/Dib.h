// A device-independent bitmap: the 40-byte bitmap-information header, a colour table and pixel
// rows, owned or viewed from a caller's memory. Readers of such bitmaps want the pixels as 24- or
// 32-bit blue-green-red rows whatever the bitmap stores, which is what ReadRows gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

#pragma pack(push, 1)
struct BitmapInfoHeader {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // negative for a top-down bitmap
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 0;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};
struct RgbQuad {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
};
#pragma pack(pop)
static_assert(sizeof(BitmapInfoHeader) == 40);
static_assert(sizeof(RgbQuad) == 4);

inline constexpr size_t kDibColourTableSize = 256;
// Pixel data larger than this is refused, so row arithmetic stays within 32-bit signed sizes.
inline constexpr uint64_t kMaxDibPixelBytes = uint64_t{1} << 31;

class Dib {
 public:
  // Bytes of one row of `width` pixels at `bitCount` bits, padded to 4 bytes.
  static uint64_t Stride(int64_t width, int bitCount);

  // A view of a caller's bitmap (colour table of 256 entries, may be null for 16 to 32 bits);
  // empty when the header does not describe an uncompressed bitmap of 1, 4, 8, 16, 24 or 32 bits
  // with one plane, a positive width, a non-zero height and at most kMaxDibPixelBytes of pixels,
  // or when the pixel pointer is null. The caller's memory must outlive the view.
  static std::optional<Dib> View(const BitmapInfoHeader& header, const RgbQuad* colours, const uint8_t* pixels);

  // An owned bitmap of the given size and depth, bottom-up, every byte zero; empty when the
  // sizes are refused as View refuses them.
  static std::optional<Dib> Create(int width, int height, int bitCount);

  const BitmapInfoHeader& Header() const { return header_; }
  int Width() const { return header_.biWidth; }
  int Height() const { return header_.biHeight < 0 ? -header_.biHeight : header_.biHeight; }
  bool TopDown() const { return header_.biHeight < 0; }
  int BitCount() const { return header_.biBitCount; }
  uint8_t* MutablePixels() { return owned_.empty() ? nullptr : owned_.data(); }
  std::array<RgbQuad, kDibColourTableSize>& Colours() { return colours_; }

  // Row y counted from the top of the picture.
  const uint8_t* Row(int y) const;

  // An owned copy of the picture at 24 or 32 bits, as ReadRows gives it; empty for another count.
  std::optional<Dib> Converted(int bitCount) const;

  // Every pixel of an owned bitmap of 24 or 32 bits made white (all bytes 255); false otherwise.
  bool FillWhite();

  // Stretches the whole 24-bit source over the rectangle of `width` x `height` pixels whose
  // top-left corner is (left, top) of this owned 24-bit bitmap (counted from its top row; the
  // rectangle may reach outside it), in halftone mode: each pixel is the rounded average of the
  // source pixels that fall into it, and only the pixels inside this bitmap are computed. So a
  // band gets exactly its rows of one whole stretch. False, with nothing written, when either is
  // not 24 bits, this bitmap is not owned, or the rectangle is empty.
  bool StretchHalftone(const Dib& source, int left, int top, int width, int height);

  // The whole picture as a bottom-up bitmap of `bitCount` (24 or 32) bits, rows padded to 4 bytes:
  // palette pixels through the colour table, 16-bit pixels as 5-5-5, the alpha byte dropped for
  // 24 bits and zero where the source has none. False for another bit count.
  bool ReadRows(int bitCount, std::vector<uint8_t>& out) const;

 private:
  Dib() = default;
  void PixelAt(const uint8_t* row, int x, RgbQuad& pixel) const;

  BitmapInfoHeader header_;
  std::array<RgbQuad, kDibColourTableSize> colours_{};
  const uint8_t* pixels_ = nullptr;
  std::vector<uint8_t> owned_;
};

}  // namespace platform

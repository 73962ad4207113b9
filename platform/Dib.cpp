/*
 * Holds a device-independent bitmap either as a view of a caller's pixels or as storage of its
 * own, and reads, converts and stretches it. View and Create admit a header through the same
 * checks, so the other methods use its sizes without testing them again. Row maps a picture row to
 * memory, and PixelAt decodes one pixel of that row. ReadRows joins the two to write 24- or 32-bit
 * rows, and Converted builds a new bitmap from them.
 */
#include "platform/Dib.h"

#include <algorithm>
#include <cstring>

#include "platform/Image.h"

namespace platform {
namespace {

bool IsSupportedBitCount(int bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

bool IsAcceptedHeader(const BitmapInfoHeader& header) {
  if (header.biSize != sizeof(BitmapInfoHeader) || header.biPlanes != 1 || header.biCompression != 0) return false;
  if (!IsSupportedBitCount(header.biBitCount) || header.biWidth <= 0 || header.biHeight == 0) return false;
  // Negated as an unsigned 64-bit number because the lowest 32-bit height has no positive 32-bit
  // counterpart: -2147483648 becomes 2147483648.
  const uint64_t height = header.biHeight < 0 ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(header.biHeight))
                                              : static_cast<uint64_t>(header.biHeight);
  // With 32-bit dimensions the product stays just below 2^64 even at 32 bits per pixel, so it
  // cannot wrap round and slip under the limit.
  return Dib::Stride(header.biWidth, header.biBitCount) * height <= kMaxDibPixelBytes;
}

// A 5-bit channel spread over 8 bits, so that 31 is full intensity.
uint8_t Expand5(unsigned value) { return static_cast<uint8_t>((value << 3) | (value >> 2)); }

}  // namespace

// Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 gives 4
// words, so 16 bytes.
uint64_t Dib::Stride(int64_t width, int bitCount) {
  return ((static_cast<uint64_t>(width) * static_cast<uint64_t>(bitCount) + 31) / 32) * 4;
}

// The pixels are borrowed, so they must outlive the view and its copies. The colours are copied,
// and a non-null table must hold kDibColourTableSize entries at every depth, even for a 1-bit
// picture.
std::optional<Dib> Dib::View(const BitmapInfoHeader& header, const RgbQuad* colours, const uint8_t* pixels) {
  if (pixels == nullptr || !IsAcceptedHeader(header)) return std::nullopt;
  if (header.biBitCount <= 8 && colours == nullptr) return std::nullopt;
  Dib dib;
  dib.header_ = header;
  if (colours != nullptr) std::copy(colours, colours + kDibColourTableSize, dib.colours_.begin());
  dib.pixels_ = pixels;
  return dib;
}

// Makes a zero-filled bitmap that is stored bottom-up; a negative height, which View accepts as
// top-down, is refused here.
std::optional<Dib> Dib::Create(int width, int height, int bitCount) {
  BitmapInfoHeader header;
  header.biWidth = width;
  header.biHeight = height;
  header.biBitCount = static_cast<uint16_t>(bitCount);
  if (!IsAcceptedHeader(header) || height < 0) return std::nullopt;
  Dib dib;
  dib.header_ = header;
  dib.owned_.assign(Stride(width, bitCount) * static_cast<uint64_t>(height), 0);
  dib.pixels_ = dib.owned_.data();
  return dib;
}

// Takes y from the top of the picture, whatever the storage order: in a bottom-up bitmap of height
// 10, row 0 is stored row 9. The caller keeps y within 0 and Height() - 1, as nothing here checks
// it.
const uint8_t* Dib::Row(int y) const {
  const uint64_t stride = Stride(header_.biWidth, header_.biBitCount);
  const uint64_t stored = TopDown() ? static_cast<uint64_t>(y) : static_cast<uint64_t>(Height() - 1 - y);
  // An owned bitmap reads its own rows, also after it was copied.
  const uint8_t* pixels = owned_.empty() ? pixels_ : owned_.data();
  return pixels + stored * stride;
}

void Dib::PixelAt(const uint8_t* row, int x, RgbQuad& pixel) const {
  switch (header_.biBitCount) {
    case 1:
      // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by 5.
      pixel = colours_[(row[x / 8] >> (7 - x % 8)) & 1];
      pixel.reserved = 0;
      return;
    case 4:
      // The even pixel is the high half of the byte, so x = 3 takes the low half of byte 1.
      pixel = colours_[(row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F];
      pixel.reserved = 0;
      return;
    case 8:
      pixel = colours_[row[x]];
      pixel.reserved = 0;
      return;
    case 16: {
      // Little-endian 5-5-5 with blue in the lowest bits; the top bit is ignored.
      const unsigned value = row[2 * x] | (row[2 * x + 1] << 8);
      pixel = {Expand5(value & 31), Expand5((value >> 5) & 31), Expand5((value >> 10) & 31), 0};
      return;
    }
    case 24:
      pixel = {row[3 * x], row[3 * x + 1], row[3 * x + 2], 0};
      return;
    default:
      pixel = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
      return;
  }
}

std::optional<Dib> Dib::Converted(int bitCount) const {
  if (bitCount != 24 && bitCount != 32) return std::nullopt;
  std::optional<Dib> copy = Create(Width(), Height(), bitCount);
  if (!copy) return std::nullopt;
  copy->header_.biXPelsPerMeter = header_.biXPelsPerMeter;
  copy->header_.biYPelsPerMeter = header_.biYPelsPerMeter;
  // ReadRows writes the bottom row first, which matches the positive height Create has stored in
  // the header.
  ReadRows(bitCount, copy->owned_);
  copy->pixels_ = copy->owned_.data();
  return copy;
}

bool Dib::FillWhite() {
  if (owned_.empty() || (BitCount() != 24 && BitCount() != 32)) return false;
  // The row padding and the fourth byte of 32-bit pixels become 0xFF too. Depths with a palette
  // are refused above, since there the bytes would be colour indexes and not white.
  std::fill(owned_.begin(), owned_.end(), uint8_t{0xFF});
  return true;
}

bool Dib::StretchHalftone(const Dib& source, int left, int top, int width, int height) {
  if (owned_.empty() || BitCount() != 24 || source.BitCount() != 24 || width <= 0 || height <= 0) return false;
  const ptrdiff_t sourceStride = static_cast<ptrdiff_t>(Stride(source.Width(), 24));
  // The view starts at the top picture row. In a bottom-up bitmap the next row down lies one
  // stride earlier in memory, hence the negative stride.
  const ConstBgr24View from{source.Row(0), source.Width(), source.Height(), source.TopDown() ? sourceStride : -sourceStride};
  const ptrdiff_t stride = static_cast<ptrdiff_t>(Stride(Width(), 24));
  // Row returns a const pointer, but owned_ is not empty here, so it points into this bitmap's own
  // writable storage.
  const Bgr24View to{const_cast<uint8_t*>(Row(0)), Width(), Height(), TopDown() ? stride : -stride};
  return StretchPixelsClipped(from, 0, 0, source.Width(), source.Height(), to, {left, top, width, height},
                              StretchFilter::Halftone);
}

// Fills out bottom-up even when this bitmap is top-down: at height 3, picture row 0 lands in row 2
// of the output. An unsupported depth leaves out untouched. It must not be this bitmap's own
// storage, which would be cleared before it is read.
bool Dib::ReadRows(int bitCount, std::vector<uint8_t>& out) const {
  if (bitCount != 24 && bitCount != 32) return false;
  const int width = Width();
  const int height = Height();
  const uint64_t outStride = Stride(width, bitCount);
  const int bytesPerPixel = bitCount / 8;
  out.assign(outStride * static_cast<uint64_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    const uint8_t* source = Row(y);
    uint8_t* target = out.data() + static_cast<uint64_t>(height - 1 - y) * outStride;
    if (header_.biBitCount == bitCount) {
      // Copies only the pixel bytes, so the padding keeps the zeros from assign.
      std::memcpy(target, source, static_cast<size_t>(width) * static_cast<size_t>(bytesPerPixel));
      continue;
    }
    RgbQuad pixel;
    for (int x = 0; x < width; ++x) {
      PixelAt(source, x, pixel);
      uint8_t* p = target + static_cast<size_t>(x) * static_cast<size_t>(bytesPerPixel);
      p[0] = pixel.blue;
      p[1] = pixel.green;
      p[2] = pixel.red;
      if (bytesPerPixel == 4) p[3] = pixel.reserved;
    }
  }
  return true;
}

}  // namespace platform

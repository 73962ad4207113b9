/*
 * Turns the bytes of a bitmap file into an Image with top-down rows of four bytes a pixel. The
 * different header forms are first brought into one StoredBitmap with its masks and colour table.
 * DecodeBmp then checks the pixel offset and the dimensions, lets Dib decode the pixels and copies
 * the rows in reverse order. A failing step ends the load with nullopt.
 */
#include <cstring>
#include <vector>

#include "ImageDecoders.h"
#include "platform/Dib.h"

namespace platform::image_decoders {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// The top byte is widened before its shift, since a byte of 128 or more moved up by 24 does not
// fit a signed int.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

struct StoredBitmap {
  BitmapInfoHeader header;
  std::vector<RgbQuad> colours;
  DibMasks masks;
};

// The information header (12-byte core header, or the 40-byte header and its longer versions
// with the masks inside), the masks that follow a 40-byte bit-field header and the colour table.
std::optional<StoredBitmap> ReadHeaders(std::span<const uint8_t> bytes) {
  // Four bytes past the file header hold the size that selects the header form. The same check
  // covers DecodeBmp's read of the offset at byte 10.
  if (bytes.size() < kFileHeaderSize + 4) return std::nullopt;
  const uint8_t* info = bytes.data() + kFileHeaderSize;
  const uint32_t size = Le32(info);
  const size_t available = bytes.size() - kFileHeaderSize;
  if (size > available) return std::nullopt;
  StoredBitmap stored;
  BitmapInfoHeader& header = stored.header;
  size_t colourEntry = 4;
  if (size == kCoreHeaderSize) {
    header.biWidth = Le16(info + 4);
    header.biHeight = Le16(info + 6);
    header.biPlanes = Le16(info + 8);
    header.biBitCount = Le16(info + 10);
    colourEntry = 3;
  } else if (size >= 40) {
    std::memcpy(&header, info, sizeof header);
    header.biSize = 40;
    if (size >= 52) stored.masks = {Le32(info + 40), Le32(info + 44), Le32(info + 48), 0};
    if (size >= 56) stored.masks.alpha = Le32(info + 52);
  } else {
    return std::nullopt;
  }
  size_t at = kFileHeaderSize + size;
  if (header.biCompression == kBiBitfields && size == 40) {
    // The header size was checked against the bytes available, so `at` is at most the file size
    // and the subtraction cannot wrap.
    if (bytes.size() - at < 12) return std::nullopt;
    stored.masks = {Le32(bytes.data() + at), Le32(bytes.data() + at + 4), Le32(bytes.data() + at + 8), 0};
    at += 12;
  }
  if (header.biBitCount <= 8) {
    const uint32_t full = 1u << header.biBitCount;
    // Zero, or more colours than the depth can index, means a full table: at 4 bits both 0 and 300
    // give 16.
    const uint32_t count = header.biClrUsed == 0 || header.biClrUsed > full ? full : header.biClrUsed;
    // A table cut short by the end of the file yields just the whole entries that fit.
    const size_t room = (bytes.size() - at) / colourEntry;
    for (size_t i = 0; i < count && i < room; ++i) {
      const uint8_t* entry = bytes.data() + at + i * colourEntry;
      stored.colours.push_back({entry[0], entry[1], entry[2], 0});
    }
  }
  return stored;
}

}  // namespace

// A file of the platform's bitmap format: the 14-byte file header ("BM", file size, two reserved
// words, offset of the pixel data) and a device-independent bitmap read through Dib.
std::optional<Image> DecodeBmp(std::span<const uint8_t> bytes, uint64_t maxPixels) {
  std::optional<StoredBitmap> stored = ReadHeaders(bytes);
  if (!stored) return std::nullopt;
  const BitmapInfoHeader& header = stored->header;
  const uint32_t offset = Le32(bytes.data() + 10);
  // Widened before negation, because -2147483648 has no positive counterpart in 32 bits.
  const int64_t height = header.biHeight < 0 ? -int64_t{header.biHeight} : header.biHeight;
  if (offset < kFileHeaderSize || offset > bytes.size() || header.biWidth <= 0 || height == 0 ||
      uint64_t(header.biWidth) * uint64_t(height) > maxPixels) {
    return std::nullopt;
  }
  const std::optional<Dib> dib = Dib::Decode(header, stored->colours, bytes.subspan(offset), stored->masks);
  if (!dib) return std::nullopt;
  std::optional<Image> image = Image::Create(dib->Width(), dib->Height(), maxPixels);
  if (!image) return std::nullopt;
  std::vector<uint8_t> rows;
  if (!dib->ReadRows(32, rows)) return std::nullopt;
  const size_t stride = size_t(image->Width()) * 4;
  const bool alpha = dib->HasAlpha();
  for (int y = 0; y < image->Height(); ++y) {
    uint8_t* target = image->Row(y);
    // The rows arrive bottom row first: with a height of 3, target row 0 is taken from row 2.
    std::memcpy(target, rows.data() + size_t(image->Height() - 1 - y) * stride, stride);
    if (!alpha) {
      for (size_t x = 3; x < stride; x += 4) target[x] = 255;
    }
  }
  // An inch is 0.0254 metres, so 2835 pixels per metre become about 72 per inch.
  if (header.biXPelsPerMeter > 0 && header.biYPelsPerMeter > 0) {
    image->SetResolution(header.biXPelsPerMeter * 0.0254, header.biYPelsPerMeter * 0.0254);
  }
  return image;
}

}  // namespace platform::image_decoders

/*
 * Decodes a raster page header from raw bytes and decides whether the filter accepts the page. The
 * stream reader calls both steps before it hands the header to libcups, so a refused page never
 * gets that far. Fields are found by their offsets in cups_page_header2_t, and one decoder serves
 * both the short version 1 header and the full one.
 */
#include "cupsfilter/RasterHeaderCheck.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace cupsfilter {
namespace {

// The decoder reads by struct offsets, so these sizes must stay those of the headers in the
// stream.
static_assert(kRasterHeaderV1Size == 420 && kRasterHeaderSize == 1796);

uint32_t Word(std::span<const uint8_t> bytes, size_t offset, bool swapped) {
  // A field past the end reads as 0. That is how a 420-byte version 1 header gets zeros for the
  // fields it does not have.
  if (offset + 4 > bytes.size()) return 0;
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, 4);
  return swapped ? __builtin_bswap32(value) : value;
}

float Real(std::span<const uint8_t> bytes, size_t offset, bool swapped) {
  // The swap is done on the integer bits, before they are taken as a float.
  return std::bit_cast<float>(Word(bytes, offset, swapped));
}

// The enumeration values the filter accepts, compared as the integers the header holds.
constexpr uint32_t kRgb = CUPS_CSPACE_RGB;
constexpr uint32_t kSrgb = CUPS_CSPACE_SRGB;
constexpr uint32_t kChunky = CUPS_ORDER_CHUNKED;

}  // namespace

// The fractional size is preferred, say 595.28 over 595. When it is 0, as after a version 1
// header, the whole-point size stands in; each side is chosen by itself.
double RasterPageHeader::WidthPoints() const { return cupsPageSize[0] > 0 ? cupsPageSize[0] : pageSize[0]; }
double RasterPageHeader::HeightPoints() const { return cupsPageSize[1] > 0 ? cupsPageSize[1] : pageSize[1]; }

RasterPageHeader DecodeRasterPageHeader(std::span<const uint8_t> bytes, bool swapped) {
  RasterPageHeader h;
  h.width = Word(bytes, offsetof(cups_page_header2_t, cupsWidth), swapped);
  h.height = Word(bytes, offsetof(cups_page_header2_t, cupsHeight), swapped);
  h.bitsPerColor = Word(bytes, offsetof(cups_page_header2_t, cupsBitsPerColor), swapped);
  h.bitsPerPixel = Word(bytes, offsetof(cups_page_header2_t, cupsBitsPerPixel), swapped);
  h.bytesPerLine = Word(bytes, offsetof(cups_page_header2_t, cupsBytesPerLine), swapped);
  h.colorOrder = Word(bytes, offsetof(cups_page_header2_t, cupsColorOrder), swapped);
  h.colorSpace = Word(bytes, offsetof(cups_page_header2_t, cupsColorSpace), swapped);
  for (size_t i = 0; i < 2; ++i) {
    h.pageSize[i] = Word(bytes, offsetof(cups_page_header2_t, PageSize) + 4 * i, swapped);
    h.cupsPageSize[i] = Real(bytes, offsetof(cups_page_header2_t, cupsPageSize) + 4 * i, swapped);
  }
  constexpr size_t kName = offsetof(cups_page_header2_t, cupsPageSizeName);
  constexpr size_t kNameSize = sizeof(cups_page_header2_t::cupsPageSizeName);
  // A header too short to hold the name leaves it empty, and the platen is then looked up by size
  // alone.
  if (kName + kNameSize <= bytes.size()) {
    // The name comes from outside: it may fill its field without a NUL.
    const char* name = reinterpret_cast<const char*>(bytes.data() + kName);
    h.sizeName.assign(name, ::strnlen(name, kNameSize));
  }
  return h;
}

// Gives the first problem found, or nothing for an accepted page.
std::optional<std::string> CheckRasterHeader(const RasterPageHeader& h, const std::optional<raster_host::Platen>& platen) {
  if (h.colorSpace != kRgb && h.colorSpace != kSrgb) {
    return "the raster page is not RGB (colour space " + std::to_string(h.colorSpace) + ")";
  }
  if (h.bitsPerColor != 8 || h.bitsPerPixel != 24) {
    return "the raster page is not 8 bits a colour and 24 bits a pixel (" + std::to_string(h.bitsPerColor) + ", " +
           std::to_string(h.bitsPerPixel) + ")";
  }
  if (h.colorOrder != kChunky) {
    return "the raster page is not in chunky colour order (order " + std::to_string(h.colorOrder) + ")";
  }
  // Comes before the line length test, where a huge width times 3 could wrap around.
  if (h.width < 1 || h.width > kMaxRasterSide || h.height < 1 || h.height > kMaxRasterSide) {
    return "the raster page size " + std::to_string(h.width) + " x " + std::to_string(h.height) +
           " is outside 1.." + std::to_string(kMaxRasterSide) + " pixels";
  }
  // Rows must be packed without padding: 2480 pixels need exactly 7440 bytes. Later code sizes its
  // row buffers by this.
  if (h.bytesPerLine != h.width * 3) {
    return "the raster page has " + std::to_string(h.bytesPerLine) + " bytes a line for " + std::to_string(h.width) +
           " pixels";
  }
  // Without a platen the width has only the general limit. A page exactly as wide as its platen
  // passes, and the height is not compared.
  if (platen && h.width > platen->widthPixels) {
    return "the raster page is " + std::to_string(h.width) + " pixels wide, wider than its platen \"" + platen->name +
           "\" of " + std::to_string(platen->widthPixels) + " pixels";
  }
  return std::nullopt;
}

}  // namespace cupsfilter

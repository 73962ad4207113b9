// The raster pages the filter accepts: 24-bit chunky RGB (or sRGB), 8 bits a colour, rows of
// exactly width × 3 bytes, width and height 1..32768, and no wider than the page's platen.
// A header is read from its bytes into plain integers and checked before libcups sees it, so
// that no size from outside reaches an allocation and no value outside libcups's enumerations is
// ever held as one of them.
#pragma once

#include <cups/raster.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "filter/JobPlaten.h"

namespace cupsfilter {

inline constexpr unsigned kMaxRasterSide = 32768;

// The header of a version 1 stream ("RaSt") is libcups's first, shorter layout; versions 2 and 3
// carry the whole cups_page_header2_t.
inline constexpr size_t kRasterHeaderV1Size = sizeof(cups_page_header_t);
inline constexpr size_t kRasterHeaderSize = sizeof(cups_page_header2_t);

// The fields of a page header that the filter uses.
struct RasterPageHeader {
  uint32_t width = 0;          // cupsWidth, pixels
  uint32_t height = 0;         // cupsHeight, lines
  uint32_t bitsPerColor = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t bytesPerLine = 0;
  uint32_t colorOrder = 0;     // a cups_order_t value, not yet known to be one
  uint32_t colorSpace = 0;     // a cups_cspace_t value, not yet known to be one
  uint32_t pageSize[2] = {};   // PageSize, points
  float cupsPageSize[2] = {};  // cupsPageSize, points; 0 in a version 1 header
  std::string sizeName;        // cupsPageSizeName up to its first NUL; empty in a version 1 header

  // The page's size in points: cupsPageSize where it is given, else PageSize.
  double WidthPoints() const;
  double HeightPoints() const;
};

// `bytes` is a whole header (kRasterHeaderV1Size or kRasterHeaderSize bytes); `swapped`: the
// stream's byte order is not this machine's. Fields past the end of a short header stay 0.
RasterPageHeader DecodeRasterPageHeader(std::span<const uint8_t> bytes, bool swapped);

// Why the page cannot be printed, or nothing when it can. `platen` is the page's platen; none
// when it is not known (the width is then held to the fixed bound only).
std::optional<std::string> CheckRasterHeader(const RasterPageHeader& header,
                                             const std::optional<raster_host::Platen>& platen);

}  // namespace cupsfilter

// The header of a page the filter prints: 24-bit chunky sRGB at 600 pixels an inch, of the size
// named (a PageSize choice of the printer description, or none).
#pragma once

#include <cups/raster.h>

#include <cstring>

namespace filter_test {

inline cups_page_header2_t RgbRasterPage(unsigned width, unsigned height, const char* size = "") {
  cups_page_header2_t h{};
  h.cupsWidth = width;
  h.cupsHeight = height;
  h.cupsBitsPerColor = 8;
  h.cupsBitsPerPixel = 24;
  h.cupsBytesPerLine = width * 3;
  h.cupsColorOrder = CUPS_ORDER_CHUNKED;
  h.cupsColorSpace = CUPS_CSPACE_SRGB;
  h.HWResolution[0] = h.HWResolution[1] = 600;
  std::strncpy(h.cupsPageSizeName, size, sizeof h.cupsPageSizeName - 1);
  return h;
}

}  // namespace filter_test

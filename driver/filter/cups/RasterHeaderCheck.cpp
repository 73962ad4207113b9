#include "cupsfilter/RasterHeaderCheck.h"

namespace cupsfilter {

std::optional<std::string> CheckRasterHeader(const cups_page_header2_t& h) {
  if (h.cupsColorSpace != CUPS_CSPACE_RGB && h.cupsColorSpace != CUPS_CSPACE_SRGB) {
    return "the raster page is not RGB (colour space " + std::to_string(h.cupsColorSpace) + ")";
  }
  if (h.cupsBitsPerColor != 8 || h.cupsBitsPerPixel != 24) {
    return "the raster page is not 8 bits a colour and 24 bits a pixel (" + std::to_string(h.cupsBitsPerColor) + ", " +
           std::to_string(h.cupsBitsPerPixel) + ")";
  }
  if (h.cupsColorOrder != CUPS_ORDER_CHUNKED) {
    return "the raster page is not in chunky colour order (order " + std::to_string(h.cupsColorOrder) + ")";
  }
  if (h.cupsWidth < 1 || h.cupsWidth > kMaxRasterSide || h.cupsHeight < 1 || h.cupsHeight > kMaxRasterSide) {
    return "the raster page size " + std::to_string(h.cupsWidth) + " x " + std::to_string(h.cupsHeight) +
           " is outside 1..32768 pixels";
  }
  if (h.cupsBytesPerLine != h.cupsWidth * 3) {
    return "the raster page has " + std::to_string(h.cupsBytesPerLine) + " bytes a line for " +
           std::to_string(h.cupsWidth) + " pixels";
  }
  return std::nullopt;
}

}  // namespace cupsfilter

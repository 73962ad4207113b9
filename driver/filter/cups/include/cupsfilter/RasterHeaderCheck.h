// The raster pages the filter accepts: 24-bit chunky RGB (or sRGB), 8 bits a colour, rows of
// exactly width × 3 bytes, width and height 1..32768.
#pragma once

#include <cups/raster.h>

#include <optional>
#include <string>

namespace cupsfilter {

inline constexpr unsigned kMaxRasterSide = 32768;

// Why the page cannot be printed, or nothing when it can.
std::optional<std::string> CheckRasterHeader(const cups_page_header2_t& header);

}  // namespace cupsfilter

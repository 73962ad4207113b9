// The raster pages the filter accepts and the ones it refuses.
#include <gtest/gtest.h>

#include <functional>

#include "cupsfilter/RasterHeaderCheck.h"

namespace {

cups_page_header2_t GoodHeader() {
  cups_page_header2_t h{};
  h.cupsWidth = 1200;
  h.cupsHeight = 1200;
  h.cupsBitsPerColor = 8;
  h.cupsBitsPerPixel = 24;
  h.cupsBytesPerLine = 3600;
  h.cupsColorOrder = CUPS_ORDER_CHUNKED;
  h.cupsColorSpace = CUPS_CSPACE_RGB;
  return h;
}

TEST(RasterHeaderCheck, AcceptsEightBitChunkyRgbOnly) {
  struct Case {
    const char* what;
    std::function<void(cups_page_header2_t&)> change;
    bool accepted;
  };
  const Case cases[] = {
      {"RGB", [](cups_page_header2_t&) {}, true},
      {"sRGB", [](cups_page_header2_t& h) { h.cupsColorSpace = CUPS_CSPACE_SRGB; }, true},
      {"1 x 1", [](cups_page_header2_t& h) { h.cupsWidth = h.cupsHeight = 1, h.cupsBytesPerLine = 3; }, true},
      {"32768 x 32768", [](cups_page_header2_t& h) { h.cupsWidth = h.cupsHeight = 32768, h.cupsBytesPerLine = 98304; }, true},
      {"CMYK", [](cups_page_header2_t& h) { h.cupsColorSpace = CUPS_CSPACE_CMYK; }, false},
      {"grey", [](cups_page_header2_t& h) { h.cupsColorSpace = CUPS_CSPACE_SW; }, false},
      {"16 bits", [](cups_page_header2_t& h) { h.cupsBitsPerColor = 16, h.cupsBitsPerPixel = 48, h.cupsBytesPerLine = 7200; }, false},
      {"32 bits a pixel", [](cups_page_header2_t& h) { h.cupsBitsPerPixel = 32, h.cupsBytesPerLine = 4800; }, false},
      {"banded", [](cups_page_header2_t& h) { h.cupsColorOrder = CUPS_ORDER_BANDED; }, false},
      {"planar", [](cups_page_header2_t& h) { h.cupsColorOrder = CUPS_ORDER_PLANAR; }, false},
      {"width 0", [](cups_page_header2_t& h) { h.cupsWidth = 0, h.cupsBytesPerLine = 0; }, false},
      {"height 0", [](cups_page_header2_t& h) { h.cupsHeight = 0; }, false},
      {"width 40000", [](cups_page_header2_t& h) { h.cupsWidth = 40000, h.cupsBytesPerLine = 120000; }, false},
      {"height 32769", [](cups_page_header2_t& h) { h.cupsHeight = 32769; }, false},
      {"bytes per line too small", [](cups_page_header2_t& h) { h.cupsBytesPerLine = 3599; }, false},
      {"bytes per line padded", [](cups_page_header2_t& h) { h.cupsBytesPerLine = 3604; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cups_page_header2_t header = GoodHeader();
    c.change(header);
    const auto problem = cupsfilter::CheckRasterHeader(header);
    EXPECT_EQ(!problem.has_value(), c.accepted) << problem.value_or("");
  }
}

}  // namespace

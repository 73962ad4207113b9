// The raster pages the filter accepts and the ones it refuses, and the reading of a page header
// from its bytes in either byte order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "cupsfilter/RasterHeaderCheck.h"

namespace {

using cupsfilter::RasterPageHeader;

// The accepted page that the cases start from. Its line is exactly 1200 x 3 = 3600 bytes, a
// relation that any case changing the width must keep unless it tests that relation.
RasterPageHeader GoodHeader() {
  RasterPageHeader h;
  h.width = 1200;
  h.height = 1200;
  h.bitsPerColor = 8;
  h.bitsPerPixel = 24;
  h.bytesPerLine = 3600;
  h.colorOrder = CUPS_ORDER_CHUNKED;
  h.colorSpace = CUPS_CSPACE_RGB;
  return h;
}

TEST(RasterHeaderCheck, AcceptsEightBitChunkyRgbWithinItsBoundsOnly) {
  // The second value is the platen's width in pixels, equal to the good header's, so a single
  // extra pixel is too many. The height is not held to the platen: 32768 rows pass.
  const raster_host::Platen platen{"2x2", 1200};
  struct Case {
    const char* what;
    // Edits a fresh copy of the good header, so a row states only what differs from it.
    std::function<void(RasterPageHeader&)> change;
    bool accepted;
  };
  // Fields that depend on each other change together, so that the intended rule does the refusing:
  // 16-bit colour also sets 48 bits a pixel and 1200 x 6 = 7200 bytes. In the 2.4 GB case,
  // 0x30000000 x 3 is exactly 0x90000000 and still fits 32 bits, so the line length agrees with
  // the width and only the size can be at fault.
  const Case cases[] = {
      {"RGB", [](RasterPageHeader&) {}, true},
      {"sRGB", [](RasterPageHeader& h) { h.colorSpace = CUPS_CSPACE_SRGB; }, true},
      {"1 x 1", [](RasterPageHeader& h) { h.width = h.height = 1, h.bytesPerLine = 3; }, true},
      {"1200 x 32768", [](RasterPageHeader& h) { h.height = 32768; }, true},
      {"CMYK", [](RasterPageHeader& h) { h.colorSpace = CUPS_CSPACE_CMYK; }, false},
      {"grey", [](RasterPageHeader& h) { h.colorSpace = CUPS_CSPACE_SW; }, false},
      {"colour space outside the enumeration", [](RasterPageHeader& h) { h.colorSpace = 0xFFFFFFFF; }, false},
      {"16 bits", [](RasterPageHeader& h) { h.bitsPerColor = 16, h.bitsPerPixel = 48, h.bytesPerLine = 7200; }, false},
      {"32 bits a pixel", [](RasterPageHeader& h) { h.bitsPerPixel = 32, h.bytesPerLine = 4800; }, false},
      {"banded", [](RasterPageHeader& h) { h.colorOrder = CUPS_ORDER_BANDED; }, false},
      {"planar", [](RasterPageHeader& h) { h.colorOrder = CUPS_ORDER_PLANAR; }, false},
      {"colour order outside the enumeration", [](RasterPageHeader& h) { h.colorOrder = 0x80000000; }, false},
      {"width 0", [](RasterPageHeader& h) { h.width = 0, h.bytesPerLine = 0; }, false},
      {"height 0", [](RasterPageHeader& h) { h.height = 0; }, false},
      {"height 32769", [](RasterPageHeader& h) { h.height = 32769; }, false},
      {"a line of 2.4 GB", [](RasterPageHeader& h) { h.width = 0x30000000, h.bytesPerLine = 0x90000000; }, false},
      {"bytes per line too small", [](RasterPageHeader& h) { h.bytesPerLine = 3599; }, false},
      {"bytes per line padded", [](RasterPageHeader& h) { h.bytesPerLine = 3604; }, false},
      {"one pixel wider than the platen", [](RasterPageHeader& h) { h.width = 1201, h.bytesPerLine = 3603; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RasterPageHeader header = GoodHeader();
    c.change(header);
    // An empty result means the page is accepted; otherwise it holds the message, which is printed
    // if the verdict is not the expected one.
    const auto problem = cupsfilter::CheckRasterHeader(header, platen);
    EXPECT_EQ(!problem.has_value(), c.accepted) << problem.value_or("");
  }
}

TEST(RasterHeaderCheck, WithoutAKnownPlatenTheFixedBoundHolds) {
  RasterPageHeader header = GoodHeader();
  // 32768 x 3 = 98304 and, below, 32769 x 3 = 98307: the line length is right both times, so the
  // width alone changes the verdict.
  header.width = 32768;
  header.bytesPerLine = 98304;
  EXPECT_EQ(cupsfilter::CheckRasterHeader(header, std::nullopt), std::nullopt);
  header.width = 32769;
  header.bytesPerLine = 98307;
  EXPECT_NE(cupsfilter::CheckRasterHeader(header, std::nullopt), std::nullopt);
  // The platen's message names both widths.
  header = GoodHeader();
  // Compares the full text, so any rewording of the message has to be made here as well.
  EXPECT_EQ(cupsfilter::CheckRasterHeader(header, raster_host::Platen{"7 x 8", 1000}),
            "the raster page is 1200 pixels wide, wider than its platen \"7 x 8\" of 1000 pixels");
}

// Gives the first bytes of the header as a stream would carry them. The size must not exceed the
// structure's, because memcpy reads that many bytes from it.
std::vector<uint8_t> Bytes(const cups_page_header2_t& header, bool swapped, size_t size) {
  std::vector<uint8_t> bytes(size);
  std::memcpy(bytes.data(), &header, size);
  if (swapped) {
    // libcups's swapped streams: every 32-bit word from AdvanceDistance to the last cupsReal.
    for (size_t at = offsetof(cups_page_header2_t, AdvanceDistance);
         at < offsetof(cups_page_header2_t, cupsString) && at + 4 <= size;
         at += 4) {
      // Reverses one word in place: on a little-endian machine 1201 is B1 04 00 00 and becomes 00
      // 00 04 B1. The loop's size test stops it at the end of the shorter version 1 header.
      std::reverse(bytes.begin() + static_cast<ptrdiff_t>(at), bytes.begin() + static_cast<ptrdiff_t>(at + 4));
    }
  }
  return bytes;
}

TEST(RasterHeaderCheck, ReadsTheFieldsItUsesFromEitherByteOrderAndVersion) {
  cups_page_header2_t h{};
  h.cupsWidth = 1201;
  h.cupsHeight = 77;
  h.cupsBitsPerColor = 8;
  h.cupsBitsPerPixel = 24;
  h.cupsBytesPerLine = 3603;
  h.cupsColorOrder = CUPS_ORDER_PLANAR;
  h.cupsColorSpace = CUPS_CSPACE_SRGB;
  h.PageSize[0] = 144;
  h.PageSize[1] = 150;
  // Differs from PageSize's 144 so that the decoded width shows which of the two fields was read.
  h.cupsPageSize[0] = 144.5f;
  h.cupsPageSize[1] = 0;
  // Fills all 64 bytes, so the decoder has to stop at the field's length rather than look for a
  // terminator.
  std::memset(h.cupsPageSizeName, 'P', sizeof h.cupsPageSizeName);  // no NUL
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "swapped" : "native");
    const RasterPageHeader full =
        cupsfilter::DecodeRasterPageHeader(Bytes(h, swapped, cupsfilter::kRasterHeaderSize), swapped);
    EXPECT_EQ(full.width, 1201u);
    EXPECT_EQ(full.height, 77u);
    EXPECT_EQ(full.bitsPerColor, 8u);
    EXPECT_EQ(full.bitsPerPixel, 24u);
    EXPECT_EQ(full.bytesPerLine, 3603u);
    EXPECT_EQ(full.colorOrder, static_cast<uint32_t>(CUPS_ORDER_PLANAR));
    EXPECT_EQ(full.colorSpace, static_cast<uint32_t>(CUPS_CSPACE_SRGB));
    // The fallback is made for each dimension on its own: this width comes from cupsPageSize,
    // while the height beside it comes from PageSize.
    EXPECT_DOUBLE_EQ(full.WidthPoints(), 144.5);
    EXPECT_DOUBLE_EQ(full.HeightPoints(), 150);  // no cupsPageSize height: PageSize's
    EXPECT_EQ(full.sizeName, std::string(64, 'P'));

    // A version 1 header ends before cupsPageSize and the size name.
    const RasterPageHeader v1 =
        cupsfilter::DecodeRasterPageHeader(Bytes(h, swapped, cupsfilter::kRasterHeaderV1Size), swapped);
    EXPECT_EQ(v1.width, 1201u);
    // The same page now gives 144 instead of 144.5, since only the whole-number PageSize lies
    // within the shorter header. The size name stays empty for the same reason.
    EXPECT_DOUBLE_EQ(v1.WidthPoints(), 144);
    EXPECT_TRUE(v1.sizeName.empty());
  }
}

}  // namespace

#include "cupsfilter/RasterPageSource.h"

#include <vector>

namespace cupsfilter {

std::optional<int> PlatenIndexOfPage(const PpdDescription& ppd, const RasterPageHeader& header) {
  return ppd.PlatenIndexOf(header.sizeName, header.WidthPoints(), header.HeightPoints());
}

bool RasterPageSource::NextPage(raster_host::PageInfo& page) {
  if (!failure_.empty()) return false;
  if (rowsLeft_ > 0) {
    std::vector<uint8_t> skipped(bytesPerLine_);
    while (rowsLeft_ > 0) {
      if (!ReadRow(skipped.data())) return false;
    }
  }
  cups_page_header2_t read;
  if (cupsRasterReadHeader2(raster_, &read) == 0) {
    failure_ = reader_.Refusal();  // empty at the stream's end
    return false;
  }
  ++pages_;
  // The reader checked this header before libcups read it; the two agree unless the reader lost
  // its place in the stream, which would leave a header unchecked.
  const RasterPageHeader& header = reader_.Header();
  if (read.cupsWidth != header.width || read.cupsHeight != header.height || read.cupsBytesPerLine != header.bytesPerLine) {
    failure_ = std::string(kStreamNotFollowed) + " at page " + std::to_string(pages_);
    return false;
  }
  page.width = header.width;
  page.height = header.height;
  page.platenIndex = PlatenIndexOfPage(ppd_, header);
  bytesPerLine_ = header.bytesPerLine;
  rowsLeft_ = header.height;
  return true;
}

bool RasterPageSource::ReadRow(uint8_t* row) {
  if (rowsLeft_ == 0) {
    failure_ = "a row past the end of page " + std::to_string(pages_) + " was asked for";
    return false;
  }
  if (cupsRasterReadPixels(raster_, row, bytesPerLine_) != bytesPerLine_) {
    failure_ = "the raster data ends inside page " + std::to_string(pages_);
    rowsLeft_ = 0;
    return false;
  }
  --rowsLeft_;
  return true;
}

}  // namespace cupsfilter

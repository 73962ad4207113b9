#include "cupsfilter/RasterPageSource.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "cupsfilter/RasterHeaderCheck.h"

namespace cupsfilter {

bool RasterPageSource::NextPage(raster_host::PageInfo& page) {
  if (!failure_.empty()) return false;
  if (rowsLeft_ > 0) {
    std::vector<uint8_t> skipped(header_.cupsBytesPerLine);
    while (rowsLeft_ > 0) {
      if (!ReadRow(skipped.data())) return false;
    }
  }
  if (cupsRasterReadHeader2(raster_, &header_) == 0) return false;  // the stream's end
  ++pages_;
  if (const auto problem = CheckRasterHeader(header_)) {
    failure_ = "page " + std::to_string(pages_) + ": " + *problem;
    return false;
  }
  const double width = header_.cupsPageSize[0] > 0 ? header_.cupsPageSize[0] : header_.PageSize[0];
  const double height = header_.cupsPageSize[1] > 0 ? header_.cupsPageSize[1] : header_.PageSize[1];
  page.width = header_.cupsWidth;
  page.height = header_.cupsHeight;
  // The name comes from outside: it may fill its field without a NUL.
  const std::string_view sizeName(header_.cupsPageSizeName, ::strnlen(header_.cupsPageSizeName, sizeof header_.cupsPageSizeName));
  page.platenIndex = ppd_.PlatenIndexOf(sizeName, width, height);
  rowsLeft_ = header_.cupsHeight;
  return true;
}

bool RasterPageSource::ReadRow(uint8_t* row) {
  if (rowsLeft_ == 0) {
    failure_ = "a row past the end of page " + std::to_string(pages_) + " was asked for";
    return false;
  }
  if (cupsRasterReadPixels(raster_, row, header_.cupsBytesPerLine) != header_.cupsBytesPerLine) {
    failure_ = "the raster data ends inside page " + std::to_string(pages_);
    rowsLeft_ = 0;
    return false;
  }
  --rowsLeft_;
  return true;
}

}  // namespace cupsfilter

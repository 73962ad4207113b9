// The pages of a CUPS raster stream as the rendering plug-in's host reads them: libcups decodes
// the rows, the stream's reader has checked each page header before libcups read it, and the
// platen is taken from the page's size in the queue's printer description. Rows a reader left
// unread are skipped before the next header.
#pragma once

#include <cups/raster.h>

#include <string>

#include "cupsfilter/PpdDescription.h"
#include "cupsfilter/RasterStreamReader.h"
#include "filter/RasterHost.h"

namespace cupsfilter {

// The start of the failure when libcups read a header at another place than the reader checked.
inline constexpr char kStreamNotFollowed[] = "the raster stream could not be followed";

class RasterPageSource : public raster_host::PageSource {
 public:
  // `raster` was opened on `reader`; both stay the caller's.
  RasterPageSource(cups_raster_t* raster, const RasterStreamReader& reader, const PpdDescription& ppd)
      : raster_(raster), reader_(reader), ppd_(ppd) {}

  bool NextPage(raster_host::PageInfo& page) override;
  bool ReadRow(uint8_t* row) override;
  std::string Failed() const override { return failure_; }

  unsigned Pages() const { return pages_; }

 private:
  cups_raster_t* raster_;
  const RasterStreamReader& reader_;
  const PpdDescription& ppd_;
  uint32_t bytesPerLine_ = 0;
  unsigned pages_ = 0;
  unsigned rowsLeft_ = 0;  // rows of the current page not read yet
  std::string failure_;
};

// The platen index of a page: its size name or its size in points among the description's sizes.
std::optional<int> PlatenIndexOfPage(const PpdDescription& ppd, const RasterPageHeader& header);

}  // namespace cupsfilter

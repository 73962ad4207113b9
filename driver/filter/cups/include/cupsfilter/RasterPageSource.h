// The pages of a CUPS raster stream as the rendering plug-in's host reads them: each page header
// checked, the platen taken from the page's size in the queue's printer description, the rows
// read with libcups. Rows a reader left unread are skipped before the next header.
#pragma once

#include <cups/raster.h>

#include <string>

#include "cupsfilter/PpdDescription.h"
#include "filter/RasterHost.h"

namespace cupsfilter {

class RasterPageSource : public raster_host::PageSource {
 public:
  // `raster` stays the caller's.
  RasterPageSource(cups_raster_t* raster, const PpdDescription& ppd) : raster_(raster), ppd_(ppd) {}

  bool NextPage(raster_host::PageInfo& page) override;
  bool ReadRow(uint8_t* row) override;
  std::string Failed() const override { return failure_; }

  unsigned Pages() const { return pages_; }

 private:
  cups_raster_t* raster_;
  const PpdDescription& ppd_;
  cups_page_header2_t header_{};
  unsigned pages_ = 0;
  unsigned rowsLeft_ = 0;  // rows of the current page not read yet
  std::string failure_;
};

}  // namespace cupsfilter

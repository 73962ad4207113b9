/*
 * Serves pages held in memory as RGB triples, three bytes a pixel with no padding between rows.
 * NextPage steps to a page and rewinds the row counter; ReadRow then copies that page's rows out
 * from top to bottom.
 */
#include <cstring>

#include "filter/RasterHost.h"

namespace raster_host {

MemoryPageSource::MemoryPageSource(std::vector<Page> pages) : pages_(std::move(pages)) {}

MemoryPageSource::Page MemoryPageSource::Solid(uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b,
                                               std::optional<int> platenIndex) {
  Page page;
  page.info = {width, height, platenIndex};
  page.rgb.resize(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i + 2 < page.rgb.size(); i += 3) {
    page.rgb[i] = r;
    page.rgb[i + 1] = g;
    page.rgb[i + 2] = b;
  }
  return page;
}

bool MemoryPageSource::NextPage(PageInfo& page) {
  if (next_ >= pages_.size()) return false;
  const Page& next = pages_[next_];
  // ReadRow relies on this size check to stay inside the page's bytes. A refused page leaves next_
  // as it was, so asking again fails the same way.
  if (next.rgb.size() != static_cast<size_t>(next.info.width) * next.info.height * 3) {
    failure_ = "page " + std::to_string(next_ + 1) + " holds too few or too many bytes";
    return false;
  }
  page = next.info;
  ++next_;
  row_ = 0;
  return true;
}

bool MemoryPageSource::ReadRow(uint8_t* row) {
  if (next_ == 0) return false;
  // next_ has already moved past the page being read, hence the minus one.
  const Page& page = pages_[next_ - 1];
  if (row_ >= page.info.height) {
    failure_ = "a row past the page's end was asked for";
    return false;
  }
  const size_t stride = static_cast<size_t>(page.info.width) * 3;
  std::memcpy(row, page.rgb.data() + row_ * stride, stride);
  ++row_;
  return true;
}

}  // namespace raster_host
